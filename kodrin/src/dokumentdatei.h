#pragma once

#include <QByteArray>
#include <QString>

namespace kodrin::dokumentdatei {

// A document file's bytes as the text control takes them, and back. Every byte survives: the
// control keeps CR LF, lone LF and lone CR apart.
QString alsText(const QByteArray &bytes);
QByteArray alsBytes(const QString &text);

} // namespace kodrin::dokumentdatei
