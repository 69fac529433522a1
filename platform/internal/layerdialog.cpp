#include "platform/internal/layerdialog.h"

#include "platform/window/titlebuttons.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

// Gives the activation back, as the box closes, to the window that had it when the box opened:
// the window manager gives it to the box's owner, often the main window, though the box answered
// a tool window (a search that found nothing) in which the user goes on typing.
class ActivationBack : public QObject {
public:
    ActivationBack(QWidget &dialog, QWidget *before) : QObject(&dialog), before_(before) {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // A spontaneous hide is the window system's (the box minimised with its group).
        if (event->type() == QEvent::Hide && !event->spontaneous() && watched == parent() &&
            before_ && before_->isVisible() && !before_->isMinimized())
            before_->activateWindow();
        return false;
    }

private:
    QPointer<QWidget> before_;
};

} // namespace

void prepareLayerDialog(QWidget &dialog) {
    setTitleButtons(dialog, TitleButton::Close);
    if (QWidget *before = QApplication::activeWindow(); before && before != &dialog)
        new ActivationBack(dialog, before);
    for (const QWidget *window : QApplication::topLevelWidgets())
        if (window != &dialog && window->isVisible() && !window->isMinimized() &&
            window->windowType() != Qt::SplashScreen &&
            window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
            return;
        }
}

} // namespace platform
