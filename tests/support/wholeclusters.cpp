/*
 * Supplies long texts that tempt a box to split grapheme clusters, and checks a box's shortened
 * display against its original. Both texts are cut into clusters by the same splitter, with every
 * line-break cluster folded into one newline. The shown clusters are parted at each gap into runs,
 * which must occur in the original in order, the first at its start and the last at its end. A
 * failure spells the clusters near the mismatch as code points.
 */
#include "support/wholeclusters.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <string>

namespace testing_support {

namespace {

// loneD put before flags pairs its indicator with the first flag's first half, so every later pair
// straddles two flags and one indicator is left alone at the end.
const QString germany = QString::fromUtf8("\U0001F1E9\U0001F1EA");
const QString loneD = QString::fromUtf8("\U0001F1E9");
const QString thumb = QString::fromUtf8("\U0001F44D\U0001F3FD");
const QString family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467");
const QString accented = QString::fromUtf8("e\u0301");
const QString hangul = QString::fromUtf8("\u1100\u1161\u11A8"); // three jamo, one syllable
const QString gap = QStringLiteral("\u2026");

QStringList clusters(const QString &text) {
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    for (qsizetype to = finder.toNextBoundary(); to != -1; to = finder.toNextBoundary()) {
        QString cluster = text.mid(from, to - from);
        // CR LF, CR, U+2028 and U+2029 all become one newline cluster, so a line break counts as
        // one cluster whatever form the box shows it in.
        if (cluster == u"\r\n" || cluster == u"\r" || cluster == u"\u2028" || cluster == u"\u2029")
            cluster = QStringLiteral("\n");
        out << cluster;
        from = to;
    }
    return out;
}

// The code points, readable where a terminal draws a lone regional indicator as a flag or not at
// all.
std::string spelled(const QStringList &cluster) {
    std::string out;
    for (const QString &c : cluster) {
        out += '[';
        for (char32_t u : c.toUcs4())
            out += (u < 0x80 && u >= 0x20 ? std::string(1, char(u))
                                          : "U+" + QString::number(u, 16).toUpper().toStdString()) +
                   ' ';
        out.back() = ']';
    }
    return out;
}

// An offset below zero or a run reaching past the end is no match, so callers may pass any offset;
// an empty run matches anywhere up to the end.
bool runAt(const QStringList &whole, const QStringList &run, qsizetype at) {
    if (at < 0 || at + run.size() > whole.size())
        return false;
    for (qsizetype i = 0; i < run.size(); ++i)
        if (whole.at(at + i) != run.at(i))
            return false;
    return true;
}

} // namespace

std::vector<ClusterText> clusterTexts() {
    QStringList lines;
    for (int i = 0; i < 30; ++i)
        lines << "Zeile " + QString::number(i) + " " + germany.repeated(i % 4 + 1);
    // The first and the last line stay and are cut themselves.
    lines.first() += " " + loneD + germany.repeated(30);
    lines.last() += " " + loneD + germany.repeated(30);
    // The 30 lines are joined by U+2028, and the first separator at or after the middle becomes
    // U+2029, so both kinds of break occur.
    QString lineText = lines.join(QChar(0x2028));
    lineText[lineText.indexOf(QChar(0x2028), lineText.size() / 2)] = QChar(0x2029);
    QString shortWords = "ab", oddWords = "a";
    for (int i = 0; i < 15; ++i) {
        shortWords += germany.repeated(20) + " ";
        oddWords += loneD + germany.repeated(19) + " ";
    }
    return {
        {"60 flags", germany.repeated(60)},
        {"a letter and 60 flags", "a" + germany.repeated(60)},
        {"a lone regional indicator and 60 flags", loneD + germany.repeated(60)},
        {"60 flags and a lone regional indicator", germany.repeated(60) + loneD},
        {"two letters, a lone regional indicator and 60 flags",
         "ab" + loneD + germany.repeated(60)},
        {"emoji with a skin tone", thumb.repeated(40)},
        {"families joined by ZWJ", "a" + family.repeated(20)},
        {"e with a combining acute", "a" + accented.repeated(60)},
        {"Hangul syllables of jamo", "a" + hangul.repeated(40)},
        {"plain ASCII", QString(150, u'x')},
        {"lines parted by U+2028 and U+2029, each ending in flags", lineText},
        {"a long text of short words of flags", shortWords},
        {"a long text of words of flags behind a lone indicator", oddWords},
    };
}

testing::AssertionResult showsWholeClusters(const QString &original, const QString &shown) {
    const QStringList whole = clusters(original);
    // The runs of clusters between the gaps, without the blank or line break that frames a gap.
    std::vector<QStringList> runs(1);
    // runs starts with one empty run and each gap opens another, so n gaps give n+1 runs; an empty
    // run means two gaps side by side, or a gap at the very start or end.
    for (const QString &cluster : clusters(shown)) {
        if (cluster != gap) {
            runs.back() << cluster;
            continue;
        }
        // Only one framing blank or newline is dropped on each side of a gap; a second one stays
        // and is compared as a cluster.
        if (!runs.back().isEmpty() && (runs.back().last() == u" " || runs.back().last() == u"\n"))
            runs.back().removeLast();
        runs.emplace_back();
    }
    for (std::size_t i = 1; i < runs.size(); ++i)
        if (!runs[i].isEmpty() && (runs[i].first() == u" " || runs[i].first() == u"\n"))
            runs[i].removeFirst();

    // Where the piece and the original part, a few clusters either side.
    const auto failure = [&](std::size_t i, qsizetype at, const char *what) {
        const QStringList &run = runs[i];
        qsizetype k = 0;
        // k counts the run's clusters that match from at; the report starts three before the first
        // mismatch, so a mismatch at 5 shows run clusters 2 to 7.
        while (k < run.size() && at + k < whole.size() && run.at(k) == whole.at(at + k))
            ++k;
        const qsizetype from = std::max<qsizetype>(0, k - 3);
        return testing::AssertionFailure()
               << "piece " << i + 1 << " of " << runs.size() << " " << what << "; from its cluster "
               << from << ":\n  shown:    " << spelled(run.mid(from, 6))
               << "\n  original: " << spelled(whole.mid(at + from, 6));
    };
    // next is the original's index just past the previous run, so the pieces can neither overlap
    // nor go backwards.
    qsizetype next = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const QStringList &run = runs[i];
        if (runs.size() == 1 && run != whole)
            return failure(i, 0, "differs from the original, which has no gap");
        if (runs.size() > 1 && run.isEmpty())
            return failure(i, next, "is empty");
        if (i == 0 && !runAt(whole, run, 0))
            return failure(i, 0, "is not the start of the original, cluster by cluster");
        qsizetype at = next;
        if (i + 1 == runs.size()) {
            // The last run is anchored at the end: with 60 original clusters and a run of 10 it
            // must sit at 50, and a later next pushes it past the end so runAt fails.
            at = std::max(next, whole.size() - run.size());
            if (!runAt(whole, run, at))
                return failure(i, at, "is not the end of the original, cluster by cluster");
        } else if (i > 0) {
            // A middle run takes the first match at or after next, which leaves the most room for
            // the pieces after it.
            while (at + run.size() <= whole.size() && !runAt(whole, run, at))
                ++at;
            if (at + run.size() > whole.size())
                return failure(i, next,
                               "is no run of the original's clusters after the last piece");
        }
        next = at + run.size();
    }
    return testing::AssertionSuccess();
}

} // namespace testing_support
