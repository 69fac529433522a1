#pragma once

#include <QColor>
#include <QString>
#include <QStringView>

#include <cstdint>

namespace wendrit {

// One character of the code page and its entity; the same rows serve both directions.
struct EntityRow {
    char16_t character;
    const char16_t *entity;
};

// The forty rows, in their fixed order.
const EntityRow *EntityTable();
constexpr int entityTableSize = 40;

// Pure text functions over 8-bit texts held one character per code unit. Case changes touch the
// ASCII letters only.
QString CharsToEntities(const QString &text);
// The same for a piece of a text, appended to `out`.
void appendCharsToEntities(QStringView text, QString &out);
QString EntitiesToChars(const QString &text);
QString EscapeHtmlSpecials(const QString &text);
QString RestoreHtmlSpecials(const QString &text);
QString ReplaceAll(const QString &text, const QString &find, const QString &by, bool matchCase);
QString StripTags(const QString &text);
QString TagsToUpper(const QString &text);
QString TagsToLower(const QString &text);
QString BackslashToSlash(const QString &text);
QString ColorToHex(std::uint32_t color);
QString ColorToHex(const QColor &color);
QString asciiUpper(const QString &text);
QString asciiLower(const QString &text);

} // namespace wendrit
