#include "textconversions.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// Every code below 256 as it is written out: its entity, or the character itself.
struct Replacements {
    std::array<std::array<char16_t, 8>, 256> text{};
    std::array<quint8, 256> length{};
    Replacements() {
        for (int c = 0; c < 256; ++c) {
            text[c][0] = char16_t(c);
            length[c] = 1;
        }
        for (const EntityRow &row : rows) {
            const auto n = std::char_traits<char16_t>::length(row.entity);
            std::char_traits<char16_t>::copy(text[row.character].data(), row.entity, n);
            length[row.character] = quint8(n);
        }
    }
};

// Characters looked at together when CharsToEntities looks for text it can copy unchanged.
constexpr qsizetype plainRun = 32;

// Whether a run of that many characters holds one from the table's range (B2 to FC).
bool anyInTableRange(const char16_t *run) {
    unsigned found = 0;
    for (qsizetype k = 0; k < plainRun; ++k)
        found |= unsigned(run[k] - 0xB2u <= 0xFCu - 0xB2u);
    return found != 0;
}

const Replacements &replacements() {
    static const Replacements table;
    return table;
}

// An entity's name (between "&" and ";") of at most six ASCII characters packed seven bits
// each, with its length on top; 0 for anything that cannot be an entity.
std::uint64_t nameKey(const char16_t *begin, const char16_t *end) {
    const auto n = end - begin;
    if (n < 6 || n > 8)
        return 0;
    std::uint64_t key = std::uint64_t(n);
    char16_t any = 0;
    for (const char16_t *p = begin + 1; p < end - 1; ++p) {
        key = (key << 7) | (*p & 0x7F);
        any |= *p;
    }
    return any < 128 ? key : 0;
}

// The forty keys in an open-addressed table of 128 slots.
struct EntityKeys {
    std::array<std::uint64_t, 128> key{};
    std::array<char16_t, 128> character{};
    static unsigned slotOf(std::uint64_t k) { return unsigned((k * 0x9E3779B97F4A7C15ull) >> 57); }
    EntityKeys() {
        for (const EntityRow &row : rows) {
            const auto n = std::char_traits<char16_t>::length(row.entity);
            const std::uint64_t k = nameKey(row.entity, row.entity + n);
            unsigned slot = slotOf(k);
            while (key[slot])
                slot = (slot + 1) & 127;
            key[slot] = k;
            character[slot] = row.character;
        }
    }
};

// The character whose entity is exactly the run [begin, end), or 0.
char16_t characterOfEntity(const char16_t *begin, const char16_t *end) {
    static const EntityKeys table;
    const std::uint64_t k = nameKey(begin, end);
    if (!k)
        return 0;
    for (unsigned slot = EntityKeys::slotOf(k); table.key[slot]; slot = (slot + 1) & 127)
        if (table.key[slot] == k)
            return table.character[slot];
    return 0;
}

inline char16_t upperAscii(char16_t c) {
    return c >= u'a' && c <= u'z' ? c - 32 : c;
}
inline char16_t lowerAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? c + 32 : c;
}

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

const EntityRow *EntityTable() {
    return rows;
}

void appendCharsToEntities(QStringView text, QString &out) {
    // Every character below 256 has an eight-unit replacement (itself for most) that is stored
    // whole; the output moves on by its real length, and the buffer grows only at its end. A run
    // without any character of the table's range is copied as it is.
    const Replacements &t = replacements();
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    const qsizetype start = out.size();
    qsizetype capacity = start + text.size() + text.size() / 2 + 16;
    out.resize(capacity);
    char16_t *base = reinterpret_cast<char16_t *>(out.data());
    char16_t *dst = base + start;
    char16_t *limit = base + capacity - 8 * plainRun;
    while (p < end) {
        if (dst > limit) {
            const qsizetype used = dst - base;
            capacity = capacity * 2 + 8 * plainRun;
            out.resize(capacity);
            base = reinterpret_cast<char16_t *>(out.data());
            dst = base + used;
            limit = base + capacity - 8 * plainRun;
        }
        if (end - p >= plainRun && !anyInTableRange(p)) {
            std::memcpy(dst, p, plainRun * sizeof(char16_t));
            dst += plainRun;
            p += plainRun;
            continue;
        }
        for (const char16_t *stop = std::min(end, p + plainRun); p < stop; ++p) {
            const char16_t c = *p;
            if (c < 256) {
                std::memcpy(dst, t.text[c].data(), sizeof(t.text[c]));
                dst += t.length[c];
            } else {
                *dst++ = c;
            }
        }
    }
    out.truncate(dst - base);
}

QString CharsToEntities(const QString &text) {
    QString out;
    appendCharsToEntities(text, out);
    return out;
}

QString EntitiesToChars(const QString &text) {
    // A piece runs from an "&" through the next ";"; only an entity ending the piece can match,
    // and it starts at the piece's last "&". The text is copied eight characters at a time and
    // only its "&" and ";" are looked at; a matching entity already copied is taken back and
    // its character written instead. The result is never longer than the text.
    const char16_t *p = reinterpret_cast<const char16_t *>(text.utf16());
    const char16_t *const end = p + text.size();
    QString out(text.size(), Qt::Uninitialized);
    char16_t *const base = reinterpret_cast<char16_t *>(out.data());
    char16_t *dst = base;
    const char16_t *lastAmp = nullptr; // in the text; between it and its ";" nothing converts
    bool inPiece = false;
    // Looks at one "&" or ";" at q, already copied; true when an entity ending there was
    // replaced, dst and p then standing right after it.
    auto mark = [&](const char16_t *q) {
        if (*q == u'&') {
            lastAmp = q;
            inPiece = true;
            return false;
        }
        const bool ended = inPiece;
        inPiece = false;
        if (!ended)
            return false;
        const char16_t converted = characterOfEntity(lastAmp, q + 1);
        if (!converted)
            return false;
        char16_t *at = dst + (lastAmp - p);
        *at = converted;
        dst = at + 1;
        p = q + 1;
        return true;
    };
#ifdef __SSE2__
    const __m128i ampersand = _mm_set1_epi16(short(u'&'));
    const __m128i semicolon = _mm_set1_epi16(short(u';'));
    while (end - p >= 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst), chunk);
        unsigned events = unsigned(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi16(chunk, ampersand), _mm_cmpeq_epi16(chunk, semicolon))));
        bool moved = false;
        while (events && !moved) {
            const int at = __builtin_ctz(events) / 2;
            events &= ~(3u << (2 * at));
            moved = mark(p + at);
        }
        if (!moved) {
            p += 8;
            dst += 8;
        }
    }
#endif
    while (p < end) {
        *dst = *p;
        if ((*p == u'&' || *p == u';') && mark(p))
            continue;
        ++p;
        ++dst;
    }
    out.truncate(dst - base);
    return out;
}

// The four characters HTML reserves and their entities; restored in the reverse order.
constexpr EntityRow htmlSpecials[] = {
    {u'"', u"&quot;"}, {u'&', u"&amp;"}, {u'<', u"&lt;"}, {u'>', u"&gt;"}};

QString EscapeHtmlSpecials(const QString &text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (QChar c : text) {
        const EntityRow *special =
            std::find_if(std::begin(htmlSpecials), std::end(htmlSpecials),
                         [c](const EntityRow &row) { return row.character == c.unicode(); });
        if (special != std::end(htmlSpecials))
            out.append(QStringView(special->entity));
        else
            out.append(c);
    }
    return out;
}

QString RestoreHtmlSpecials(const QString &text) {
    QString out = text;
    for (auto row = std::rbegin(htmlSpecials); row != std::rend(htmlSpecials); ++row)
        out =
            ReplaceAll(out, QString::fromUtf16(row->entity), QString(QChar(row->character)), true);
    return out;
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

QString TagsToUpper(const QString &text) {
    return convertTags<upperAscii>(text);
}
QString TagsToLower(const QString &text) {
    return convertTags<lowerAscii>(text);
}
QString asciiUpper(const QString &text) {
    return mapAscii<upperAscii>(text);
}
QString asciiLower(const QString &text) {
    return mapAscii<lowerAscii>(text);
}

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

QString ColorToHex(const QColor &color) {
    return ColorToHex(std::uint32_t(color.red()) | std::uint32_t(color.green()) << 8 |
                      std::uint32_t(color.blue()) << 16);
}

} // namespace wendrit
