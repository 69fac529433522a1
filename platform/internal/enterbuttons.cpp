#include "platform/internal/enterbuttons.h"

#include "platform/internal/applicationhook.h"
#include "platform/window/focusedbutton.h"

#include <QKeyEvent>
#include <QWidget>

namespace platform {
namespace {

class EnterButtonFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // Only the key's first delivery, to the focused widget itself: passed on to the window, it
    // belongs to the window's own handling.
    bool eventFilter(QObject *target, QEvent *event) override {
        if (event->type() != QEvent::KeyPress || !target->isWidgetType())
            return false;
        const QWidget &window = *static_cast<QWidget *>(target)->window();
        return window.focusWidget() == target &&
               pressFocusedButton(window, *static_cast<QKeyEvent *>(event));
    }
};

} // namespace

void pressFocusedButtonsOnEnter(QApplication &app) {
    installApplicationHook<EnterButtonFilter>(app);
}

} // namespace platform
