#pragma once

#include <QString>
#include <QStringView>

namespace wendrit {

// Lone CR and lone LF become CR LF.
QString crLfLineEnds(QString text);
// The same, and a last line without an end gets one: every line of a written file ends in CR LF.
QString withCrLfLines(QString text);

// Lone CR and lone LF become CR LF in a text that comes in pieces; a CR LF split between two
// pieces stays one line end.
class CrLfStream {
public:
    // Appends the piece with its line ends to `out`.
    void add(QStringView piece, QString &out);
    // The text has ended; with endLastLine, a last line without an end gets one.
    void finish(QString &out, bool endLastLine);

private:
    bool crWaiting_ = false; // a CR ended the last piece: its LF may open the next
    bool atLineStart_ = true;
};

} // namespace wendrit
