/*
 * Tests the cp1252 conversion between bytes and QString. It checks that all 256 bytes survive
 * decoding and re-encoding, and that characters outside the code page become decimal references
 * `&#N;` of their full code point. It also checks that the streaming `Encoder`, fed pieces through
 * `add` and closed with `finish`, produces exactly what `encode` produces for the whole text,
 * wherever the text is cut.
 */
#include "platform/text/cp1252.h"

#include "support/qtgtest.h"

#include <vector>

using namespace platform;

TEST(Cp1252, EveryByteSurvivesDecodeAndEncode) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // This holds only if decoding is one-to-one over all 256 bytes and encoding is its inverse.
    EXPECT_EQ(cp1252::encode(cp1252::decode(all)), all);
}

TEST(Cp1252, DecodesTheHighRangeAsWindowsDoes) {
    const struct {
        unsigned char byte;
        char16_t expected;
    } cases[] = {{0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160}, {0x9F, 0x0178},
                 {0xA0, 0x00A0}, {0xE4, 0x00E4}, {0x9D, 0x009D}};
    for (const auto &c : cases) {
        QString s = cp1252::decode(QByteArray(1, char(c.byte)));
        ASSERT_EQ(s.size(), 1);
        EXPECT_EQ(s.at(0).unicode(), c.expected) << int(c.byte);
    }
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeReferences) {
    // The infinity sign is code point 8734. The emoji is a surrogate pair and becomes one
    // reference to its code point, 128512, not two.
    EXPECT_EQ(cp1252::encode(QString::fromUtf8("a∞b")), QByteArray("a&#8734;b"));
    EXPECT_EQ(cp1252::encode(QString::fromUtf8("😀")), QByteArray("&#128512;"));
    EXPECT_EQ(cp1252::encode(QString::fromUtf8("€")), QByteArray("\x80"));
}

namespace {
// The text in pieces cut at the given places.
QByteArray encodedInPieces(const QString &text, const std::vector<qsizetype> &cuts) {
    QByteArray out;
    cp1252::Encoder encoder;
    qsizetype from = 0;
    for (qsizetype cut : cuts) {
        // Each piece runs from the previous cut to this one, so the cuts must be ascending and no
        // larger than the text's length.
        encoder.add(QStringView(text).sliced(from, cut - from), out);
        from = cut;
    }
    encoder.add(QStringView(text).sliced(from), out);
    // Writes whatever the encoder still holds. A high surrogate ending the text is emitted only
    // here, as its own reference.
    encoder.finish(out);
    return out;
}
} // namespace

// However a text is cut, its pieces encode as the whole does: a surrogate pair cut in two is
// still one reference, a lone surrogate at a cut or at the end still a reference of its own.
TEST(Cp1252, PiecesEncodeAsTheWholeText) {
    // Together these two code units form the pair for 128512. Alone they are referenced as 55357
    // and 56832.
    const QChar high(0xD83D), low(0xDE00);
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QString(), QByteArray()},
        {QString::fromUtf8("Größe 5 µm² € ‰"), "Gr\xF6\xDF"
                                               "e 5 \xB5m\xB2 \x80 \x89"},
        {QString::fromUtf8("a∞b😀c"), "a&#8734;b&#128512;c"},
        {QString::fromUtf8("😀😀"), "&#128512;&#128512;"},
        {QString("x") + high, "x&#55357;"},
        {high + QString("a") + low + "b", "&#55357;a&#56832;b"},
        {QString(low) + high + high + low, "&#56832;&#55357;&#128512;"},
        {QString::fromUtf8("\r\n\u0081\u009D\u00A0ÿ"), "\r\n\x81\x9D\xA0\xFF"},
    };
    for (const auto &c : cases) {
        const QString &text = c.text;
        SCOPED_TRACE(c.bytes.toStdString());
        EXPECT_EQ(cp1252::encode(text), c.bytes);
        // Every cut from 0 to the full size is tried, including empty first or last pieces and a
        // cut between the two halves of a pair.
        for (qsizetype cut = 0; cut <= text.size(); ++cut)
            EXPECT_EQ(encodedInPieces(text, {cut}), c.bytes) << cut;
        std::vector<qsizetype> everyCharacter;
        for (qsizetype cut = 0; cut <= text.size(); ++cut)
            everyCharacter.push_back(cut); // empty pieces too
        EXPECT_EQ(encodedInPieces(text, everyCharacter), c.bytes);
    }
}

// Long runs: plain text is copied in whole runs, every other character still converted alone.
TEST(Cp1252, LongTextsEncodeCharacterByCharacter) {
    QString text;
    // Every code unit below 0x180, including NUL and control characters, mixes characters that
    // `byteOf` maps to a byte with ones it does not.
    for (char16_t c = 0; c < 0x180; ++c)
        text += QChar(c);
    text += QString(100, u'x') + QString::fromUtf8("∞ ‰ 😀") + QString(40, u'y');
    text = text.repeated(3);
    QByteArray expected;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A negative result means the character has no byte, so the expected output uses a
        // reference instead.
        const int byte = cp1252::byteOf(text.at(i));
        if (byte >= 0) {
            expected += char(byte);
        } else if (text.at(i).isHighSurrogate()) {
            // Each high surrogate here comes from the emoji, so `i + 1` is always its low half
            // within the text.
            expected +=
                "&#" + QByteArray::number(QChar::surrogateToUcs4(text.at(i), text.at(i + 1))) + ';';
            ++i;
        } else {
            expected += "&#" + QByteArray::number(text.at(i).unicode()) + ';';
        }
    }
    EXPECT_EQ(cp1252::encode(text), expected);
    // The text is (384 + 100 + 6 + 40) × 3 = 1590 code units long, so a step of 1000 cuts it only
    // once.
    for (qsizetype step : {7, 31, 32, 33, 1000}) {
        std::vector<qsizetype> cuts;
        for (qsizetype cut = step; cut < text.size(); cut += step)
            cuts.push_back(cut);
        EXPECT_EQ(encodedInPieces(text, cuts), expected) << step;
    }
}
