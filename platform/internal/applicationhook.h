#pragma once

// For the layer's own sources: the programs get their hooks through platform::prepareApplication.

#include <QApplication>
#include <QPointer>

namespace platform {

// Puts an event filter of the kind on the whole application, once while it lives; the
// application owns it.
template <class Filter> void installApplicationHook(QApplication &app) {
    static QPointer<Filter> hook;
    if (hook)
        return;
    hook = new Filter(&app);
    app.installEventFilter(hook);
}

} // namespace platform
