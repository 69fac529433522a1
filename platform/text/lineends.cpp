/*
 * Turns every line end of a text into CR LF, either for a whole text or for one that arrives in
 * pieces through CrLfStream. crlfEverywhere reuses CrLfStream with a single add and a finish,
 * after a quick check that can return the text without copying it. crlfLines follows other rules:
 * a lone LF stays inside its line.
 */
#include "platform/text/lineends.h"

namespace platform {
namespace {

// Whether every CR of the text is followed by an LF and every LF follows a CR, the text's ends
// included. Looked at without a branch per character: most pieces hold only CR LF.
bool onlyCrLf(QStringView text) {
    const char16_t *c = text.utf16();
    const qsizetype n = text.size();
    if (n == 0)
        return true;
    // A leading LF or a trailing CR has no partner in the text, so either one is lone.
    unsigned lone = unsigned(c[0] == u'\n') | unsigned(c[n - 1] == u'\r');
    for (qsizetype k = 0; k + 1 < n; ++k)
        lone |= unsigned(c[k] == u'\r') ^ unsigned(c[k + 1] == u'\n');
    return lone == 0;
}

} // namespace

void CrLfStream::add(QStringView piece, QString &out) {
    const qsizetype n = piece.size();
    const QChar *c = piece.data();
    qsizetype i = 0;
    // The CR held back from the last piece ends its line now, and an LF opening this piece belongs
    // to it.
    if (crWaiting_ && n > 0) {
        crWaiting_ = false;
        out.append(u"\r\n");
        atLineStart_ = true;
        if (c[0] == u'\n')
            i = 1;
    }
    if (i < n && onlyCrLf(piece.sliced(i))) {
        out.append(piece.sliced(i));
        atLineStart_ = c[n - 1] == u'\n';
        return;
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
        // A CR that ends the piece waits, since its LF may open the next piece.
        if (c[end] == u'\r' && end + 1 == n) {
            crWaiting_ = true;
            break;
        }
        out.append(u"\r\n");
        atLineStart_ = true;
        // This index is safe because a CR in the last place was handled just above.
        i = end + (c[end] == u'\r' && c[end + 1] == u'\n' ? 2 : 1);
    }
}

void CrLfStream::finish(QString &out, bool endLastLine) {
    if (crWaiting_ || (endLastLine && !atLineStart_))
        out.append(u"\r\n");
    crWaiting_ = false;
    atLineStart_ = true;
}

QString crlfEverywhere(const QString &text) {
    // Most files already have CR LF throughout: they come back without a copy.
    if (onlyCrLf(text))
        return text;
    QString out;
    out.reserve(text.size() + text.size() / 32 + 2);
    CrLfStream lineEnds;
    lineEnds.add(text, out);
    lineEnds.finish(out, false);
    return out;
}

QString crlfEverywhereLastLineEnded(const QString &text) {
    QString out = crlfEverywhere(text);
    if (!out.isEmpty() && !out.endsWith(u"\r\n"))
        out.append(u"\r\n");
    return out;
}

// For "a\nb\r" the result is "a\nb\r\n", and an empty text stays empty.
QString crlfLines(const QString &raw) {
    QString text;
    text.reserve(raw.size() + raw.size() / 32 + 2);
    qsizetype start = 0;
    const qsizetype n = raw.size();
    while (start < n) {
        const qsizetype cr = raw.indexOf(u'\r', start);
        if (cr < 0) {
            text.append(QStringView(raw).mid(start));
            text.append(u"\r\n");
            break;
        }
        text.append(QStringView(raw).mid(start, cr - start));
        text.append(u"\r\n");
        start = cr + 1;
        if (start < n && raw.at(start) == u'\n')
            ++start;
    }
    return text;
}

} // namespace platform
