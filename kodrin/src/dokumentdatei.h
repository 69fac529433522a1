#pragma once

#include <QByteArray>
#include <QString>

namespace kodrin::dokumentdatei {

// A document file's bytes as the text control holds them, and back, so that every byte survives:
// the control keeps CR LF and lone LF apart, a lone CR it holds as a stand-in character.
QString alsText(const QByteArray &bytes);
QByteArray alsBytes(const QString &text);

} // namespace kodrin::dokumentdatei
