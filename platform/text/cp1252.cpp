#include "platform/text/cp1252.h"

#include <algorithm>
#include <array>
#include <utility>

namespace platform::cp1252 {
namespace {

// 0x80..0x9F; undefined positions keep their C1 code point.
constexpr std::array<char16_t, 32> high = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Characters taken together when the encoder looks for plain text.
constexpr qsizetype directRun = 32;

// Whether each of the run's characters is written as its own value: all but the code page's
// range 0x80..0x9F and everything beyond 0xFF.
bool isDirect(const char16_t *run) {
    unsigned other = 0;
    for (qsizetype k = 0; k < directRun; ++k)
        other |= unsigned(run[k] - 0x80u < 0x20u) | (run[k] & 0xFF00u);
    return other == 0;
}

void appendReference(QByteArray &out, char32_t code) {
    out += "&#" + QByteArray::number(quint32(code)) + ';';
}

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

void Encoder::add(QStringView piece, QByteArray &out) {
    if (piece.isEmpty())
        return;
    qsizetype i = 0;
    if (waiting_) {
        const QChar pending(waiting_);
        waiting_ = 0;
        if (piece.front().isLowSurrogate()) {
            appendReference(out, QChar::surrogateToUcs4(pending, piece.front()));
            i = 1;
        } else {
            appendReference(out, pending.unicode());
        }
    }
    // One byte a character, written straight into the buffer; only a reference makes it grow.
    const char16_t *p = piece.utf16();
    const qsizetype n = piece.size();
    qsizetype w = out.size();
    out.resize(w + n - i);
    char *d = out.data();
    while (i < n) {
        // Most runs are plain text: a run whose every character is its own byte is checked and
        // copied without a branch per character.
        if (n - i >= directRun && isDirect(p + i)) {
            for (qsizetype k = 0; k < directRun; ++k)
                d[w + k] = char(p[i + k]);
            w += directRun;
            i += directRun;
            continue;
        }
        const qsizetype stop = std::min(n, i + directRun);
        for (; i < stop; ++i) {
            const QChar c(p[i]);
            const int b = byteOf(c);
            if (b >= 0) {
                d[w++] = char(b);
                continue;
            }
            char32_t code = p[i];
            if (c.isHighSurrogate()) {
                if (i + 1 == n) {
                    waiting_ = p[i]; // its pair may open the next piece
                    out.truncate(w);
                    return;
                }
                if (QChar::isLowSurrogate(p[i + 1]))
                    code = QChar::surrogateToUcs4(c, QChar(p[++i]));
            }
            out.truncate(w);
            appendReference(out, code);
            w = out.size();
            // The rest of the piece still needs a byte each at least.
            out.resize(w + n - i - 1);
            d = out.data();
        }
    }
    out.truncate(w);
}

void Encoder::finish(QByteArray &out) {
    if (waiting_)
        appendReference(out, std::exchange(waiting_, 0));
}

bool SinkWriter::add(QStringView piece) {
    bytes_.resize(0);
    encoder_.add(piece, bytes_);
    return sink_.put(bytes_);
}

bool SinkWriter::finish() {
    bytes_.resize(0);
    encoder_.finish(bytes_);
    return sink_.put(bytes_);
}

QByteArray encode(const QString &text) {
    QByteArray out;
    Encoder encoder;
    encoder.add(text, out);
    encoder.finish(out);
    return out;
}

} // namespace platform::cp1252
