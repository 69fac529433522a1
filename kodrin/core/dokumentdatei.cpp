/*
 * Decodes a document's bytes as CP1252 for the editor, and encodes a text handed over in pieces
 * into a save's sink, calling finish once the last piece has been taken.
 */
#include "dokumentdatei.h"

#include "platform/text/cp1252.h"

namespace kodrin::dokumentdatei {

QString alsText(const QByteArray &bytes) {
    return platform::cp1252::decode(bytes);
}

void schreiben(const Stuecke &text, platform::textfile::Sink &ziel) {
    platform::cp1252::SinkWriter schreiber(ziel);
    text([&](QStringView stueck) { return schreiber.add(stueck); });
    schreiber.finish();
}

} // namespace kodrin::dokumentdatei
