#include "platform/text/fittedtext.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <cstdlib>

namespace platform {

namespace {

// A grapheme cluster longer than this (a letter under hundreds of marks) is cut between its
// code points rather than dropped whole.
constexpr qsizetype longestCluster = 32;

// The nearest place at or before `at` (at or after it, `forward`) where the finder, which sees the
// whole text, puts a grapheme boundary: whether two regional indicators make a flag depends on how
// many stand before them, so a finder over a piece of the text may pair them otherwise.
qsizetype wholeCut(QTextBoundaryFinder &finder, const QString &text, qsizetype at, bool forward) {
    finder.setPosition(at);
    if (finder.isAtBoundary())
        return at;
    const qsizetype found = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
    if (found >= 0 && std::abs(found - at) <= longestCluster)
        return found;
    if (text.at(at).isLowSurrogate() && text.at(at - 1).isHighSurrogate())
        return forward ? at + 1 : at - 1;
    return at;
}

QString keepEnds(const QString &text, qsizetype head, qsizetype tail, const QString &gap) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype headEnd = wholeCut(finder, text, head, false);
    const qsizetype tailStart = wholeCut(finder, text, text.size() - tail, true);
    return text.left(headEnd) + gap + text.mid(tailStart);
}

} // namespace

QString fittedToBox(const QString &text) {
    constexpr qsizetype longestWord = 100, mostLines = 25, mostCharacters = 1000;
    // A label breaks its lines at the Unicode line and paragraph separators too.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
    QStringList lines = text.split(lineBreak);
    bool shortened = false;
    if (lines.size() > mostLines) {
        lines =
            lines.mid(0, 15) + QStringList{QStringLiteral("\u2026")} + lines.mid(lines.size() - 9);
        shortened = true;
    }
    for (QString &line : lines) {
        QStringList words = line.split(u' ');
        for (QString &word : words)
            if (word.size() > longestWord) {
                word = keepEnds(word, 45, 45, QStringLiteral("\u2026"));
                shortened = true;
            }
        line = words.join(u' ');
    }
    QString fitted = shortened ? lines.join(u'\n') : text;
    if (fitted.size() > mostCharacters)
        fitted = keepEnds(fitted, 700, 250, QStringLiteral(" \u2026 "));
    return fitted;
}

} // namespace platform
