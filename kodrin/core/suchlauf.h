#pragma once

#include <QString>
#include <QStringView>

class QTextCursor;

namespace kodrin::editmodul {

// The text searched, kept in step with the replacements made in the document. Positions count
// from 1, as the find and replace commands report them.
struct Suchlauf {
    QString such;
    bool grossKlein = false;
    QString inhalt;
    QString vergleich; // the text compared: as it is, or in lower case

    Suchlauf(const QString &text, const QString &s, bool g);

    // The first place at or after start, or 0; an empty search text is found nowhere.
    int finden(int start) const;
    // The document replaced laenge characters at p by ersatz.
    void ersetzt(int p, qsizetype laenge, const QString &ersatz);
};

// The 1-based position of the first place at or after the 1-based start, or 0; an empty
// search text is found nowhere.
int fundstelle(const QString &text, const QString &such, int start, bool grossKlein);

// Replaces every place of such in a document by ersatzRoh, written in the document's own
// characters, as replacing place by place through the control does: a place that begins or ends
// inside a line end takes all of it, and the next is searched for behind the replacement.
// roh is the document's text; where direkt is false, such is searched in text, the same text as
// the control gives it (a line end counting two), and each place taken back into roh.
// The document changes once, from the first place to the last, in one undo step, through
// cursor, which then stands behind the last replacement. Returns how many places it replaced;
// with none, the cursor is left as it was.
int alleErsetzen(QTextCursor &cursor, const QString &roh, QStringView text, bool direkt,
                 const QString &such, const QString &ersatzRoh, bool grossKlein);

} // namespace kodrin::editmodul
