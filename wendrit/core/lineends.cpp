/*
 * Turns lone CR and lone LF into CR LF, either over a whole string or over text that arrives in
 * pieces through CrLfStream, whose state carries a trailing CR and the line-start flag from one
 * add call to the next. crLfLineEnds scans first and copies only from the first lone break on, and
 * every stream is closed with finish.
 */
#include "lineends.h"

namespace wendrit {
namespace {

// Where the first lone CR or lone LF is, or -1.
qsizetype firstLoneBreak(const QString &text) {
    const QChar *c = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (c[i] == u'\r') {
            // A CR at the very end, or one followed by anything but LF, is lone; a CR LF pair is
            // stepped over whole.
            if (i + 1 == n || c[i + 1] != u'\n')
                return i;
            ++i;
        } else if (c[i] == u'\n') {
            return i;
        }
    }
    return -1;
}

} // namespace

void CrLfStream::add(QStringView piece, QString &out) {
    const qsizetype n = piece.size();
    const QChar *c = piece.data();
    qsizetype i = 0;
    // A CR held back from the last piece is written now as CR LF, and an LF opening this piece
    // belongs to it and is skipped: "a\r" then "\nb" gives one line end.
    if (crWaiting_ && n > 0) {
        crWaiting_ = false;
        out.append(u"\r\n");
        atLineStart_ = true;
        if (c[0] == u'\n')
            i = 1;
    }
    while (i < n) {
        qsizetype end = i;
        while (end < n && c[end] != u'\r' && c[end] != u'\n')
            ++end;
        if (end > i) {
            out.append(piece.sliced(i, end - i));
            atLineStart_ = false;
        }
        if (end == n)
            break;
        if (c[end] == u'\r' && end + 1 == n) {
            crWaiting_ = true;
            break;
        }
        out.append(u"\r\n");
        atLineStart_ = true;
        i = end + (c[end] == u'\r' && c[end + 1] == u'\n' ? 2 : 1);
    }
}

void CrLfStream::finish(QString &out, bool endLastLine) {
    if (crWaiting_ || (endLastLine && !atLineStart_))
        out.append(u"\r\n");
    crWaiting_ = false;
    atLineStart_ = true;
}

QString crLfLineEnds(QString text) {
    // Most files already have CR LF throughout: they come back without a copy.
    const qsizetype first = firstLoneBreak(text);
    if (first < 0)
        return text;
    QString out;
    // Room for about one added character per 32 plus a final CR LF, so most conversions need no
    // second allocation.
    out.reserve(text.size() + text.size() / 32 + 2);
    out.append(QStringView(text).first(first));
    CrLfStream lineEnds;
    lineEnds.add(QStringView(text).sliced(first), out);
    lineEnds.finish(out, false);
    return out;
}

QString withCrLfLines(QString text) {
    QString out = crLfLineEnds(std::move(text));
    if (!out.isEmpty() && !out.endsWith(u"\r\n"))
        out.append(u"\r\n");
    return out;
}

} // namespace wendrit
