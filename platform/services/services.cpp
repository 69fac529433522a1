/*
 * Keeps one lazily created instance per service: the real implementation, unless a test installed
 * a double first. Each accessor and its install function reach the same static slot, so an
 * installed double serves every later call.
 */
#include "platform/services/services.h"

#include "platform/services/clock.h"
#include "platform/services/dialogs.h"
#include "platform/services/launcher.h"
#include "platform/services/printing.h"

namespace platform {
namespace {

// The slot is chosen by both template arguments, so accessor and installer must name the same
// pair.
template <class Interface, class Real> std::unique_ptr<Interface> &slot() {
    static std::unique_ptr<Interface> instance;
    // Installing a null pointer empties the slot, and the next access builds the real service
    // again.
    if (!instance)
        instance = std::make_unique<Real>();
    return instance;
}

} // namespace

Dialogs &dialogs() {
    return *slot<Dialogs, QtDialogs>();
}
Launcher &launcher() {
    return *slot<Launcher, ProcessLauncher>();
}
Printing &printing() {
    return *slot<Printing, QtPrinting>();
}
Clock &clock() {
    return *slot<Clock, SystemClock>();
}

void installDialogs(std::unique_ptr<Dialogs> d) {
    slot<Dialogs, QtDialogs>() = std::move(d);
}
void installLauncher(std::unique_ptr<Launcher> l) {
    slot<Launcher, ProcessLauncher>() = std::move(l);
}
void installPrinting(std::unique_ptr<Printing> p) {
    slot<Printing, QtPrinting>() = std::move(p);
}
void installClock(std::unique_ptr<Clock> c) {
    slot<Clock, SystemClock>() = std::move(c);
}

} // namespace platform
