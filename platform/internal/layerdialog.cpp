#include "platform/internal/layerdialog.h"

#include "platform/window/titlebuttons.h"

#include <QApplication>
#include <QWidget>

namespace platform {

void prepareLayerDialog(QWidget &dialog) {
    setTitleButtons(dialog, TitleButton::Close);
    for (const QWidget *window : QApplication::topLevelWidgets())
        if (window != &dialog && window->isVisible() && !window->isMinimized() &&
            window->windowType() != Qt::SplashScreen &&
            window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
            return;
        }
}

} // namespace platform
