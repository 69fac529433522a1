/*
 * Tests the status bar refreshed by main->Timer2, whose 500 ms handler writes document state to
 * Label3 and the clock from the clock double to Label4, and enables cut, copy, delete and paste
 * actions with their matching buttons. Tests change state, then call tick() so the handler has run
 * before anything is checked. The clipboard is cleared around each test so paste state cannot
 * carry over. A double-click on Label4 inserts a blue time-stamp comment at the caret, and while
 * the Quickviewer is the active MDI child both the status refresh and the stamp leave things as
 * they were.
 */
#include "fixture.h"

#include "hauptfenster/statusleiste.h"
#include "platform/forms/klickfeld.h"

#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

class StatusTest : public TarskTest {
protected:
    void SetUp() override {
        TarskTest::SetUp();
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override {
        QGuiApplication::clipboard()->clear();
        TarskTest::TearDown();
    }

    // Waits for the next tick of Timer2; its handler has run when the spy sees it.
    void tick() {
        // The spy is attached before waiting, so the next timeout is caught; 1500 ms allows three
        // timer intervals.
        QSignalSpy spy(main->Timer2, &QTimer::timeout);
        ASSERT_TRUE(spy.wait(1500));
    }

    // Checks the menu action and its toolbar button together, since both must follow the same
    // state.
    void expectEnabled(const char *action, const char *button, bool enabled) {
        EXPECT_EQ(main->action(action)->isEnabled(), enabled) << action;
        EXPECT_EQ(main->knopf(button)->isEnabled(), enabled) << button;
    }

    // An MDI child standing in for the Quickviewer, made the active one.
    void quickviewerAktivieren() {
        auto *viewer = new QWidget;
        viewer->setObjectName("quickview");
        QMdiSubWindow *sub = main->mdiArea()->addSubWindow(viewer);
        // Deleted when closed, so the sub-window does not outlive the test's MDI area.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
        main->mdiArea()->setActiveSubWindow(sub);
        // An ASSERT in a void helper returns only from the helper; the calling test goes on.
        ASSERT_TRUE(tarsk::quickviewerAktiv());
    }

    QString clockText(const QDateTime &t) {
        // Expected clock text: the German short date, three spaces, then hh:mm:ss, e.g. ending in
        // "   15:30:45".
        return QLocale(QLocale::German, QLocale::Germany).toString(t.date(), QLocale::ShortFormat) +
               "   " + t.time().toString("hh:mm:ss");
    }
};

} // namespace

TEST_F(StatusTest, WithoutDocumentTheBarSaysSoAndTheClockAdvances) {
    EXPECT_EQ(main->Timer2->interval(), 500);
    EXPECT_TRUE(main->Timer2->isActive());
    tick();
    EXPECT_EQ(main->Label3->text(), QString("Kein Dokument geladen"));
    EXPECT_EQ(main->Label4->text(), clockText(d.clock->current));
    EXPECT_TRUE(main->Label4->text().endsWith("   15:30:45"));
    // Advancing the fake clock by one second makes the next tick show 15:30:46.
    d.clock->current = d.clock->current.addSecs(1);
    tick();
    EXPECT_TRUE(main->Label4->text().endsWith("   15:30:46"));
    EXPECT_TRUE(d.dialogs->messages.empty());
}

TEST_F(StatusTest, NewDocumentIsUnchangedUntilAKeyIsTyped) {
    tarsk::Form2 *doc = neu();
    tick();
    EXPECT_EQ(main->Label3->text(), QString("unbenannt1 nicht geändert"));
    main->activateWindow();
    doc->Text1->setFocus();
    QTest::keyClicks(doc->Text1, "a");
    tick();
    EXPECT_EQ(main->Label3->text(), QString("unbenannt1 geändert"));
}

TEST_F(StatusTest, ClockStaysAtTheRightEndOfTheBar) {
    main->showNormal();
    main->resize(700, 400);
    tick();
    QApplication::processEvents();
    const QRect clock = main->Label4->geometry();
    const QPoint rightEnd = main->Label4->parentWidget()->mapTo(main, clock.topRight());
    // The clock's last pixel plus one sits 230 / 15 = 15 pixels from the window's right edge, and
    // Label3 starts at x 30 / 15 = 2.
    EXPECT_EQ(rightEnd.x() + 1, main->width() - 230 / 15);
    EXPECT_EQ(main->Label3->x(), 30 / 15);
    EXPECT_EQ(clock.width(), main->Label4->sizeHint().width());
}

TEST_F(StatusTest, CutCopyDeleteFollowTheSelectionWithinOneTick) {
    tarsk::Form2 *doc = neu();
    doc->Text1->select(0, 6);
    tick();
    expectEnabled("ausschneiden", "Image29", true);
    expectEnabled("kopieren", "Image32", true);
    expectEnabled("loschen", "Image38", true);
    // The checks after the next tick expect this to leave nothing selected, which disables all
    // three.
    doc->Text1->setSelStart(3);
    tick();
    expectEnabled("ausschneiden", "Image29", false);
    expectEnabled("kopieren", "Image32", false);
    expectEnabled("loschen", "Image38", false);
    // "Rückgängig" and "Alles markieren" are never disabled.
    EXPECT_TRUE(main->action("ruckgangig")->isEnabled());
    EXPECT_TRUE(main->action("allesmarkieren")->isEnabled());
}

TEST_F(StatusTest, PasteNeedsTextOnTheClipboard) {
    neu();
    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(Qt::red);
    // An image without text must not enable paste.
    QGuiApplication::clipboard()->setImage(bild);
    tick();
    expectEnabled("einfugen", "Image35", false);
    QGuiApplication::clipboard()->setText("x");
    tick();
    expectEnabled("einfugen", "Image35", true);
    QGuiApplication::clipboard()->clear();
    tick();
    expectEnabled("einfugen", "Image35", false);
}

// Text copied elsewhere can be pasted at once, without waiting for the next tick.
TEST_F(StatusTest, PasteFollowsTheClipboardWithoutATick) {
    tarsk::Form2 *doc = neu();
    doc->Text1->setText(QString());
    QGuiApplication::clipboard()->clear();
    tick();
    expectEnabled("einfugen", "Image35", false);
    QGuiApplication::clipboard()->setText("x");
    // No tick in between, so this enabling comes from the clipboard change itself, not from
    // Timer2.
    expectEnabled("einfugen", "Image35", true);
    trigger("einfugen");
    EXPECT_EQ(doc->Text1->text(), "x");
    QGuiApplication::clipboard()->clear();
    expectEnabled("einfugen", "Image35", false);
}

TEST_F(StatusTest, DoubleClickOnTheClockInsertsTheTimeStampInBlue) {
    tarsk::Form2 *doc = neu();
    doc->Text1->setText("ab");
    doc->Text1->select(0, 2);
    // The whole text gets the window text colour first, and the caret then sits at 1, between "a"
    // and "b", where the stamp goes.
    doc->Text1->setSelColor(platform::windowTextColor());
    doc->Text1->setSelStart(1);
    tick();
    // Built from Label4 after a tick, so it matches the text the double-click inserts.
    const QString stamp = "<!--Dokument erstellt am " + main->Label4->text() + "-->";
    QTest::mouseDClick(main->Label4, Qt::LeftButton);
    EXPECT_EQ(doc->Text1->text(), "a" + stamp + "b");
    // With a stamp of n characters, "a" is at 0, the stamp fills 1..n in pure blue, and "b" at n +
    // 1 keeps the window text colour.
    for (int i = 1; i <= stamp.size(); ++i)
        EXPECT_EQ(doc->Text1->colorAt(i), QColor(0, 0, 255)) << i;
    EXPECT_EQ(doc->Text1->colorAt(0), platform::windowTextColor());
    EXPECT_EQ(doc->Text1->colorAt(stamp.size() + 1), platform::windowTextColor());
    EXPECT_TRUE(d.dialogs->messages.empty());
}

TEST_F(StatusTest, TimeStampWithoutDocumentDoesNothing) {
    tick();
    QTest::mouseDClick(main->Label4, Qt::LeftButton);
    EXPECT_TRUE(d.dialogs->messages.empty());
    // With no document open, nothing is written to Text2 and no message appears.
    EXPECT_TRUE(main->Text2->text().isEmpty());
}

TEST_F(StatusTest, WhileTheQuickviewerIsActiveStatusAndTimeStampStayPut) {
    tarsk::Form2 *doc = neu();
    doc->Text1->select(0, 6);
    tick();
    const QString before = doc->Text1->text();
    quickviewerAktivieren();
    main->Label3->setText("vorher");
    // Set by hand; the tick below must leave both the text and the disabled action untouched.
    main->action("ausschneiden")->setEnabled(false);
    tick();
    EXPECT_EQ(main->Label3->text(), QString("vorher"));
    EXPECT_FALSE(main->action("ausschneiden")->isEnabled()); // kept, not recomputed
    // The stamp is not inserted while the Quickviewer is active, so the document text is
    // unchanged.
    QTest::mouseDClick(main->Label4, Qt::LeftButton);
    EXPECT_EQ(doc->Text1->text(), before);
    EXPECT_TRUE(d.dialogs->messages.empty());
}
