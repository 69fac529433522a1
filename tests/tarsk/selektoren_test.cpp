/*
 * Tests the selector row in leiste1 and the palette panels in leiste2, using Google Test over the
 * TarskTest fixture. A table of eleven selector cases drives a parameterised test that checks each
 * selector's place, properties and mouse tracking, and that a click shows exactly its panel. Panel
 * and selector geometry is compared in pixels, derived from twips by dividing by 15. Further tests
 * cover the start-up selection, switching palettes off, the blank picture while a selector is held
 * down, distinct icons, and a dedication dialog that opens for only one document count and
 * palette.
 */
#include "fixture.h"

#include "paletten/palettenleiste.h"
#include "paletten/selektor.h"
#include "platform/forms/klickfeld.h"

#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

using namespace tarsk;

namespace {

// Expected layout of one selector and the panel it shows; left and panelSize are divided by 15
// before comparison, e.g. left 480 becomes x 32.
struct SelectorCase {
    const char *selector;
    const char *panel;
    const char *tag;
    int number;
    int left;        // twips
    QSize panelSize; // twips
};

// shownPanels() walks this table in order, so its result always lists panels in table order.
const SelectorCase selectors[] = {
    {"command13", "Picture1", " Struktur ", 13, 0, {1155, 5175}},
    {"command1", "Picture2", " Überschriften ", 1, 480, {1155, 1665}},
    {"command2", "Picture3", " Absatz ", 2, 960, {1155, 2205}},
    {"command3", "Picture4", " Schriften ", 3, 1440, {1155, 4515}},
    {"command4", "Picture5", " Textauszeichnung ", 4, 1920, {1155, 3825}},
    {"command5", "Picture12", " Listen und Linien ", 5, 2400, {1155, 3975}},
    {"command6", "Picture6", " Tabellen ", 6, 2880, {1155, 1845}},
    {"command7", "Picture10", " Formulare ", 7, 3360, {1155, 1395}},
    {"command8", "Picture8", " Links ", 8, 3840, {1155, 975}},
    {"command9", "Picture7", " Grafiken ", 9, 4320, {1155, 315}},
    {"command10", "Picture13", " Sonderzeichen ", 10, 4800, {1185, 2145}},
};

// Lets Google Test print a case by its selector name in failure messages instead of dumping the
// struct's bytes.
void PrintTo(const SelectorCase &c, std::ostream *os) {
    *os << c.selector;
}

class SelectorTest : public TarskTest {
protected:
    // findChild searches leiste1 recursively and yields nullptr when no child has that object
    // name, which the click test asserts against.
    Selektor *selector(const char *name) { return main->leiste1->findChild<Selektor *>(name); }
    QWidget *panel(const char *name) { return main->leiste2->findChild<QWidget *>(name); }

    // The panels not hidden inside the strip.
    QStringList shownPanels() {
        // isHidden() reads each panel's own hidden flag, so this works even while leiste2 itself
        // is not visible, as at start-up.
        QStringList shown;
        for (const auto &c : selectors)
            if (!panel(c.panel)->isHidden())
                shown << c.panel;
        return shown;
    }
};

} // namespace

class SelectorClick : public SelectorTest, public ::testing::WithParamInterface<SelectorCase> {};

TEST_P(SelectorClick, ShowsExactlyItsPanel) {
    const SelectorCase &c = GetParam();
    neu();
    Selektor *s = selector(c.selector);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->parentWidget(), main->leiste1);
    // For command1, left 480 twips gives QRect(32, 0, 25, 25).
    EXPECT_EQ(s->geometry(), QRect(c.left / 15, 0, 25, 25));
    EXPECT_EQ(s->property("Tag").toString(), QString::fromUtf8(c.tag));
    EXPECT_EQ(s->property("hilfeknopf").toInt(), c.number);
    EXPECT_TRUE(s->hasMouseTracking());

    QTest::mouseClick(s, Qt::LeftButton);
    EXPECT_EQ(shownPanels(), QStringList{c.panel});
    EXPECT_TRUE(panel(c.panel)->isVisible());
    // For Picture2, 1155 x 1665 twips gives a 77 x 111 pixel panel at the strip's origin.
    EXPECT_EQ(panel(c.panel)->geometry(),
              QRect(0, 0, c.panelSize.width() / 15, c.panelSize.height() / 15));

    // The palette already shown is shown again, never none.
    QTest::mouseClick(s, Qt::LeftButton);
    EXPECT_EQ(shownPanels(), QStringList{c.panel});
}

// Each instance is named after its selector, so a failure reads as, for example,
// AllSelectors/SelectorClick.ShowsExactlyItsPanel/command3.
INSTANTIATE_TEST_SUITE_P(AllSelectors, SelectorClick, ::testing::ValuesIn(selectors),
                         [](const auto &info) { return std::string(info.param.selector); });

TEST_F(SelectorTest, StartUpSelectsStructureForWhenTheBarsAppear) {
    // Before any neu() call leiste2 is not visible, yet Picture1 is already the one panel not
    // hidden.
    EXPECT_FALSE(main->leiste2->isVisible());
    EXPECT_EQ(shownPanels(), QStringList{"Picture1"});
    neu();
    EXPECT_TRUE(panel("Picture1")->isVisible());
    QTest::mouseClick(selector("command3"), Qt::LeftButton);
    EXPECT_EQ(shownPanels(), QStringList{"Picture4"});
    // The selection survives the bars being hidden and shown again.
    active()->close();
    neu();
    EXPECT_TRUE(panel("Picture4")->isVisible());
}

TEST_F(SelectorTest, PaletteOffHidesEveryPanel) {
    neu();
    main->paletten->palettenaus();
    EXPECT_TRUE(shownPanels().isEmpty());
}

TEST_F(SelectorTest, PressedSelectorIsEmptyUntilReleasedAnywhere) {
    neu();
    Selektor *s = selector("command5");
    // Captured before the press so the picture restored after release can be compared with it.
    const QImage normal = s->pixmap().toImage();
    ASSERT_FALSE(normal.isNull());
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mousePress(s, button);
        EXPECT_TRUE(s->pixmap().isNull());
        // Released away from the selector: the picture comes back, but that is no click.
        QTest::mouseRelease(s, button, {}, QPoint(200, 200));
        EXPECT_EQ(s->pixmap().toImage(), normal);
        EXPECT_EQ(shownPanels(), QStringList{"Picture1"});
    }
}

TEST_F(SelectorTest, EverySelectorHasAnIconOfItsOwn) {
    std::vector<QImage> icons;
    for (const auto &c : selectors) {
        const QImage icon = selector(c.selector)->pixmap().toImage();
        ASSERT_FALSE(icon.isNull()) << c.selector;
        // Each icon is compared with every earlier one, so eleven icons give 55 comparisons.
        for (const QImage &other : icons)
            EXPECT_NE(icon, other) << c.selector;
        icons.push_back(icon);
    }
}

// One dedication scenario: how many documents neu() opens, which selector is clicked, and whether
// a modal named Form6 is expected.
struct DedicationCase {
    const char *name;
    int documents;
    const char *selector;
    bool opens;
};

class Dedication : public SelectorTest, public ::testing::WithParamInterface<DedicationCase> {};

TEST_P(Dedication, OpensOnlyWithTwentyOneDocumentsAndTheFontPalette) {
    const DedicationCase &c = GetParam();
    // An earlier test's shut-down ended the application loop, and until that loop has run again
    // every nested loop, a modal dialog's too, returns at once. (quit() would close the windows.)
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    // The zero-delay timer posts exit(0), so this exec() starts the application loop and ends it
    // as soon as it runs.
    QCoreApplication::exec();
    for (int i = 0; i < c.documents; ++i)
        neu();
    QTest::mouseClick(selector(c.selector), Qt::LeftButton);
    QString opened;
    // Polls until the modal dialog is up; owned here, so it cannot fire into a later test.
    QTimer closer;
    // The lambda captures opened and closer by reference; both live until the test returns, and
    // closer stops itself after closing the first modal it finds.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = modal->objectName();
            modal->close();
            closer.stop();
        }
    });
    closer.start(5);
    // Sent straight to the label: QTest's synthesised clicks pair up with earlier tests' clicks.
    const QPointF inside(4, 4);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, inside, main->Label2->mapToGlobal(inside),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers synchronously; if the dialog opens, its own event loop runs the 5 ms
    // closer, which records and closes it so this call returns.
    QApplication::sendEvent(main->Label2, &doubleClick);
    // opened stays empty when no modal widget ever appeared.
    EXPECT_EQ(opened, c.opens ? QString("Form6") : QString());
}

// 20 and 22 documents bracket the single opening count of 21, and command2 checks that 21
// documents alone are not enough.
INSTANTIATE_TEST_SUITE_P(Cases, Dedication,
                         ::testing::Values(DedicationCase{"TwentyOneFonts", 21, "command3", true},
                                           DedicationCase{"Twenty", 20, "command3", false},
                                           DedicationCase{"TwentyTwo", 22, "command3", false},
                                           DedicationCase{"OtherPalette", 21, "command2", false}),
                         [](const auto &info) { return std::string(info.param.name); });
