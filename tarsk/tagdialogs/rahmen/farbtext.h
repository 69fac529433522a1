#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

namespace tarsk {

// Colours inside the program are Windows colour values 0x00BBGGRR.
std::uint32_t farbwert(const QColor &farbe);
QColor farbeAusWert(std::uint32_t wert);

// "#" and six upper-case hex digits: red, green, blue.
QString farbtext(std::uint32_t wert);
QString farbtext(const QColor &farbe);

} // namespace tarsk
