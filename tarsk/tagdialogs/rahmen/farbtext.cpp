/*
 * Converts between QColor and a packed 0x00BBGGRR value, and writes either one as #RRGGBB text.
 */
#include "rahmen/farbtext.h"

namespace tarsk {

std::uint32_t farbwert(const QColor &farbe) {
    return std::uint32_t(farbe.red()) | std::uint32_t(farbe.green()) << 8 |
           std::uint32_t(farbe.blue()) << 16;
}

QColor farbeAusWert(std::uint32_t wert) {
    return QColor(int(wert & 0xFF), int(wert >> 8 & 0xFF), int(wert >> 16 & 0xFF));
}

QString farbtext(std::uint32_t wert) {
    auto paar = [](std::uint32_t v) {
        return QStringLiteral("%1").arg(v & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
    };
    // Red comes from the low byte, so 0x00336699 gives "#996633": 0x99 red, 0x66 green, 0x33 blue.
    return u'#' + paar(wert) + paar(wert >> 8) + paar(wert >> 16);
}

QString farbtext(const QColor &farbe) {
    return farbtext(farbwert(farbe));
}

} // namespace tarsk
