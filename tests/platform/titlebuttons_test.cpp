#include "platform/titlebuttons.h"

#include "support/qtgtest.h"
#include "support/titlebuttons.h"

#include <QDialog>
#include <QTest>
#include <QWidget>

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
        {Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint, TitleButton::Close},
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
// A main window with a dialog of its own, both shown; the given one has the focus.
struct Windows {
    QWidget main;
    QDialog *dialog = new QDialog(&main);
    explicit Windows(bool dialogFocused) {
        setTitleButtons(*dialog, TitleButton::Close);
        main.show();
        dialog->show();
        QWidget *focused = dialogFocused ? static_cast<QWidget *>(dialog) : &main;
        focused->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(focused));
    }
    // As a window manager minimises a dialog's group: the main window first, then the dialog.
    void minimiseBoth() {
        main.setWindowState(main.windowState() | Qt::WindowMinimized);
        dialog->setWindowState(dialog->windowState() | Qt::WindowMinimized);
        QTest::qWait(400);
    }
};
} // namespace

// Minimising the dialog takes the main window along in a window manager; both come back.
TEST(TitleButtons, AMinimisedDialogBringsItsMainWindowBack) {
    Windows w(true);
    w.minimiseBoth();
    EXPECT_FALSE(w.main.isMinimized());
    EXPECT_TRUE(w.main.isVisible());
    EXPECT_FALSE(w.dialog->isMinimized());
    EXPECT_TRUE(w.dialog->isVisible());
}

// Minimising the main window leaves it minimised; its dialog does not stay minimised, so it
// comes back with the main window instead of taking it down again.
TEST(TitleButtons, AMinimisedMainWindowStaysMinimisedAndItsDialogComesBackWithIt) {
    Windows w(false);
    w.minimiseBoth();
    EXPECT_TRUE(w.main.isMinimized());
    EXPECT_FALSE(w.dialog->windowState() & Qt::WindowMinimized);
}
