#include "platform/window/titlebuttons.h"

#include "platform/internal/minimiseguard.h"

#include <QWidget>

namespace platform {

void setTitleButtons(QWidget &form, TitleButtons buttons) {
    Qt::WindowFlags flags = form.windowFlags();
    flags &= ~(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
               Qt::WindowContextHelpButtonHint);
    // Without the customise hint Qt asks for the window type's usual buttons.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (buttons.testFlag(TitleButton::Close))
        flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    if (buttons.testFlag(TitleButton::Minimise))
        flags |= Qt::WindowMinimizeButtonHint;
    if (buttons.testFlag(TitleButton::Maximise))
        flags |= Qt::WindowMaximizeButtonHint;
    if (flags != form.windowFlags())
        form.setWindowFlags(flags); // hides a shown window; the forms set this before showing
    MinimiseGuard::watch(form);
}

} // namespace platform
