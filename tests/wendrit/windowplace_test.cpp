#include "fixture.h"

#include <QGuiApplication>
#include <QScreen>

#include <optional>

struct StoredPlace {
    const char *name;
    QByteArray lines;                  // WX, WY, WXS, WYS and MAX as the settings file holds them
    std::optional<QPoint> corner = {}; // where the frame's corner stays, when it fits there
};

void PrintTo(const StoredPlace &place, std::ostream *os) {
    *os << place.name;
}

class WindowPlaceTest : public WendritTest, public ::testing::WithParamInterface<StoredPlace> {
protected:
    void beforeStart() override { writeSettingsFile(GetParam().lines); }

    int stored(const char *key) const {
        const QString prefix = QString::fromLatin1(key) + u'=';
        for (const QString &line : QString::fromLatin1(readFile(wendrit::settingsFilePath()))
                                       .split(QStringLiteral("\r\n")))
            if (line.startsWith(prefix))
                return line.mid(prefix.size()).toInt();
        return -1;
    }
};

// Whatever the settings file holds, the window lies whole on the screen, its frame's corner
// where the file says when that is on the screen, and the file gets back what was applied.
TEST_P(WindowPlaceTest, TheWindowLandsOnTheScreenAndTheFileGetsItBack) {
    const QRect area = main->screen()->availableGeometry();
    const QRect frame = main->frameGeometry();
    EXPECT_TRUE(area.contains(frame))
        << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x' << frame.height();
    // Not squeezed to nothing: about its least size (the menus' own layout may add a pixel later).
    EXPECT_GE(main->width(), main->minimumSizeHint().width() * 9 / 10);
    EXPECT_GE(main->height(), main->minimumSizeHint().height() * 9 / 10);
    const QPoint corner = main->pos();
    const QSize size = main->size();
    if (GetParam().corner)
        EXPECT_EQ(corner, *GetParam().corner);
    EXPECT_TRUE(closeProgram());
    EXPECT_EQ(stored("WX"), corner.x());
    EXPECT_EQ(stored("WY"), corner.y());
    EXPECT_EQ(stored("WXS"), size.width());
    EXPECT_EQ(stored("WYS"), size.height());
}

INSTANTIATE_TEST_SUITE_P(
    Places, WindowPlaceTest,
    ::testing::Values(
        StoredPlace{"origin", "MAX=false\r\nWX=0\r\nWY=0\r\nWXS=500\r\nWYS=400\r\n", QPoint(0, 0)},
        StoredPlace{"first start", "MAX=false\r\nWX=200\r\nWY=152\r\nWXS=500\r\nWYS=400\r\n",
                    QPoint(200, 152)},
        StoredPlace{"huge", "MAX=false\r\nWX=0\r\nWY=0\r\nWXS=2000000000\r\nWYS=2000000000\r\n"},
        StoredPlace{"far off", "MAX=false\r\nWX=-30000\r\nWY=-30000\r\nWXS=500\r\nWYS=400\r\n"},
        StoredPlace{"beyond", "MAX=false\r\nWX=99999\r\nWY=99999\r\nWXS=500\r\nWYS=400\r\n"},
        StoredPlace{"tiny", "MAX=false\r\nWX=10\r\nWY=10\r\nWXS=-5\r\nWYS=1\r\n"}),
    [](const auto &info) {
        QString name = QString::fromLatin1(info.param.name);
        return name.replace(u' ', u'_').toStdString();
    });

// Maximised, the window keeps the stored rectangle for later, bounded as well.
class MaximisedPlaceTest : public WendritTest {
protected:
    void beforeStart() override {
        writeSettingsFile("MAX=true\r\nWX=-7\r\nWY=0\r\nWXS=2000000000\r\nWYS=2000000000\r\n");
    }
};

TEST_F(MaximisedPlaceTest, TheStoredRectangleIsBoundedToo) {
    EXPECT_TRUE(main->isMaximized());
    const QRect area = main->screen()->availableGeometry();
    EXPECT_LE(tmain().settings().WXS, area.width());
    EXPECT_LE(tmain().settings().WYS, area.height());
    EXPECT_GE(tmain().settings().WX, area.left());
}
