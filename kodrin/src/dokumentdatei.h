#pragma once

#include "platform/textfile.h"

#include <QByteArray>
#include <QString>

namespace platform {
class PlainEdit;
}

namespace kodrin::dokumentdatei {

// A document file's bytes as the text control takes them, and back. Every byte survives: the
// control keeps CR LF, lone LF and lone CR apart.
QString alsText(const QByteArray &bytes);
// The control's text encoded piece by piece into a save's sink: a long text is never copied.
void schreiben(const platform::PlainEdit &text, platform::textfile::Sink &ziel);

} // namespace kodrin::dokumentdatei
