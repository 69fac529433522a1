#pragma once

#include <QString>
#include <QStringList>

namespace quorrel {

// The two page skeletons of "&Neu", line by line.
const QStringList &htmlDokumentVorlage();
const QStringList &frameIndexVorlage();

// What Quick Page builds its page from; the colours start as the command sets them.
struct QuickWerte {
    QString titel;
    QString hintergrund;
    QString autor;
    QString email;
    QString text; // may hold line breaks
    QString stichworte;
    QString inhalt;
    QString bgColor = QStringLiteral("#FFFFFF");
    QString linkColor = QStringLiteral("#0000FF");
    QString aLinkColor = QStringLiteral("#FF0000");
    QString vLinkColor = QStringLiteral("#800080");
};

// The lines of the Quick Page, values as typed: nothing trimmed, quoted or encoded.
QStringList quickPageZeilen(const QuickWerte &werte);

// Lines as a memo appends them: each ends in CR LF.
QString angefuegt(const QStringList &zeilen);

} // namespace quorrel
