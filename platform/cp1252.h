#pragma once

#include <QByteArray>
#include <QString>

namespace platform::cp1252 {

// Every byte maps to one character and back; the five undefined bytes map to the C1 controls.
QString decode(const QByteArray &bytes);

// Characters outside the code page become numeric character references ("&#8734;").
QByteArray encode(const QString &text);

// The code page value of a character, or -1 when the code page cannot hold it.
int byteOf(QChar c);

} // namespace platform::cp1252
