#pragma once

#include "platform/text/textfile.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <functional>

namespace kodrin::dokumentdatei {

// A document file's bytes as the text control takes them, and back. Every byte survives: the
// control keeps CR LF, lone LF and lone CR apart.
QString alsText(const QByteArray &bytes);

// Hands a text over piece by piece, in order, until `take` returns false.
using Stuecke = std::function<void(const std::function<bool(QStringView)> &take)>;
// A text coming in pieces encoded piece by piece into a save's sink: a long text is never copied.
void schreiben(const Stuecke &text, platform::textfile::Sink &ziel);

} // namespace kodrin::dokumentdatei
