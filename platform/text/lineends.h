#pragma once

#include <QString>
#include <QStringView>

namespace platform {

// Every lone CR and every lone LF becomes CR LF; CR LF stays.
QString crlfEverywhere(const QString &text);
// The same, and a last line without an end gets one: every line of a written file ends in CR LF.
QString crlfEverywhereLastLineEnded(const QString &text);

// The text read line by line as the forms run time's line input reads it (a line ends at CR or
// CR LF, a lone LF stays inside its line), each line given back with CR LF, the last one too.
QString crlfLines(const QString &raw);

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

} // namespace platform
