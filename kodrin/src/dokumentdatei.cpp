/*
 * Converts a document file's bytes to text and back through the cp1252 code page.
 */
#include "dokumentdatei.h"

#include "platform/cp1252.h"

namespace kodrin::dokumentdatei {

QString alsText(const QByteArray &bytes) {
    return platform::cp1252::decode(bytes);
}

QByteArray alsBytes(const QString &text) {
    return platform::cp1252::encode(text);
}

} // namespace kodrin::dokumentdatei
