#pragma once

#include <QString>
#include <QTextCharFormat>

#include <functional>
#include <vector>

class QTextDocument;

namespace tarsk {

// A run of characters with one format: [anfang, ende) of the text.
struct Formatlauf {
    int anfang;
    int ende;
    QTextCharFormat format;
};

// A document's text with the formats of its characters, to be changed without the cost of a
// document and written back in one step. Line breaks are paragraph separators, as a document
// stores them.
class Formattext {
public:
    QString text;
    std::vector<Formatlauf> laeufe; // consecutive, covering the whole text

    static Formattext aus(const QTextDocument &dokument);
    // Replaces the document's whole content in one edit.
    void schreibenIn(QTextDocument &dokument) const;

    // Appends [von, bis) of `quelle`, each character with its format. `lauf` is the run of
    // `quelle` to search from and moves forward, so copying left to right costs no searching.
    void anhaengen(const Formattext &quelle, int von, int bis, std::size_t &lauf);

    // Changes the format of [von, bis), splitting the runs it cuts into.
    void formatAendern(int von, int bis, const std::function<void(QTextCharFormat &)> &aendern);
};

} // namespace tarsk
