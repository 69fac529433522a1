#include "textconversions.h"

#include <QStringView>

#include <array>
#include <vector>

namespace wendrit {
namespace {

constexpr EntityRow rows[entityTableSize] = {
    {0xB2, u"&sup2;"},   {0xB3, u"&sup3;"},   {0xB5, u"&micro;"},  {0xC0, u"&Agrave;"},
    {0xC1, u"&Aacute;"}, {0xC2, u"&Acirc;"},  {0xC4, u"&Auml;"},   {0xC8, u"&Egrave;"},
    {0xC9, u"&Eacute;"}, {0xCA, u"&Ecirc;"},  {0xCC, u"&Igrave;"}, {0xCD, u"&Iacute;"},
    {0xCE, u"&Icirc;"},  {0xD2, u"&Ograve;"}, {0xD3, u"&Oacute;"}, {0xD4, u"&Ocirc;"},
    {0xD6, u"&Ouml;"},   {0xD9, u"&Ugrave;"}, {0xDA, u"&Uacute;"}, {0xDB, u"&Ucirc;"},
    {0xDC, u"&Uuml;"},   {0xDF, u"&szlig;"},  {0xE0, u"&agrave;"}, {0xE1, u"&aacute;"},
    {0xE2, u"&acirc;"},  {0xE4, u"&auml;"},   {0xE8, u"&egrave;"}, {0xE9, u"&eacute;"},
    {0xEA, u"&ecirc;"},  {0xEC, u"&igrave;"}, {0xED, u"&iacute;"}, {0xEE, u"&icirc;"},
    {0xF2, u"&ograve;"}, {0xF3, u"&oacute;"}, {0xF4, u"&ocirc;"},  {0xF6, u"&ouml;"},
    {0xF9, u"&ugrave;"}, {0xFA, u"&uacute;"}, {0xFB, u"&ucirc;"},  {0xFC, u"&uuml;"},
};

// Entity of a character below 256, indexed by its code; null for characters left alone.
const std::array<QStringView, 256> &entityOfCode() {
    static const std::array<QStringView, 256> table = [] {
        std::array<QStringView, 256> t{};
        for (const EntityRow &row : rows)
            t[row.character] = QStringView(row.entity);
        return t;
    }();
    return table;
}

// The character whose entity is exactly this text, or 0.
char16_t characterOfEntity(QStringView candidate) {
    for (const EntityRow &row : rows)
        if (candidate == QStringView(row.entity))
            return row.character;
    return 0;
}

inline char16_t upperAscii(char16_t c) { return c >= u'a' && c <= u'z' ? c - 32 : c; }
inline char16_t lowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? c + 32 : c; }

template <char16_t (*convert)(char16_t)> QString mapAscii(const QString &text) {
    QString out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = QChar(convert(text.at(i).unicode()));
    return out;
}

// Tags in one case; a flag set by "&", cleared by ";" and flipped by a double quote keeps quoted
// values and entity runs as they are, and carries from one tag into the next.
template <char16_t (*convert)(char16_t)> QString convertTags(const QString &text) {
    QString out = text;
    bool protect = false;
    bool inTag = false;
    for (qsizetype i = 0; i < out.size(); ++i) {
        char16_t c = out.at(i).unicode();
        if (!inTag) {
            if (c != u'<')
                continue;
            inTag = true;
        }
        if (c == u'>')
            inTag = false;
        else if (c == u'&')
            protect = true;
        else if (c == u';')
            protect = false;
        else if (c == u'"')
            protect = !protect;
        if (!protect)
            out[i] = QChar(convert(c));
    }
    return out;
}

} // namespace

const EntityRow *EntityTable() { return rows; }

QString CharsToEntities(const QString &text) {
    const auto &table = entityOfCode();
    QString out;
    out.reserve(text.size() + text.size() / 4);
    qsizetype copied = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text.at(i).unicode();
        if (c < 256 && !table[c].isNull()) {
            out.append(QStringView(text).mid(copied, i - copied));
            out.append(table[c]);
            copied = i + 1;
        }
    }
    out.append(QStringView(text).mid(copied));
    return out;
}

QString EntitiesToChars(const QString &text) {
    // A piece runs from an "&" through the next ";"; only an entity ending the piece can match,
    // and it starts at the piece's last "&".
    QString out;
    out.reserve(text.size());
    const QStringView view(text);
    qsizetype copied = 0;
    qsizetype i = text.indexOf(u'&');
    while (i >= 0) {
        qsizetype end = text.indexOf(u';', i + 1);
        if (end < 0)
            break;
        qsizetype start = text.lastIndexOf(u'&', end);
        char16_t c = characterOfEntity(view.mid(start, end - start + 1));
        if (c) {
            out.append(view.mid(copied, start - copied));
            out.append(QChar(c));
            copied = end + 1;
        }
        i = text.indexOf(u'&', end + 1);
    }
    out.append(view.mid(copied));
    return out;
}

QString EscapeHtmlSpecials(const QString &text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'"': out.append(u"&quot;"); break;
        case u'&': out.append(u"&amp;"); break;
        case u'<': out.append(u"&lt;"); break;
        case u'>': out.append(u"&gt;"); break;
        default: out.append(c);
        }
    }
    return out;
}

QString RestoreHtmlSpecials(const QString &text) {
    QString out = ReplaceAll(text, QStringLiteral("&gt;"), QStringLiteral(">"), true);
    out = ReplaceAll(out, QStringLiteral("&lt;"), QStringLiteral("<"), true);
    out = ReplaceAll(out, QStringLiteral("&amp;"), QStringLiteral("&"), true);
    return ReplaceAll(out, QStringLiteral("&quot;"), QStringLiteral("\""), true);
}

QString ReplaceAll(const QString &text, const QString &find, const QString &by, bool matchCase) {
    if (text.isEmpty() || find.isEmpty())
        return text;
    // The working text is out + rest, the scan position the end of out. rest is what the scan
    // has not passed: a stack of re-queued characters (top first) in front of the untouched
    // tail of the input. A match re-queues the part of the replacement that the rescan rule
    // looks at again, so nothing is ever inserted into the middle of a string.
    const qsizetype lf = find.size();
    const qsizetype lb = by.size();
    auto fold = [matchCase](char16_t c) { return matchCase ? c : upperAscii(c); };
    std::vector<char16_t> pattern(lf);
    for (qsizetype k = 0; k < lf; ++k)
        pattern[k] = fold(find.at(k).unicode());

    std::vector<char16_t> out;
    out.reserve(text.size());
    std::vector<char16_t> pending; // back is the next character
    qsizetype tail = 0;            // next unread index of text
    const qsizetype n = text.size();
    auto restSize = [&] { return qsizetype(pending.size()) + (n - tail); };
    auto restAt = [&](qsizetype k) -> char16_t {
        qsizetype p = qsizetype(pending.size());
        return k < p ? pending[p - 1 - k] : text.at(tail + (k - p)).unicode();
    };
    auto dropFront = [&](qsizetype count) {
        qsizetype fromPending = std::min(count, qsizetype(pending.size()));
        pending.resize(pending.size() - fromPending);
        tail += count - fromPending;
    };

    while (restSize() >= lf) {
        bool match = true;
        for (qsizetype k = 0; k < lf; ++k) {
            if (fold(restAt(k)) != pattern[k]) {
                match = false;
                break;
            }
        }
        if (!match) {
            out.push_back(restAt(0));
            dropFront(1);
            continue;
        }
        dropFront(lf);
        // The scan goes on lb - lf + 1 characters after the match's start, never before 1.
        qsizetype advance = lb - lf + 1;
        if (advance >= 0) {
            for (qsizetype k = lb - 1; k >= advance; --k)
                pending.push_back(by.at(k).unicode());
            for (qsizetype k = 0; k < advance; ++k)
                out.push_back(by.at(k).unicode());
        } else {
            for (qsizetype k = lb - 1; k >= 0; --k)
                pending.push_back(by.at(k).unicode());
            qsizetype back = std::min(-advance, qsizetype(out.size()));
            for (qsizetype k = 0; k < back; ++k) {
                pending.push_back(out.back());
                out.pop_back();
            }
        }
    }
    while (restSize() > 0) {
        out.push_back(restAt(0));
        dropFront(1);
    }
    return QString(reinterpret_cast<const QChar *>(out.data()), qsizetype(out.size()));
}

QString StripTags(const QString &text) {
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype open = text.indexOf(u'<', i);
        if (open < 0) {
            out.append(QStringView(text).mid(i));
            break;
        }
        out.append(QStringView(text).mid(i, open - i));
        qsizetype close = text.indexOf(u'>', open);
        if (close < 0)
            break;
        i = close + 1;
    }
    return out;
}

QString TagsToUpper(const QString &text) { return convertTags<upperAscii>(text); }
QString TagsToLower(const QString &text) { return convertTags<lowerAscii>(text); }
QString asciiUpper(const QString &text) { return mapAscii<upperAscii>(text); }
QString asciiLower(const QString &text) { return mapAscii<lowerAscii>(text); }

QString BackslashToSlash(const QString &text) {
    QString out = text;
    return out.replace(u'\\', u'/');
}

QString ColorToHex(std::uint32_t color) {
    static const char16_t digits[] = u"0123456789ABCDEF";
    QString out;
    for (int shift : {0, 8, 16}) {
        unsigned byte = (color >> shift) & 0xFF;
        out.append(QChar(digits[byte >> 4]));
        out.append(QChar(digits[byte & 15]));
    }
    return out;
}

} // namespace wendrit
