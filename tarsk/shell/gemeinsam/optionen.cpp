/*
 * Reads and writes the program's text options through the platform settings store. The application
 * and section are fixed, so callers give only the key and a fallback value.
 */
#include "gemeinsam/optionen.h"

#include "platform/runtime/settings.h"

namespace tarsk {

namespace {
const QString anwendung = QStringLiteral("tarsk");
const QString abschnitt = QStringLiteral("allgemein");
} // namespace

QString optionLesen(const QString &schluessel, const QString &vorgabe) {
    return platform::settings::get(anwendung, abschnitt, schluessel, vorgabe);
}

void optionSchreiben(const QString &schluessel, const QString &wert) {
    platform::settings::save(anwendung, abschnitt, schluessel, wert);
}

} // namespace tarsk
