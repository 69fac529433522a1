#pragma once

#include <QString>

namespace tarsk {

// The program's options in the per-user settings store (application "tarsk", section "allgemein").
QString optionLesen(const QString &schluessel, const QString &vorgabe);
void optionSchreiben(const QString &schluessel, const QString &wert);

} // namespace tarsk
