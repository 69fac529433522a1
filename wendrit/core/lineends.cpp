#include "lineends.h"

namespace wendrit {

QString crLfLineEnds(const QString &text) {
    QString out;
    out.reserve(text.size() + text.size() / 32 + 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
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

QString withCrLfLines(const QString &text) {
    QString out = crLfLineEnds(text);
    if (!out.isEmpty() && !out.endsWith(u"\r\n"))
        out.append(u"\r\n");
    return out;
}

} // namespace wendrit
