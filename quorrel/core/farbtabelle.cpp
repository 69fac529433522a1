/*
 * Keeps the fixed list of colour texts and maps a QColor to one of them by its upper-case #RRGGBB
 * name.
 */
#include "farbtabelle.h"

namespace quorrel {

const QStringList &farbTexte() {
    static const QStringList texte = {
        "#000000", "#000040", "#000080", "#0000A0", "#0000FF", "#004000", "#004040", "#004080",
        "#008000", "#008040", "#008080", "#0080C0", "#0080FF", "#00FF00", "#00FF40", "#00FF80",
        "#00FFFF", "#400000", "#400040", "#400080", "#408080", "#800000", "#800040", "#800080",
        "#8000FF", "#804000", "#804040", "#808000", "#808040", "#808080", "#8080C0", "#8080FF",
        "#80FF00", "#80FF80", "#80FFFF", "#C0C0C0", "#FF0000", "#FF0080", "#FF00FF", "#FF8000",
        "#FF8040", "#FF8080", "#FF80C0", "#FF80FF", "#FFFF00", "#FFFF80", "#FFFFFF",
    };
    return texte;
}

// Looked up, not formatted: a colour outside the table has no text at all.
std::optional<QString> farbText(const QColor &farbe) {
    if (!farbe.isValid())
        return std::nullopt;
    // HexRgb gives lower-case hex without alpha, so QColor(255, 0, 0) becomes "#ff0000", then
    // "#FF0000" after toUpper, and matches the table.
    const QString gesucht = farbe.name(QColor::HexRgb).toUpper();
    if (farbTexte().contains(gesucht))
        return gesucht;
    return std::nullopt;
}

} // namespace quorrel
