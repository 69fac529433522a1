#include "lineends.h"

namespace wendrit {
namespace {

// Where the first lone CR or lone LF is, or -1.
qsizetype firstLoneBreak(const QString &text) {
    const QChar *c = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (c[i] == u'\r') {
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

QString crLfLineEnds(QString text) {
    // Most files already have CR LF throughout: they come back without a copy.
    const qsizetype first = firstLoneBreak(text);
    if (first < 0)
        return text;
    QString out;
    out.reserve(text.size() + text.size() / 32 + 2);
    out.append(QStringView(text).first(first));
    for (qsizetype i = first; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out.append(u"\r\n");
        } else if (c == u'\n') {
            out.append(u"\r\n");
        } else {
            out.append(c);
        }
    }
    return out;
}

QString withCrLfLines(QString text) {
    QString out = crLfLineEnds(std::move(text));
    if (!out.isEmpty() && !out.endsWith(u"\r\n"))
        out.append(u"\r\n");
    return out;
}

} // namespace wendrit
