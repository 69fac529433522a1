/*
 * Converts between Windows-1252 bytes and Qt strings using a table for the 32 bytes 0x80..0x9F,
 * every other byte being its own code point. decode maps byte for byte; byteOf searches the table
 * for characters outside the direct ranges; encode writes one byte per character and a decimal
 * numeric reference for each character byteOf cannot place.
 */
#include "cp1252.h"

#include <algorithm>
#include <array>

namespace platform::cp1252 {
namespace {

// 0x80..0x9F; undefined positions keep their C1 code point.
constexpr std::array<char16_t, 32> high = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QString decode(const QByteArray &bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    for (char ch : bytes) {
        auto b = static_cast<unsigned char>(ch);
        *dst++ = QChar(b >= 0x80 && b < 0xA0 ? high[b - 0x80] : char16_t(b));
    }
    return out;
}

int byteOf(QChar c) {
    char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (high[i] == u)
            return 0x80 + i;
    return -1;
}

QByteArray encode(const QString &text) {
    // One byte a character, written straight into the buffer; only a reference makes it grow.
    QByteArray out(text.size(), Qt::Uninitialized);
    qsizetype w = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.data()[w++] = char(u);
            continue;
        }
        const int b = byteOf(c);
        if (b >= 0) {
            out.data()[w++] = char(b);
            continue;
        }
        char32_t code = u;
        // A valid surrogate pair becomes one reference to its full code point, and i steps past
        // the low half; a lone surrogate is referenced by its own unit.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            code = QChar::surrogateToUcs4(c, text.at(++i));
        const QByteArray reference = "&#" + QByteArray::number(quint32(code)) + ";";
        // The rest of the text still needs a byte each at least.
        out.resize(std::max(out.size(), w + reference.size() + (text.size() - i - 1)));
        std::copy(reference.begin(), reference.end(), out.data() + w);
        w += reference.size();
    }
    out.truncate(w);
    return out;
}

} // namespace platform::cp1252
