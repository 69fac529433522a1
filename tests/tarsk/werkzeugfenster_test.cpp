#include "fixture.h"
#include "testfenster.h"

#include "dialoge/kommentar.h"
#include "dokument/tagengine.h"
#include "gemeinsam/werkzeugfenster.h"
#include "support/titlebuttons.h"

#include <QCursor>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

using namespace tarsk;

namespace {

class ToolWindows : public TarskTest {
protected:
    void SetUp() override {
        TarskTest::SetUp();
        testfensterEintragen();
    }

    bool flag(const char *form) { return hm().offenFlag(form); }

    // The three tool windows of these tests, opened the way the palette opens them.
    std::vector<QPointer<QWidget>> openThree() {
        std::vector<QPointer<QWidget>> out;
        for (const char *form : {"kommentar", "title", "finden"})
            out.emplace_back(werkzeugfensterOeffnen(form));
        return out;
    }

    static bool gone(const QPointer<QWidget> &w) { return w.isNull() || !w->isVisible(); }
};

} // namespace

TEST_F(ToolWindows, OpeningAnOpenWindowAgainShowsTheSameOne) {
    neu();
    QWidget *first = werkzeugfensterOeffnen("kommentar");
    ASSERT_NE(first, nullptr);
    auto *kommentar = static_cast<Kommentar *>(first);
    kommentar->Text1->setText("halb fertig");
    first->hide();
    QWidget *second = werkzeugfensterOeffnen("kommentar");
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(kommentar->Text1->text(), QString("halb fertig")); // no second load
    EXPECT_EQ(main->findChildren<Kommentar *>().size(), 1);
    EXPECT_TRUE(flag("kommentar"));
}

TEST_F(ToolWindows, AToolWindowIsAChildOfTheMainWindowAndDisabledWithIt) {
    neu();
    const auto windows = openThree();
    for (const auto &w : windows) {
        ASSERT_TRUE(w);
        EXPECT_EQ(w->parentWidget(), main) << w->objectName().toStdString();
        EXPECT_TRUE(w->isWindow());
        EXPECT_EQ(w->windowType(), Qt::Tool); // kept above its owner, no task-bar entry
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->isModal());
    }
    main->setEnabled(false);
    for (const auto &w : windows)
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    main->setEnabled(true);
    for (const auto &w : windows)
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(ToolWindows, ColouringDisablesTheOpenToolWindows) {
    neu();
    QWidget *kommentar = werkzeugfensterOeffnen("kommentar");
    std::optional<bool> enabledWhileColouring;
    // Runs from the event processing that the colouring does after each span.
    QTimer::singleShot(0, kommentar, [&] { enabledWhileColouring = kommentar->isEnabled(); });
    tagseinfuegen("<b>x</b>");
    ASSERT_TRUE(enabledWhileColouring.has_value());
    EXPECT_FALSE(*enabledWhileColouring);
    EXPECT_TRUE(kommentar->isEnabled());
}

TEST_F(ToolWindows, MinimisingTheMainWindowHidesThemAndRestoringShowsThem) {
    neu();
    const auto windows = openThree();
    windows[1]->hide(); // hidden before: stays hidden after the restore
    main->showMinimized();
    QApplication::processEvents();
    for (const auto &w : windows)
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(flag("kommentar") && flag("title") && flag("finden")); // hidden, not unloaded
    main->showMaximized();
    QApplication::processEvents();
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_FALSE(windows[1]->isVisible());
    EXPECT_TRUE(windows[2]->isVisible());
}

TEST_F(ToolWindows, MovingTheMainWindowMovesThem) {
    neu();
    main->showNormal();
    main->setGeometry(50, 50, 600, 400);
    QApplication::processEvents();
    const auto windows = openThree();
    std::vector<QPoint> before;
    for (const auto &w : windows)
        before.push_back(w->pos());
    main->move(main->pos() + QPoint(40, 25));
    QApplication::processEvents();
    for (std::size_t i = 0; i < windows.size(); ++i)
        EXPECT_EQ(windows[i]->pos(), before[i] + QPoint(40, 25))
            << windows[i]->objectName().toStdString();
}

TEST_F(ToolWindows, ClosingTheLastDocumentUnloadsThemAndClearsTheirFlags) {
    neu();
    neu();
    const auto windows = openThree();
    trigger("schliessen");
    QApplication::processEvents();
    EXPECT_EQ(hm().offenedokumente, 1);
    for (const auto &w : windows)
        EXPECT_FALSE(gone(w)) << "one document left";
    EXPECT_TRUE(flag("kommentar") && flag("title") && flag("finden"));

    trigger("schliessen");
    EXPECT_EQ(hm().offenedokumente, 0);
    for (const auto &w : windows)
        EXPECT_TRUE(gone(w));
    for (bool f : hm().offen)
        EXPECT_FALSE(f);
    QApplication::processEvents();
    for (const auto &w : windows)
        EXPECT_TRUE(w.isNull()); // unloaded, not only hidden
    EXPECT_TRUE(d.dialogs->messages.empty());
}

TEST_F(ToolWindows, ExitUnloadsEveryToolWindow) {
    neu();
    neu();
    const auto windows = openThree();
    trigger("beenden");
    for (const auto &w : windows)
        EXPECT_TRUE(gone(w));
    for (bool f : hm().offen)
        EXPECT_FALSE(f);
    EXPECT_TRUE(d.dialogs->messages.empty() ||
                d.dialogs->messages.back().title != QString("Fehler in Programmausführung"));
}

TEST_F(ToolWindows, AWindowOpenedAgainRightAfterItsClosingIsAFreshOne) {
    neu();
    QPointer<QWidget> first = werkzeugfensterOeffnen("finden");
    first->close(); // its deletion is still pending
    QPointer<QWidget> second = werkzeugfensterOeffnen("finden");
    EXPECT_NE(second, first);
    EXPECT_TRUE(flag("finden"));
    QApplication::processEvents();
    EXPECT_TRUE(first.isNull());
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(flag("finden"));
    // The unloading by the last document reaches the fresh window, not the old one.
    trigger("schliessen");
    EXPECT_FALSE(flag("finden"));
    EXPECT_TRUE(gone(second));
}

TEST_F(ToolWindows, TheQuickviewerHidesAndShowsTheOpenOnes) {
    neu();
    const auto windows = openThree();
    main->werkzeugfensterVerbergen();
    for (const auto &w : windows)
        EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(flag("kommentar") && flag("title") && flag("finden"));
    main->werkzeugfensterWiederZeigen();
    for (const auto &w : windows)
        EXPECT_TRUE(w->isVisible());
}

TEST_F(ToolWindows, AWindowThatCannotBecomeAChildIsOnlyShown) {
    main->hide();
    main->ontop(main); // the main window cannot be its own child
    EXPECT_EQ(main->parentWidget(), nullptr);
    EXPECT_TRUE(main->isVisible());
    main->ontop(nullptr);
    EXPECT_EQ(werkzeugfensterOeffnen("gibtesnicht"), nullptr);
}

// The program's own tool windows, each opened by itself as the user opens it: those built as
// children of the main window as well as the tag dialogs that ontop makes children.
class RealToolWindow : public TarskTest, public ::testing::WithParamInterface<const char *> {
protected:
    QPointer<QWidget> oeffnen() {
        neu();
        QPointer<QWidget> fenster = werkzeugfensterOeffnen(GetParam());
        EXPECT_TRUE(fenster);
        if (fenster)
            EXPECT_TRUE(QTest::qWaitForWindowExposed(fenster));
        return fenster;
    }

    void minimieren(QWidget &fenster, bool minimiert) {
        const Qt::WindowStates zustand = fenster.windowState();
        fenster.setWindowState(minimiert ? zustand | Qt::WindowMinimized
                                         : zustand & ~Qt::WindowMinimized);
        QApplication::processEvents();
    }
};

// A minimised main window takes the tool window along; restored, it brings it back. Left on the
// screen it would be an empty frame that still takes the keys.
TEST_P(RealToolWindow, HidesWithTheMinimisedMainWindowAndComesBack) {
    QPointer<QWidget> fenster = oeffnen();
    ASSERT_TRUE(fenster);
    minimieren(*main, true);
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_TRUE(hm().offenFlag(GetParam())); // hidden, not unloaded
    minimieren(*main, false);
    ASSERT_TRUE(fenster);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_FALSE(fenster->isMinimized());
}

// An iconify request sent to the tool window itself (a task bar, wmctrl, xdotool): a window
// manager minimises the window it belongs to with it. The whole program goes, no dialog stays
// alone on an empty screen, and nothing is asked of the hidden window's state meanwhile (on X11
// that maps it, unpainted); restoring the main window brings both back, neither minimised.
TEST_P(RealToolWindow, AnIconifyRequestToItMinimisesTheWholeProgramUntilItIsRestored) {
    QPointer<QWidget> fenster = oeffnen();
    ASSERT_TRUE(fenster);
    QCursor::setPos(main->geometry().topLeft() + QPoint(2, 2)); // not on the tool window
    minimieren(*main, true);
    minimieren(*fenster, true);
    QSignalSpy anfragen(fenster->windowHandle(), &QWindow::windowStateChanged);
    QTest::qWait(300); // the minimise guard answers after 100 ms
    EXPECT_TRUE(main->isMinimized());
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_EQ(anfragen.count(), 0);

    testing_support::restoreWindow(*main);
    QTest::qWait(300);
    ASSERT_TRUE(fenster);
    EXPECT_FALSE(main->isMinimized());
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_FALSE(fenster->isMinimized());
    EXPECT_FALSE(fenster->windowHandle()->windowStates() & Qt::WindowMinimized);
}

INSTANTIATE_TEST_SUITE_P(Forms, RealToolWindow,
                         ::testing::Values("finden", "benutzertagsform", "kommentar", "body"),
                         [](const auto &info) { return std::string(info.param); });

// The Quickviewer's own hiding and the minimised main window's go together: a window the viewer
// hid stays hidden across a minimising, and comes back when the viewer is left; from then on it
// goes with the main window again.
TEST_F(TarskTest, QuickviewerAndMinimisingHideToolWindowsTogether) {
    Form2 *doc = neu();
    QPointer<QWidget> finden = werkzeugfensterOeffnen("finden");
    ASSERT_TRUE(finden);
    trigger("vorschauquick");
    EXPECT_FALSE(finden->isVisible());
    main->setWindowState(main->windowState() | Qt::WindowMinimized);
    QApplication::processEvents();
    main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
    QApplication::processEvents();
    EXPECT_FALSE(finden->isVisible()); // the viewer is still the current window
    main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(doc->parentWidget()));
    EXPECT_TRUE(finden->isVisible());
    main->setWindowState(main->windowState() | Qt::WindowMinimized);
    QApplication::processEvents();
    EXPECT_FALSE(finden->isVisible());
    main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
    QApplication::processEvents();
    EXPECT_TRUE(finden->isVisible());
}
