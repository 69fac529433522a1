#pragma once

#include "platform/titlebuttons.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace testing_support {

using platform::TitleButton;
using platform::TitleButtons;
inline constexpr TitleButtons allTitleButtons =
    TitleButton::Close | TitleButton::Minimise | TitleButton::Maximise;

// The title-bar buttons the window asks the window manager for. Without the customise hint the
// window manager draws what it likes: every button. A splash window has no title bar.
inline TitleButtons titleButtonsOf(const QWidget &window) {
    const Qt::WindowFlags flags = window.windowFlags();
    if ((flags & Qt::FramelessWindowHint) || window.windowType() == Qt::SplashScreen)
        return TitleButton::None;
    if (!(flags & Qt::CustomizeWindowHint))
        return allTitleButtons;
    TitleButtons buttons;
    if (flags & Qt::WindowCloseButtonHint)
        buttons |= TitleButton::Close;
    if (flags & Qt::WindowMinimizeButtonHint)
        buttons |= TitleButton::Minimise;
    if (flags & Qt::WindowMaximizeButtonHint)
        buttons |= TitleButton::Maximise;
    return buttons;
}

// A form as its program builds it: its title-bar buttons, and for a dialog or tool window the
// guard that keeps a minimising from taking the main window along.
inline void expectTitleButtons(const QWidget *form, const QString &name, TitleButtons expected) {
    ASSERT_TRUE(form) << name.toStdString();
    EXPECT_EQ(int(titleButtonsOf(*form)), int(expected)) << name.toStdString();
    const Qt::WindowType type = form->windowType();
    if (type == Qt::Dialog || type == Qt::Tool)
        EXPECT_TRUE(
            form->findChild<QObject *>(QStringLiteral("minimiseGuard"), Qt::FindDirectChildrenOnly))
            << name.toStdString() << " is not guarded";
}

} // namespace testing_support
