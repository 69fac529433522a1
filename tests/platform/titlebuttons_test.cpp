#include "platform/window/titlebuttons.h"

#include "platform/services/dialogs.h"
#include "platform/services/printing.h"

#include "support/qtgtest.h"
#include "support/titlebuttons.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

using platform::setTitleButtons;
using platform::TitleButton;
using testing_support::titleButtonsOf;

// The buttons asked for and no others; the window's type and its other hints stay.
TEST(TitleButtons, AFormGetsExactlyItsButtons) {
    const struct {
        Qt::WindowFlags flags;
        platform::TitleButtons buttons;
    } cases[] = {
        {Qt::Dialog, TitleButton::None},
        {Qt::Dialog | Qt::WindowMinMaxButtonsHint, TitleButton::Close},
        {Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint,
         TitleButton::Close},
        {Qt::Window, TitleButton::Close | TitleButton::Maximise},
        {Qt::Window, testing_support::allTitleButtons},
    };
    for (const auto &c : cases) {
        QWidget form(nullptr, c.flags);
        setTitleButtons(form, c.buttons);
        EXPECT_EQ(int(titleButtonsOf(form)), int(c.buttons));
        EXPECT_EQ(form.windowType(), Qt::WindowType(int(c.flags & Qt::WindowType_Mask)));
        const Qt::WindowFlags kept = Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint;
        EXPECT_EQ(form.windowFlags() & kept, c.flags & kept);
    }
}

namespace {
// A main window with a dialog or tool window of its own, both shown, side by side.
struct Windows {
    QWidget main;
    QDialog *form = new QDialog(&main);
    explicit Windows(Qt::WindowType type) {
        form->setWindowFlags(type);
        setTitleButtons(*form, TitleButton::Close);
        main.setGeometry(20, 20, 300, 200);
        form->setGeometry(400, 300, 200, 100);
        main.show();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    // As a window manager minimises a dialog's group, through the minimise button under the
    // pointer: the main window first, then the form.
    void minimiseBothWithThePointerOn(const QWidget &window) {
        testing_support::pointAtTitleBar(window);
        main.setWindowState(main.windowState() | Qt::WindowMinimized);
        form->setWindowState(form->windowState() | Qt::WindowMinimized);
        QTest::qWait(300);
    }
};
} // namespace

// A dialog or tool window minimised by its own button takes the main window along in a window
// manager: both come back.
TEST(TitleButtons, AMinimisedFormBringsItsMainWindowBack) {
    for (Qt::WindowType type : {Qt::Dialog, Qt::Tool}) {
        SCOPED_TRACE(int(type));
        Windows w(type);
        w.minimiseBothWithThePointerOn(*w.form);
        EXPECT_FALSE(w.main.isMinimized());
        EXPECT_TRUE(w.main.isVisible());
        EXPECT_FALSE(w.form->isMinimized());
        EXPECT_TRUE(w.form->isVisible());
    }
}

// Minimising the main window leaves it minimised; a tool window Qt hid with it does not stay
// minimised, so that it comes back with the main window instead of taking it down again.
TEST(TitleButtons, AMinimisedMainWindowStaysMinimised) {
    for (Qt::WindowType type : {Qt::Dialog, Qt::Tool}) {
        SCOPED_TRACE(int(type));
        Windows w(type);
        w.minimiseBothWithThePointerOn(w.main);
        EXPECT_TRUE(w.main.isMinimized());
        if (!w.form->isVisible())
            EXPECT_FALSE(w.form->windowState() & Qt::WindowMinimized);
        w.main.setWindowState(w.main.windowState() & ~Qt::WindowMinimized);
        w.main.show();
        QTest::qWait(50);
        EXPECT_FALSE(w.main.isMinimized());
    }
}

// A task bar or a command minimises the main window wherever the pointer rests, often on a
// dialog centred on the screen: the main window stays minimised all the same.
TEST(TitleButtons, APointerOnTheFormsInsideDoesNotBringTheMainWindowBack) {
    for (Qt::WindowType type : {Qt::Dialog, Qt::Tool}) {
        SCOPED_TRACE(int(type));
        Windows w(type);
        ASSERT_LT(w.form->frameGeometry().top(), w.form->geometry().top()) << "no title bar";
        QCursor::setPos(w.form->geometry().center());
        w.main.setWindowState(w.main.windowState() | Qt::WindowMinimized);
        w.form->setWindowState(w.form->windowState() | Qt::WindowMinimized);
        QTest::qWait(300);
        EXPECT_TRUE(w.main.isMinimized());
        testing_support::restoreWindow(w.main);
        QTest::qWait(50);
        EXPECT_FALSE(w.main.isMinimized());
    }
}

// A form its program hid with the minimised main window (as a program hides its tool windows)
// and that the window manager then minimises too: nothing is asked of its window while it is
// hidden (on X11 leaving the minimised state maps the window, a frame Qt never paints that still
// takes the keys); shown again with the main window it is not minimised, which would take the
// main window down again.
TEST(TitleButtons, AFormItsProgramHidIsLeftAloneUntilItIsShownAgain) {
    for (Qt::WindowType type : {Qt::Dialog, Qt::Tool}) {
        SCOPED_TRACE(int(type));
        Windows w(type);
        QCursor::setPos(w.main.frameGeometry().bottomRight() + QPoint(50, 50));
        w.main.setWindowState(w.main.windowState() | Qt::WindowMinimized);
        w.form->hide();
        w.form->setWindowState(w.form->windowState() | Qt::WindowMinimized);
        QApplication::processEvents();
        QSignalSpy asked(w.form->windowHandle(), &QWindow::windowStateChanged);
        QTest::qWait(300);
        EXPECT_EQ(asked.count(), 0);
        EXPECT_FALSE(w.form->isVisible());
        EXPECT_TRUE(w.main.isMinimized());

        testing_support::restoreWindow(w.main);
        w.form->show();
        QTest::qWait(300);
        EXPECT_FALSE(w.main.isMinimized());
        EXPECT_FALSE(w.form->isMinimized());
        EXPECT_FALSE(w.form->windowHandle()->windowStates() & Qt::WindowMinimized);
        EXPECT_TRUE(w.form->isVisible());
    }
}

// The main window minimised by the keyboard (its window menu, which acts on the focused window)
// while the pointer happens to rest on a dialog's or tool window's title bar: the window manager
// minimises the whole group, and the main window stays minimised as the user asked.
TEST(TitleButtons, AKeyboardMinimiseHoldsWithThePointerOnAFormsTitleBar) {
    for (Qt::WindowType type : {Qt::Dialog, Qt::Tool}) {
        SCOPED_TRACE(int(type));
        Windows w(type);
        // The window manager focuses the main window (Qt counts a window active while its
        // dialog has the focus, so it asks the window itself).
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.form));
        w.main.windowHandle()->requestActivate();
        ASSERT_TRUE(testing_support::warten(
            [&] { return QGuiApplication::focusWindow() == w.main.windowHandle(); }));
        w.minimiseBothWithThePointerOn(*w.form);
        EXPECT_TRUE(w.main.isMinimized());
        testing_support::restoreWindow(w.main);
        EXPECT_TRUE(testing_support::warten([&] { return !w.form->isMinimized(); }));
        EXPECT_FALSE(w.main.isMinimized());
        EXPECT_TRUE(w.form->isVisible());
    }
}

namespace {
// A main window with a tool window and, over the tool window, a modal dialog that has the focus
// in its field; the pointer rests beside them.
struct ModalOverTool {
    QWidget main;
    QWidget *tool = new QWidget(&main, Qt::Tool);
    QDialog *modal = new QDialog(tool);
    QLineEdit *field = new QLineEdit(modal);
    ModalOverTool() {
        for (QWidget *form : {tool, static_cast<QWidget *>(modal)})
            setTitleButtons(*form, TitleButton::Close);
        main.setGeometry(20, 20, 300, 200);
        tool->setGeometry(400, 300, 200, 100);
        modal->setGeometry(450, 350, 200, 100);
        modal->setModal(true);
        main.show();
        tool->show();
        modal->show();
        field->setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(modal));
        QCursor::setPos(main.frameGeometry().bottomRight() + QPoint(50, 50));
    }
};
} // namespace

// A modal dialog goes with its minimised main window, whether the window manager minimises the
// whole group (main window first) or the main window alone; nothing comes back meanwhile, and
// the dialog stays open. Restoring the main window alone brings back every window of its group,
// the modal dialog active with the focus in its field.
TEST(TitleButtons, AModalDialogGoesAndComesBackWithItsMainWindow) {
    for (bool wholeGroup : {true, false}) {
        SCOPED_TRACE(wholeGroup);
        ModalOverTool w;
        w.main.setWindowState(w.main.windowState() | Qt::WindowMinimized);
        if (wholeGroup)
            for (QWidget *form : {w.tool, static_cast<QWidget *>(w.modal)})
                form->setWindowState(form->windowState() | Qt::WindowMinimized);
        QTest::qWait(300);
        EXPECT_TRUE(w.main.isMinimized());
        EXPECT_TRUE(w.tool->isMinimized());
        EXPECT_TRUE(w.modal->isMinimized());
        EXPECT_TRUE(w.modal->isVisible()) << "the dialog was ended";
        EXPECT_EQ(QApplication::activeModalWidget(), w.modal);

        testing_support::restoreWindow(w.main);
        EXPECT_TRUE(testing_support::warten(
            [&] { return !w.modal->isMinimized() && w.modal->isActiveWindow(); }));
        EXPECT_FALSE(w.main.isMinimized());
        EXPECT_FALSE(w.tool->isMinimized());
        EXPECT_FALSE(w.modal->isMinimized());
        EXPECT_EQ(QApplication::focusWidget(), w.field);
        QTest::keyClicks(static_cast<QWidget *>(nullptr), "abc");
        EXPECT_EQ(w.field->text(), QString("abc"));
    }
}

// Minimised as a window manager minimises it (together with the window it is transient for), a
// dialog or tool window without the guard takes its main window along; the guarded one leaves it
// shown. The program tests walk their windows with this.
TEST(TitleButtons, OnlyAGuardedFormLeavesItsMainWindowShown) {
    for (Qt::WindowType type : {Qt::Dialog, Qt::Tool}) {
        for (bool guarded : {false, true}) {
            SCOPED_TRACE(testing::Message() << int(type) << ' ' << guarded);
            QWidget main;
            auto *form = new QWidget(&main, type);
            form->setWindowTitle(QStringLiteral("Form"));
            if (guarded)
                setTitleButtons(*form, TitleButton::Close);
            main.setGeometry(20, 20, 300, 200);
            form->setGeometry(400, 300, 200, 100);
            main.show();
            form->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
            testing_support::minimiseAsWindowManager(*form);
            EXPECT_EQ(main.isMinimized(), !guarded);
        }
    }
}

// A window of its own with its own minimise button is minimised alone: the window manager does
// not take it for a part of its main window.
TEST(TitleButtons, AWindowOfItsOwnIsMinimisedAlone) {
    QWidget main;
    auto *viewer = new QWidget(&main, Qt::Window);
    setTitleButtons(*viewer, testing_support::allTitleButtons);
    main.show();
    viewer->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
    EXPECT_EQ(testing_support::transientOwner(*viewer), nullptr);
    testing_support::minimiseAsWindowManager(*viewer);
    EXPECT_FALSE(main.isMinimized());
    EXPECT_TRUE(viewer->isMinimized());
}

// The layer's own dialogs (message and input boxes, file, colour, font and printer dialogs) are
// windows of the programs too: minimising one leaves the main window shown, not the program
// blocked out of sight.
TEST(TitleButtons, TheLayersDialogsLeaveTheMainWindowShown) {
    QWidget main;
    main.setWindowTitle(QStringLiteral("Hauptfenster"));
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    platform::QtDialogs dialogs;
    platform::QtPrinting printing;
    const std::function<void()> commands[] = {
        [&] { dialogs.messageBox(&main, QStringLiteral("Text"), platform::mb::OkCancel, {}); },
        [&] { dialogs.inputBox(&main, QStringLiteral("Frage"), QStringLiteral("Titel"), {}); },
        [&] { dialogs.openFile(&main, {}); },
        [&] { dialogs.saveFile(&main, {}); },
        [&] { dialogs.chooseColor(&main, {}); },
        [&] { dialogs.chooseFont(&main, QFont()); },
        [&] { printing.printDialog(&main); },
        [&] { printing.selectionPrintDialog(&main, false); },
        [&] { printing.setupDialog(&main); },
    };
    QSet<QString> walked;
    int shown = 0;
    for (const auto &command : commands)
        testing_support::onModalWindow(command, [&](QWidget &) {
            ++shown;
            testing_support::expectMinimisingLeavesMainShown(main, walked);
        });
    EXPECT_EQ(shown, int(std::size(commands)));
}
