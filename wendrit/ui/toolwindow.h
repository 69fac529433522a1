#pragma once

#include <Qt>

class QWidget;

namespace wendrit {

// A small-captioned window with a close box only that stays above its owner; modal dialogs of
// the owner still come above it.
void makeToolWindow(QWidget *window);
// A modal dialog's frame: a caption with a close box only, so that it cannot be minimised out
// of sight while it blocks the program.
constexpr Qt::WindowFlags modalDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint |
                                             Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                             Qt::WindowCloseButtonHint;

// Shows the window where it is, restored when it was minimised, in front and active.
void showInFront(QWidget *window);
// The same, centred first when it was hidden: its title bar and close box on the screen, be it
// larger than the screen.
void bringForward(QWidget *window);
// The window's one-line fields take texts of any length, not only Qt's default 32,767
// characters: a long paste is never cut silently.
void allowLongTexts(QWidget *window);

} // namespace wendrit
