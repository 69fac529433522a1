/*
 * Converts line breaks to CR LF in two ways. crlfEverywhere treats CR, LF and CR LF alike.
 * crlfLines ends lines only at CR or CR LF and appends CR LF after every line, including the last
 * one.
 */
#include "platform/lineends.h"

namespace platform {

QString crlfEverywhere(const QString &text) {
    QString out;
    out.reserve(text.size() + text.size() / 32);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The CR of a CR LF pair skips its LF, so the pair gives one CR LF and not two.
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        if (c == u'\r' || c == u'\n')
            out.append(QStringLiteral("\r\n"));
        else
            out.append(c);
    }
    return out;
}

QString crlfLines(const QString &raw) {
    QString text;
    text.reserve(raw.size() + raw.size() / 32 + 2);
    qsizetype start = 0;
    const qsizetype n = raw.size();
    // An empty input never enters the loop and gives an empty result, not a lone CR LF.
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
        // Example: "a\r\nb\nc" gives "a\r\n" and then "b\nc\r\n", because the lone LF stays inside
        // the second line.
        if (start < n && raw.at(start) == u'\n')
            ++start;
    }
    return text;
}

} // namespace platform
