/*
 * Holds one start command in a function-local static. A later registration replaces the earlier
 * one, and starting with none registered does nothing.
 */
#include "gemeinsam/seitenassistentstart.h"

#include <utility>

namespace tarsk {
namespace {

std::function<void()> &startbefehl() {
    static std::function<void()> start;
    return start;
}

} // namespace

void seitenassistentstartEintragen(std::function<void()> start) {
    startbefehl() = std::move(start);
}

void seitenassistentStarten() {
    if (startbefehl())
        startbefehl()();
}

} // namespace tarsk
