#include "fixture.h"
#include "libjpegfiles.h"
#include "pictures.h"

#include "imageviewers.h"
#include "jpegdecoder.h"
#include "tgifform.h"
#include "tjpgform.h"

#include <QScreen>

namespace {

class ImageViewersTest : public WendritTest {
protected:
    wendrit::ImageViewers &viewers() { return *tmain().viewers(); }
};

} // namespace

// A picture larger than the screen keeps its size, but its title bar and close box stay on the
// screen: a viewer that stays on top must never cover everything with nothing to close it by.
TEST_F(ImageViewersTest, ALargePictureKeepsItsTitleBarAndCloseBoxOnTheScreen) {
    const QRect area = main->screen()->availableGeometry();
    const QSize sizes[] = {
        {2 * area.width(), 2 * area.height()},
        {100, 2 * area.height()},
        {2 * area.width(), 100},
        {120, 90},
    };
    for (const QSize size : sizes) {
        const QString name = QString("%1x%2").arg(size.width()).arg(size.height());
        const QString jpeg =
            writeFile(name + ".jpg", wendrit_testing::jpegBytes(size.width(), size.height()));
        const QString gif =
            writeFile(name + ".gif", wendrit_testing::gifFile(size.width(), size.height()));
        const struct {
            const char *kind;
            std::function<void()> show;
            QWidget *viewer;
            QSize outer;
        } ways[] = {
            {"JPEG", [&] { viewers().ShowJpegFile(jpeg); }, viewers().JPGFORM, size},
            {"GIF", [&] { viewers().ShowGifFile(gif); }, viewers().gifform, size + QSize(20, 30)},
        };
        for (const auto &way : ways) {
            SCOPED_TRACE(way.kind + (" " + name).toStdString());
            way.show();
            QApplication::processEvents();
            ASSERT_TRUE(way.viewer->isVisible());
            const QRect frame = way.viewer->frameGeometry();
            EXPECT_EQ(frame.size(), way.outer);
            // The offscreen platform keeps a window's inside at least its frame's width from the
            // screen's left edge (an X server does not): a frame wider than the screen may end
            // that much beyond its right edge there.
            const int border = way.viewer->geometry().left() - frame.left();
            // The top edge with the title bar and the right one with the close box on the
            // screen; what is not larger than the screen lies on it, centred.
            EXPECT_GE(frame.top(), area.top());
            EXPECT_LE(frame.right(), area.right() + border);
            for (const auto &[from, to, least, most] :
                 {std::tuple(frame.left(), frame.right(), area.left(), area.right()),
                  std::tuple(frame.top(), frame.bottom(), area.top(), area.bottom())}) {
                if (to - from <= most - least) {
                    EXPECT_GE(from, least);
                    EXPECT_LE(to, most);
                    EXPECT_LE(std::abs((from + to) - (least + most)), 2);
                } else {
                    EXPECT_LE(from, least) << "as much of the picture shown as fits";
                    EXPECT_GE(to, most);
                }
            }
        }
    }
    EXPECT_TRUE(d.dialogs->messages.empty());
}

// A small file of one scan written many times is refused with a reason of its own, no viewer
// shown; pictures of the usual scans still show.
TEST_F(ImageViewersTest, APictureOfTooManyScansIsReportedAndShowsNoViewer) {
    using namespace wendrit_testing;
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString many =
        writeFile("viele.jpg", withFirstScanRepeated(greyJpeg(picture, greyScript(2)), 10000));
    const QString baseline = writeFile("einfach.jpg", jpegBytes(64, 48));
    const QString progressive = writeFile("progressiv.jpg", jpegBytes(64, 48, true));
    for (const QString &shown : {baseline, progressive}) {
        d.dialogs->messages.clear();
        viewers().ShowJpegFile(shown);
        ASSERT_TRUE(viewers().JPGFORM->isVisible()) << shown.toStdString();
        EXPECT_TRUE(d.dialogs->messages.empty());

        viewers().ShowJpegFile(many);
        ASSERT_EQ(d.dialogs->messages.size(), 1u);
        EXPECT_EQ(d.dialogs->messages[0].text,
                  QString("Das Bild %1 kann nicht geladen werden.\r\nZu viele Durchläufe im Bild "
                          "(mehr als %2)")
                      .arg(many)
                      .arg(wendrit::mostJpegScans));
        EXPECT_TRUE(d.dialogs->messages[0].style & platform::mb::Critical);
        EXPECT_FALSE(viewers().JPGFORM->isVisible());
    }
}
