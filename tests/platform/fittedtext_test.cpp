#include "platform/text/fittedtext.h"

#include "support/qtgtest.h"
#include "support/surrogates.h"
#include "support/wholeclusters.h"

#include <QStringList>

using platform::fittedToBox;

namespace {

const QString emoji = QString::fromUtf8("\U0001F600");
const QString accented = QString::fromUtf8("e\u0301"); // e and a combining acute

QString times(const QString &piece, int count) {
    return piece.repeated(count);
}

// Words of 45 emoji (90 units, short enough to stay whole) after "ab": the whole text's cuts, 700
// units from its start and 250 from its end, fall inside a pair.
QString emojiPage() {
    QString text = "ab";
    for (int i = 0; i < 12; ++i)
        text += times(emoji, 45) + " ";
    return text;
}

} // namespace

// A box shows an overlong word, a text of many lines and a long text by their start and end;
// every character shown is whole, wherever the cut falls.
TEST(FittedText, KeepsTheBoxSmallAndEveryCharacterWhole) {
    const QString page = emojiPage();
    ASSERT_TRUE(page.at(700).isLowSurrogate());
    ASSERT_TRUE(page.at(page.size() - 250).isLowSurrogate());
    QStringList manyLines, lineSeparated;
    for (int i = 0; i < 26; ++i)
        manyLines << "Zeile " + QString::number(i);
    const QString zalgo = "a" + QString(300, QChar(0x0301));
    const struct {
        const char *name;
        QString text, fitted;
    } cases[] = {
        {"a word of 100 stays", QString(100, u'a'), QString(100, u'a')},
        {"a word of 101 is cut", QString(101, u'b'),
         QString(45, u'b') + u'\u2026' + QString(45, u'b')},
        {"emoji on both cuts of a word", times(emoji, 60),
         times(emoji, 22) + u'\u2026' + times(emoji, 22)},
        {"emoji on the end cut of a word", "x" + times(emoji, 60),
         "x" + times(emoji, 22) + u'\u2026' + times(emoji, 22)},
        {"emoji on the start cut of a word", times(emoji, 60) + "x",
         times(emoji, 22) + u'\u2026' + times(emoji, 22) + "x"},
        {"in a message", "Der Suchtext < " + times(emoji, 60) + " > wurde nicht gefunden.",
         "Der Suchtext < " + times(emoji, 22) + u'\u2026' + times(emoji, 22) +
             " > wurde nicht gefunden."},
        {"combining marks on both cuts", times(accented, 60),
         times(accented, 22) + u'\u2026' + times(accented, 22)},
        {"a letter under hundreds of marks is cut between them", zalgo,
         zalgo.left(45) + u'\u2026' + zalgo.right(45)},
        {"emoji on both cuts of a long text", page,
         page.left(699) + QString(" \u2026 ") + page.mid(page.size() - 249)},
        {"a text of 1000 stays", times("abcdefghi ", 100), times("abcdefghi ", 100)},
        {"a text of 1001 is cut", times("abcdefghi ", 100) + "z",
         times("abcdefghi ", 70) + QString(" \u2026 ") +
             (times("abcdefghi ", 100) + "z").right(250)},
        {"25 lines stay", manyLines.mid(0, 25).join("\r\n"), manyLines.mid(0, 25).join("\r\n")},
        {"26 lines are cut", manyLines.join("\r\n"),
         (manyLines.mid(0, 15) + QStringList{"\u2026"} + manyLines.mid(17)).join("\n")},
        {"line separators count as line breaks", manyLines.join(QChar(0x2028)),
         (manyLines.mid(0, 15) + QStringList{"\u2026"} + manyLines.mid(17)).join("\n")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString fitted = fittedToBox(c.text);
        EXPECT_EQ(fitted, c.fitted);
        EXPECT_EQ(testing_support::loneSurrogate(fitted), -1);
        EXPECT_EQ(fittedToBox(fitted), fitted) << "fitted twice";
    }
}

// A shortened text keeps every grapheme cluster whole at both cuts, by the whole text's boundaries:
// no half of a flag before or after the gap, and no flag made of two halves.
TEST(FittedText, CutsOnlyBetweenGraphemeClusters) {
    for (const auto &c : testing_support::clusterTexts()) {
        SCOPED_TRACE(c.name);
        const QString fitted = fittedToBox(c.text);
        EXPECT_NE(fitted, c.text) << "not shortened";
        EXPECT_TRUE(testing_support::showsWholeClusters(c.text, fitted));
        EXPECT_EQ(fittedToBox(fitted), fitted) << "fitted twice";
    }
}
