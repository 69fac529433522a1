/*
 * Tests crlfEverywhere, crlfEverywhereLastLineEnded and the incremental CrLfStream against one
 * shared table. Every lone CR, lone LF or CR LF pair becomes CR LF; the second form also ends an
 * unterminated last line. The stream must give the same output as the whole-text functions
 * wherever the input is split.
 */
#include "platform/text/lineends.h"

#include "support/qtgtest.h"

namespace {

struct Case {
    // Fields: the case name, the input, the expected output with every end made CR LF, and the
    // expected output when the last line is also ended.
    const char *name, *raw, *everywhere, *lastLineEnded;
};

// "LF CR" counts as two ends, not one pair; "CR CR LF" is a lone CR followed by a pair; an empty
// text stays empty even when the last line is to be ended.
const Case cases[] = {
    {"empty", "", "", ""},
    {"lone CR", "a\rb", "a\r\nb", "a\r\nb\r\n"},
    {"lone LF", "a\nb", "a\r\nb", "a\r\nb\r\n"},
    {"CR LF", "a\r\nb", "a\r\nb", "a\r\nb\r\n"},
    {"LF CR", "a\n\rb", "a\r\n\r\nb", "a\r\n\r\nb\r\n"},
    {"CR at the end", "a\r", "a\r\n", "a\r\n"},
    {"LF at the start", "\na", "\r\na", "\r\na\r\n"},
    {"CR CR LF", "\r\r\n", "\r\n\r\n", "\r\n\r\n"},
    {"only ends", "\n\n\r\r", "\r\n\r\n\r\n\r\n", "\r\n\r\n\r\n\r\n"},
};

} // namespace

TEST(LineEnds, EveryLoneCrAndLfBecomesCrLf) {
    for (const Case &c : cases) {
        EXPECT_EQ(platform::crlfEverywhere(c.raw), QString(c.everywhere)) << c.name;
        EXPECT_EQ(platform::crlfEverywhereLastLineEnded(c.raw), QString(c.lastLineEnded)) << c.name;
    }
}

TEST(LineEnds, LongTextWithEveryKindOfEnd) {
    QString raw, expected;
    // 20,000 lines cycle through four endings; "\n\r" expands to two CR LFs. The second call
    // checks that normalised text maps to itself.
    for (int i = 0; i < 20000; ++i) {
        const char *const ends[] = {"\r\n", "\r", "\n", "\n\r"};
        const char *const crlf[] = {"\r\n", "\r\n", "\r\n", "\r\n\r\n"};
        raw += QStringLiteral("line %1").arg(i) + ends[i % 4];
        expected += QStringLiteral("line %1").arg(i) + crlf[i % 4];
    }
    EXPECT_EQ(platform::crlfEverywhere(raw), expected);
    const QString already = expected;
    EXPECT_EQ(platform::crlfEverywhere(already), expected);
}

TEST(LineEnds, PiecesGiveTheSameAsTheWholeAtEverySplit) {
    for (const Case &c : cases) {
        const QString raw = QString::fromLatin1(c.raw);
        // Splits at every position, including between CR and LF, so the stream must hold back a
        // trailing CR until the next piece shows whether an LF follows. finish then emits what is
        // held and, if asked, ends the last line.
        for (qsizetype split = 0; split <= raw.size(); ++split) {
            for (const bool endLastLine : {false, true}) {
                platform::CrLfStream stream;
                QString out;
                stream.add(QStringView(raw).left(split), out);
                stream.add(QStringView(raw).mid(split), out);
                stream.finish(out, endLastLine);
                EXPECT_EQ(out, QString(endLastLine ? c.lastLineEnded : c.everywhere))
                    << c.name << " split at " << split;
            }
        }
    }
}
