/*
 * Tests the quick help of the main window with mouse moves over the real widgets, using QTest.
 * Resting on an enabled toolbar button or palette selector stores its number in hilfeknopf and
 * starts Timer3; on a tick, Label1 shows that control's text beside it. Moving onto a background,
 * clicking or opening a menu hides the label, clears it and stops the timer. The tests wait for
 * real timer ticks, so they run at the 650 ms pace of Timer3. Other tests check the normal and
 * pressed pictures of Bildknopf buttons, their help texts and numbers, and a double click.
 */
#include "fixture.h"

#include "hauptfenster/bildknopf.h"
#include "hauptfenster/werkzeugleiste.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <set>

using namespace tarsk;

namespace {

// Maps a widget's origin into main-window coordinates, so that the label in leiste1 and the
// buttons in leiste3 can be compared in one space.
QPoint inMain(tarsk::MDIForm1 *main, const QWidget *w) {
    return w->mapTo(main, QPoint(0, 0));
}

} // namespace

// Quick help driven by real mouse movement over the real main window.
class QuickHelp : public TarskTest {
protected:
    Bildknopf *button(const char *name) { return static_cast<Bildknopf *>(main->knopf(name)); }

    // QPoint(-1, -1) means no point was given: the mouse then goes to the widget's centre.
    void hover(QWidget *w, QPoint at = QPoint(-1, -1)) {
        QTest::mouseMove(w, at == QPoint(-1, -1) ? w->rect().center() : at);
    }

    // Waits for the next tick of the quick-help timer. (Not QSignalSpy::wait: once a test has
    // closed a main window, which ends the application's loop, a nested loop returns at once.)
    bool tick() {
        // The spy is created before the wait starts, so a tick that arrives early still counts;
        // after 30000 ms the result is false, and callers ASSERT on it.
        QSignalSpy spy(main->Timer3, &QTimer::timeout);
        return QTest::qWaitFor([&] { return spy.count() > 0; }, 30000);
    }

    // A palette selector: the real one when the bar has it, else one built like it.
    QWidget *selector(int number, const char *text, int leftTwips) {
        // Looks for a widget in leiste1 whose hilfeknopf property equals number.
        for (QWidget *w : main->leiste1->findChildren<QWidget *>())
            if (w->property("hilfeknopf").isValid() && w->property("hilfeknopf").toInt() == number)
                return w;
        auto *w = new QPushButton(main->leiste1);
        w->setProperty("Tag", QString::fromUtf8(text));
        w->setProperty("hilfeknopf", number);
        w->setMouseTracking(true);
        w->setGeometry(leftTwips / 15, 0, 25, 25);
        w->show();
        return w;
    }

    // An ASSERT inside this helper ends only the helper; the test that calls it goes on.
    void showSaveHelp() {
        neu();
        hover(button("Image20"));
        ASSERT_TRUE(tick());
        ASSERT_TRUE(main->Label1->isVisible());
        ASSERT_EQ(main->Label1->text(), QString(" Speichern "));
    }

    // Here "off" means all three: hidden, text cleared and timer stopped. A label hidden by the
    // mouse alone keeps its text, and the timer keeps running.
    void expectOff() {
        EXPECT_FALSE(main->Label1->isVisible());
        EXPECT_TRUE(main->Label1->text().isEmpty());
        EXPECT_FALSE(main->Timer3->isActive());
    }
};

TEST_F(QuickHelp, RestingOnSaveShowsItsNameBelowTheMiddleOfTheButtonAtTheFirstTick) {
    neu();
    Bildknopf *save = button("Image20");
    EXPECT_EQ(main->Timer3->interval(), 650);
    EXPECT_FALSE(main->Timer3->isActive());
    hover(save);
    EXPECT_TRUE(main->Timer3->isActive());
    // 20 is the number in "Image20".
    EXPECT_EQ(main->hilfeknopf, 20);
    EXPECT_FALSE(main->Label1->isVisible()); // armed, not yet shown
    ASSERT_TRUE(tick());
    QLabel *label = main->Label1;
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), QString(" Speichern "));
    EXPECT_EQ(label->parentWidget(), main->leiste1);
    // Its upper edge is the selector bar's, right below the toolbar; its left edge lies under
    // the middle of the button.
    EXPECT_EQ(label->y(), 0);
    // The label's top lines up with the bottom of leiste3.
    EXPECT_EQ(inMain(main, label).y(), inMain(main, main->leiste3).y() + main->leiste3->height());
    // Half the width can fall between two pixels, so a difference of up to 1 pixel is allowed.
    EXPECT_NEAR(inMain(main, label).x(), inMain(main, save).x() + save->width() / 2.0, 1.0);
    EXPECT_EQ(label->size(), label->sizeHint());
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->frameShape(), QFrame::Box);
    EXPECT_TRUE(main->Timer3->isActive()); // the check repeats

    // The toolbar's background between two buttons hides it at once.
    const int gap = button("Image17")->geometry().right() + 3;
    // The point lies 3 pixels right of Image17 and before Save, so it is bare toolbar background,
    // not a button.
    ASSERT_LT(gap, save->x());
    hover(main->leiste3, QPoint(gap, 5));
    expectOff();
}

TEST_F(QuickHelp, MovingStraightOntoTheNextSelectorMovesTheLabelAtTheNextTick) {
    neu();
    QWidget *absatz = selector(2, " Absatz ", 960);
    QWidget *schriften = selector(3, " Schriften ", 1440);
    hover(absatz);
    ASSERT_TRUE(tick());
    QLabel *label = main->Label1;
    ASSERT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), QString(" Absatz "));
    // Just right of the selector, the lower edges level.
    EXPECT_NEAR(label->x(), absatz->x() + 1.1 * absatz->width(), 1.0);
    EXPECT_EQ(label->geometry().bottom(), absatz->geometry().bottom());

    // The way onto the next selector crosses the label, which hides it; then the selector.
    const QPoint target = schriften->rect().center();
    // The crossing is checked only when the label covers the target point, which depends on the
    // label's width.
    if (label->geometry().contains(schriften->mapTo(main->leiste1, target))) {
        hover(schriften, target);
        EXPECT_FALSE(label->isVisible());
        EXPECT_EQ(label->text(), QString(" Absatz "));
    }
    // A second move, one pixel further, makes the mouse rest on the selector itself.
    hover(schriften, target + QPoint(1, 0));
    EXPECT_EQ(main->hilfeknopf, 3);
    EXPECT_TRUE(main->Timer3->isActive());
    EXPECT_EQ(label->text(), QString(" Absatz ")); // until the tick
    ASSERT_TRUE(tick());
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), QString(" Schriften "));
    EXPECT_NEAR(label->x(), schriften->x() + 1.1 * schriften->width(), 1.0);
    EXPECT_EQ(label->geometry().bottom(), schriften->geometry().bottom());
}

// A move near the label's right edge hides it but keeps its text and the running timer. Returning
// to Save does not show it again, because the text is the same; Image23 has a different text and
// brings it back.
TEST_F(QuickHelp, LabelHiddenByTheMouseStaysHiddenUntilAnotherTextIsShown) {
    showSaveHelp();
    QLabel *label = main->Label1;
    hover(label, QPoint(label->width() - 3, label->height() / 2));
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(label->text(), QString(" Speichern "));
    EXPECT_TRUE(main->Timer3->isActive());
    hover(button("Image20"));
    ASSERT_TRUE(tick());
    EXPECT_FALSE(label->isVisible()); // same text: not shown again
    hover(button("Image23"));
    ASSERT_TRUE(tick());
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), QString(" Speichern unter "));
}

// name becomes the test name. move is a plain function pointer, which captureless lambdas convert
// to.
struct OffCase {
    const char *name;
    // Moves the mouse somewhere that switches the quick help off.
    void (*move)(MDIForm1 *main, Form2 *doc);
};

class QuickHelpOff : public QuickHelp, public ::testing::WithParamInterface<OffCase> {};

// Every case starts with the Save help shown.
TEST_P(QuickHelpOff, MovingOverABackgroundSwitchesItOff) {
    showSaveHelp();
    GetParam().move(main, active());
    expectOff();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuickHelpOff,
    ::testing::Values(
        OffCase{"ToolbarRightOfTheButtons",
                [](MDIForm1 *main, Form2 *) {
                    // Five pixels from the right end of the toolbar, to the right of all its
                    // buttons.
                    QTest::mouseMove(main->leiste3, QPoint(main->leiste3->width() - 5, 5));
                }},
        OffCase{"SelectorBar",
                [](MDIForm1 *main, Form2 *) {
                    QTest::mouseMove(main->leiste1, QPoint(main->leiste1->width() - 40, 20));
                }},
        OffCase{"PaletteStrip",
                [](MDIForm1 *main, Form2 *) {
                    QTest::mouseMove(main->leiste2, QPoint(5, main->leiste2->height() - 5));
                }},
        OffCase{"PalettePanel",
                [](MDIForm1 *main, Form2 *) {
                    // An empty widget in leiste2 stands for a panel's background.
                    auto *panel = new QWidget(main->leiste2);
                    panel->setGeometry(0, 0, 70, 100);
                    panel->show();
                    QTest::mouseMove(panel, QPoint(30, 60));
                }},
        OffCase{"DocumentText",
                [](MDIForm1 *, Form2 *doc) {
                    QTest::mouseMove(doc->Text1->viewport(), QPoint(40, 40));
                }},
        OffCase{"MainWindowBackground",
                [](MDIForm1 *main, Form2 *doc) {
                    // The document window is shrunk to 120×80 at the origin, so that the
                    // bottom-right corner of the MDI viewport is bare background.
                    auto *sub = static_cast<QWidget *>(doc->parentWidget());
                    sub->showNormal();
                    sub->setGeometry(0, 0, 120, 80);
                    QWidget *area = main->mdiArea()->viewport();
                    QTest::mouseMove(area, QPoint(area->width() - 10, area->height() - 10));
                }},
        OffCase{"MenuOpened",
                [](MDIForm1 *main, Form2 *) {
                    QMenu *datei = main->menu("datei");
                    // Opening the menu is enough; it is closed again right away.
                    datei->popup(QPoint(0, 0));
                    datei->close();
                }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(QuickHelp, PaletteButtonInsideAPanelChangesNothing) {
    showSaveHelp();
    auto *panel = new QWidget(main->leiste2);
    panel->setGeometry(0, 0, 70, 100);
    auto *paletteButton = new QPushButton("Title", panel);
    paletteButton->setGeometry(0, 0, 70, 17);
    // Without mouse tracking, moves over the button with no mouse button pressed would not be
    // delivered.
    paletteButton->setMouseTracking(true); // its moves then reach the panel
    panel->show();
    QTest::mouseMove(paletteButton, QPoint(20, 8));
    // The label stays shown, the timer keeps running and the number stays at Save's 20.
    EXPECT_TRUE(main->Label1->isVisible());
    EXPECT_TRUE(main->Timer3->isActive());
    EXPECT_EQ(main->hilfeknopf, 20);
}

TEST_F(QuickHelp, ToolbarClickSwitchesItOffBeforeTheCommandRuns) {
    neu();
    Bildknopf *help = button("Image47");
    hover(help);
    ASSERT_TRUE(tick());
    ASSERT_EQ(main->Label1->text(), QString(" Hilfe aufrufen "));
    bool offDuringCommand = false;
    // The message shown by the command fires this callback while the command is running, so it
    // records the quick-help state at that moment.
    d.dialogs->onMessage = [&](const testing_doubles::MessageCall &) {
        offDuringCommand = !main->Label1->isVisible() && main->Label1->text().isEmpty() &&
                           !main->Timer3->isActive();
    };
    QTest::mouseClick(help, Qt::LeftButton);
    ASSERT_EQ(d.dialogs->messages.size(), 1u); // the help command reports the missing file
    EXPECT_TRUE(offDuringCommand);
}

// A click on a selector switches the help off, just as a toolbar click does.
TEST_F(QuickHelp, SelectorClickSwitchesItOff) {
    neu();
    QWidget *absatz = selector(2, " Absatz ", 960);
    hover(absatz);
    ASSERT_TRUE(tick());
    ASSERT_TRUE(main->Label1->isVisible());
    QTest::mouseClick(absatz, Qt::LeftButton, {}, absatz->rect().center());
    expectOff();
}

TEST_F(QuickHelp, PressedPictureWhileAnyMouseButtonIsDown) {
    Form2 *doc = neu();
    Bildknopf *save = button("Image20");
    const QImage normal = save->normalbild().toImage();
    const QImage pressed = save->gedruecktbild().toImage();
    ASSERT_NE(normal, pressed);
    // Grabs are converted to the pixmap's own format, so that the pixel comparison does not fail
    // on format alone.
    EXPECT_EQ(save->grab().toImage().convertToFormat(normal.format()), normal);

    QTest::mousePress(save, Qt::LeftButton);
    EXPECT_EQ(save->grab().toImage().convertToFormat(pressed.format()), pressed);
    // Released away from the button: the picture comes back, and nothing is saved.
    QTest::mouseMove(save, QPoint(200, 200));
    // (200, 200) lies outside the 25×25 button, so the release is no click.
    QTest::mouseRelease(save, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(save->grab().toImage().convertToFormat(normal.format()), normal);
    // No file call means Save did not run.
    EXPECT_TRUE(d.dialogs->fileCalls.empty());

    QTest::mousePress(save, Qt::RightButton);
    // Equal cache keys mean the button shows the very pixmap returned by gedruecktbild, not just
    // one that looks the same.
    EXPECT_EQ(save->bild().cacheKey(), save->gedruecktbild().cacheKey());
    QTest::mouseRelease(save, Qt::RightButton);
    EXPECT_EQ(save->bild().cacheKey(), save->normalbild().cacheKey());
    EXPECT_TRUE(d.dialogs->fileCalls.empty());
    // The right button also shows the pressed picture but leaves the active document unchanged.
    EXPECT_EQ(active(), doc);
}

TEST_F(QuickHelp, WithoutDocumentDisabledButtonsStayQuietAndTheHelpCannotBeSeen) {
    // Without neu() no document is open, so Save is disabled.
    Bildknopf *save = button("Image20");
    ASSERT_FALSE(save->isEnabled());
    hover(save);
    EXPECT_FALSE(main->Timer3->isActive());
    QTest::mousePress(save, Qt::LeftButton);
    EXPECT_EQ(save->bild().cacheKey(), save->normalbild().cacheKey());
    QTest::mouseRelease(save, Qt::LeftButton);

    // An enabled button arms the help, but the bar that holds the label is hidden.
    hover(button("Image14"));
    // Image14 stays enabled without a document, so hovering it starts the timer.
    EXPECT_TRUE(main->Timer3->isActive());
    ASSERT_TRUE(tick());
    EXPECT_EQ(main->Label1->text(), QString(" Neue HTML-Datei "));
    EXPECT_FALSE(main->Label1->isVisible());
}

TEST_F(QuickHelp, EveryToolbarButtonHasItsOwnPicturesAndHelpText) {
    std::set<qint64> seen;
    for (const Werkzeugknopf &k : werkzeugknoepfe) {
        Bildknopf *b = button(k.name.data());
        EXPECT_TRUE(b->text().isEmpty()) << k.name;
        EXPECT_EQ(b->size(), QSize(25, 25)) << k.name;
        EXPECT_EQ(b->normalbild().size(), b->size()) << k.name;
        EXPECT_NE(b->normalbild().toImage(), b->gedruecktbild().toImage()) << k.name;
        seen.insert(b->normalbild().toImage().cacheKey());
        EXPECT_EQ(b->property("Tag").toString(),
                  QString::fromUtf8(k.hilfetext.data(), qsizetype(k.hilfetext.size())));
        // The number is whatever follows "Image": mid(5) on "Image20" gives 20.
        EXPECT_EQ(b->property("hilfeknopf").toInt(), QString::fromLatin1(k.name).mid(5).toInt());
    }
    // No two buttons look the same.
    std::set<QByteArray> pictures;
    for (const Werkzeugknopf &k : werkzeugknoepfe) {
        const QImage img = button(k.name.data())->normalbild().toImage();
        // The raw pixel bytes form the key; a set as large as the button list means that no two
        // pictures are alike.
        pictures.insert(
            QByteArray(reinterpret_cast<const char *>(img.constBits()), img.sizeInBytes()));
    }
    EXPECT_EQ(pictures.size(), werkzeugknoepfe.size());
}

TEST_F(QuickHelp, DoubleClickOnAToolbarButtonRunsItsCommandOnce) {
    Bildknopf *neu = button("Image14");
    const QPoint mitte = neu->rect().center();
    // Events are sent directly, so the double click does not depend on timing or on the platform's
    // double-click interval.
    auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent e(type, mitte, neu->mapToGlobal(mitte), Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(neu, &e);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    EXPECT_EQ(neu->bild().cacheKey(), neu->gedruecktbild().cacheKey());
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_EQ(neu->bild().cacheKey(), neu->normalbild().cacheKey());
    // No document was open before, so exactly one means the command ran once for both clicks.
    EXPECT_EQ(main->dokumente().size(), 1u);
}
