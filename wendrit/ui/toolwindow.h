#pragma once

#include <QSize>
#include <Qt>

class QWidget;

namespace wendrit {

// A small-captioned window with a close box only that stays above its owner; modal dialogs of
// the owner still come above it.
void makeToolWindow(QWidget *window);
// Centres the window's frame on the screen it is on.
void centreOnScreen(QWidget *window);
// A modal dialog's frame: a caption with a close box only, so that it cannot be minimised out
// of sight while it blocks the program.
constexpr Qt::WindowFlags modalDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint |
                                             Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                             Qt::WindowCloseButtonHint;

// Shows the window, centred when it was hidden, restored when it was minimised, in front and
// active.
void bringForward(QWidget *window);
// The window's one-line fields take texts of any length, not only Qt's default 32,767
// characters: a long paste is never cut silently.
void allowLongTexts(QWidget *window);
// Sizes the window so that its frame, caption included, takes the given size; the frame is
// known only once the window manager has framed it, so call it again after showing.
void setOuterSize(QWidget *window, QSize outer);

} // namespace wendrit
