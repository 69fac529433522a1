#include "dokumentdatei.h"

#include "platform/cp1252.h"

namespace kodrin::dokumentdatei {

namespace {
// A private-use character: the control would turn a lone CR into a paragraph end (CR LF).
constexpr QChar loneCr(0xE00D);
} // namespace

QString alsText(const QByteArray &bytes) {
    QString text = platform::cp1252::decode(bytes);
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == u'\r' && (i + 1 == text.size() || text.at(i + 1) != u'\n'))
            text[i] = loneCr;
    return text;
}

QByteArray alsBytes(const QString &text) {
    QString roh = text;
    roh.replace(loneCr, u'\r');
    return platform::cp1252::encode(roh);
}

} // namespace kodrin::dokumentdatei
