/*
 * Checks findForward and findBackward, which return 1-based positions and 0 when nothing is found,
 * with cases for case-blind and exact matching, overlapping matches, a backward start past the
 * end, umlauts and empty or too long searches.
 */
#include "support/qtgtest.h"

#include "textsearch.h"

using namespace wendrit;

// In "Haus haus HAUS" the matches start at 1, 6 and 11; a forward search from 2 skips the first
// and finds 6, and an exact-case search finds only 6.
TEST(TextSearch, ForwardAndBackwardFindOverlappingMatches) {
    const QString haus = QStringLiteral("Haus haus HAUS");
    const QString h = QStringLiteral("haus");
    // Each search runs as the array is built; the loop only compares the results.
    const struct {
        const char *name;
        int found;
        int expected;
    } cases[] = {
        {"case blind from 1", findForward(haus, h, 1, false), 1},
        {"case blind from 2", findForward(haus, h, 2, false), 6},
        {"case blind from 7", findForward(haus, h, 7, false), 11},
        {"none after the last", findForward(haus, h, 12, false), 0},
        {"exact case", findForward(haus, h, 1, true), 6},
        {"backward from 5", findBackward(haus, h, 5, false), 1},
        {"backward from 0", findBackward(haus, h, 0, false), 0},
        {"overlapping forward 1",
         findForward(QStringLiteral("aaaa"), QStringLiteral("aa"), 1, true), 1},
        {"overlapping forward 2",
         findForward(QStringLiteral("aaaa"), QStringLiteral("aa"), 2, true), 2},
        {"overlapping forward 3",
         findForward(QStringLiteral("aaaa"), QStringLiteral("aa"), 3, true), 3},
        {"overlapping forward 4",
         findForward(QStringLiteral("aaaa"), QStringLiteral("aa"), 4, true), 0},
        {"backward clamps to the last fit",
         findBackward(QStringLiteral("aaaa"), QStringLiteral("aa"), 9, true), 3},
        {"umlauts keep their case",
         findForward(QStringLiteral("Öl öl"), QStringLiteral("öl"), 1, false), 4},
        {"empty text, empty search", findForward(QString(), QString(), 1, false), 1},
        {"search longer than text",
         findForward(QStringLiteral("ab"), QStringLiteral("abc"), 1, false), 0},
    };
    // Case-blind matching leaves umlauts alone, so "öl" in "Öl öl" is found at 4 only, and an
    // empty search in an empty text still yields 1.
    for (const auto &c : cases)
        EXPECT_EQ(c.found, c.expected) << c.name;
}
