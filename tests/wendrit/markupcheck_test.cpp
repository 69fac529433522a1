/*
 * Checks the markup checker's findings on short texts by comparing their formatted lines with
 * texts built by local helpers, one per kind of finding. Positions count from 1, and CR LF counts
 * as two characters. A second test covers the summary line and reading a position back out of a
 * finding's text.
 */
#include "support/qtgtest.h"

#include "markupcheck.h"

using namespace wendrit;

namespace {

// Each helper puts the same position into the message twice through one %1.
QString notClosed(int s) {
    return QStringLiteral("POS %1 : HTML-Befehl bei Pos. %1 wurde noch nicht geschlossen").arg(s);
}
QString quote(int p) {
    return QStringLiteral("POS %1 : Ein Anführungszeichen (\") in diesem HTML-Befehl wurde nicht "
                          "richtig gesetzt")
        .arg(p);
}
QString outside(int p) {
    return QStringLiteral(
               "POS %1 : Anführungszeichen bei Position %1 muss in HTML-Code umgewandelt werden")
        .arg(p);
}
QString stray(int p) {
    return QStringLiteral(
               "POS %1 : Keine Einleitung \"<\" zu Endklammer \">\" bei Position %1 gefunden")
        .arg(p);
}

// Turning findings into their text lines lets a whole list be compared at once, in its order.
QStringList lines(const std::vector<MarkupFinding> &findings) {
    QStringList out;
    for (const MarkupFinding &finding : findings)
        out << findingText(finding);
    return out;
}

} // namespace

// In "a > b" the '>' sits at index 2 and is reported as 3. In "<a t=\">\">" the '>' at 7 ends the
// tag while a quote is still open, which gives a quote finding at the tag's start, an outside
// quote at 8 and a stray bracket at 9.
TEST(MarkupCheck, TableOfCases) {
    const struct {
        const char *name;
        QString text;
        QStringList findings;
    } cases[] = {
        {"empty", QString(), {}},
        {"balanced", QStringLiteral("<b>fett</b>"), {}},
        {"stray bracket", QStringLiteral("a > b"), {stray(3)}},
        {"value lacks its closing quote", QStringLiteral("<a href=\"x>"), {quote(1)}},
        {"second tag opens the first", QStringLiteral("<b <i>"), {notClosed(1)}},
        {"never closed", QStringLiteral("<b"), {notClosed(1)}},
        {"quotes in plain text", QStringLiteral("Er sagte \"ja\""), {outside(10), outside(13)}},
        {"open quote when the next tag starts",
         QStringLiteral("<a \"x<b>"),
         {notClosed(1), quote(6)}},
        {"bracket inside a quoted value ends the tag",
         QStringLiteral("<a t=\">\">"),
         {quote(1), outside(8), stray(9)}},
        {"CR LF counts two", QStringLiteral("<p>\r\n\r\na > b"), {stray(10)}},
        {"three problems", QStringLiteral("> \" <x"), {stray(1), outside(3), notClosed(5)}},
        {"two digit position", QStringLiteral("0123456789>"), {stray(11)}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lines(checkMarkup(c.text)), c.findings) << c.name;
}

// findingPosition takes the number after "POS". A line with no digits there, or an empty line,
// gives no position.
TEST(MarkupCheck, SummaryAndPositionOfAFinding) {
    EXPECT_EQ(markupCheckSummary(0), QStringLiteral("Es wurden keine Fehler gefunden..."));
    EXPECT_EQ(markupCheckSummary(3), QStringLiteral("Es wurden 3 Fehler gefunden !"));
    EXPECT_EQ(findingPosition(stray(12)), 12);
    EXPECT_EQ(findingPosition(notClosed(305)), 305);
    EXPECT_EQ(findingPosition(QStringLiteral("POS : 12")), std::nullopt);
    EXPECT_EQ(findingPosition(QString()), std::nullopt);
}
