#include "platform/text/fittedtext.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace platform {

namespace {

// How far either side of a cut is looked at for the end of a character and its marks; the text
// itself may be a whole page.
constexpr qsizetype lookAround = 32;

// The nearest place at or before `at` (at or after it, `forward`) that cuts no character. A letter
// under more marks than the look-around holds is cut between its marks, never inside a pair.
qsizetype wholeCut(const QString &text, qsizetype at, bool forward) {
    const qsizetype from = std::max<qsizetype>(0, at - lookAround);
    const qsizetype to = std::min(text.size(), at + lookAround);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + from, to - from);
    finder.setPosition(at - from);
    if (finder.isAtBoundary())
        return at;
    const qsizetype found = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
    // The window's own ends count as boundaries to the finder, not to the text.
    const bool inside = found > 0 && found < to - from;
    if (inside || (found == 0 && from == 0) || (found == to - from && to == text.size()))
        return from + found;
    if (at > 0 && at < text.size() && text.at(at).isLowSurrogate() &&
        text.at(at - 1).isHighSurrogate())
        return forward ? at + 1 : at - 1;
    return at;
}

QString keepEnds(const QString &text, qsizetype head, qsizetype tail, const QString &gap) {
    const qsizetype headEnd = wholeCut(text, head, false);
    const qsizetype tailStart = wholeCut(text, text.size() - tail, true);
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
