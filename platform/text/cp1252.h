#pragma once

#include "platform/text/textfile.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace platform::cp1252 {

// Every byte maps to one character and back; the five undefined bytes map to the C1 controls.
QString decode(const QByteArray &bytes);

// Characters outside the code page become numeric character references ("&#8734;").
QByteArray encode(const QString &text);

// Encodes a text that comes in pieces into the same bytes as encode() of the whole: a surrogate
// pair split between two pieces still becomes one reference.
class Encoder {
public:
    // Appends the piece's bytes to `out`.
    void add(QStringView piece, QByteArray &out);
    // The text has ended: a high surrogate still waiting for its pair becomes a reference alone.
    void finish(QByteArray &out);

private:
    char16_t waiting_ = 0;
};

// Encodes a text that comes in pieces straight into a save's sink.
class SinkWriter {
public:
    explicit SinkWriter(textfile::Sink &sink) : sink_(sink) {}
    // False once the sink failed: the rest need not come.
    bool add(QStringView piece);
    bool finish();

private:
    textfile::Sink &sink_;
    Encoder encoder_;
    QByteArray bytes_;
};

// The code page value of a character, or -1 when the code page cannot hold it.
int byteOf(QChar c);

} // namespace platform::cp1252
