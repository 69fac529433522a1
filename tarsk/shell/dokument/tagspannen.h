#pragma once

#include <QChar>
#include <QStringView>
#include <QTextCharFormat>

#include "dokument/formattext.h"

#include <functional>

namespace tarsk {

// A tag span: a "<" and the first ">" after it, both included (indices into a text).
struct Tagspanne {
    qsizetype anfang = -1;
    qsizetype ende = -1;
    bool gefunden() const { return anfang >= 0; }
};

// The next span whose "<" lies at or after `ab`; not found when a "<" or its ">" is missing.
Tagspanne naechsteSpanne(QStringView text, qsizetype ab);

// Whether text needs glyph shaping to be drawn right: it holds a character outside Latin-1
// (joining scripts, combining marks, joiners and surrogate pairs all lie there). The document's
// own line breaks do not count.
bool brauchtFormung(QStringView text);

// Lays a tag's characters out with glyph shaping or, cheaper, without it.
void formungSetzen(QTextCharFormat &format, bool formung);
// Whether the format lays its characters out without glyph shaping.
bool ohneFormung(const QTextCharFormat &format);

// A character of a span in the case `modus` asks for ('g' upper, 'k' lower). A character whose
// other case the code page of the files cannot hold stays as it is.
QChar tagzeichen(QChar zeichen, QChar modus);

// Progress after a span: the scan position and the text's length, both as the rich-edit control
// counts them (1-based position, a line break counting two characters).
using Spannenfortschritt = std::function<void(int position, int laenge)>;

// The text with every tag span changed, left to right: 'g' to upper case, 'k' to lower case,
// 'l' removes it. Every character keeps its own format, except that a span which needs shaping
// after a case change is laid out with it. `nachJederSpanne` runs after each span.
Formattext spannenBearbeiten(const Formattext &vorlage, QChar modus,
                             const Spannenfortschritt &nachJederSpanne);

} // namespace tarsk
