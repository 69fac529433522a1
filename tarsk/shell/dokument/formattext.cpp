/*
 * Converts between a QTextDocument and a flat string with format runs, so that many format changes
 * can be made on the runs and written back in one edit. aus walks every block's fragments in order
 * and gives each paragraph break a run. schreibenIn clears the document and inserts merged runs
 * inside one edit block. anhaengen copies a span with its runs from another Formattext, and
 * formatAendern applies a change to a span, splitting runs at its ends. The runs stay sorted and
 * contiguous, which anhaengen's forward scan and formatAendern's binary search rely on.
 */
#include "dokument/formattext.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace tarsk {

Formattext Formattext::aus(const QTextDocument &dokument) {
    Formattext out;
    out.text = dokument.toRawText();
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        // Fragments follow each other: counting on from the block's start spares asking each
        // for its position, a search of its own.
        int position = block.position();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const int laenge = f.length();
            out.laeufe.push_back({position, position + laenge, f.charFormat()});
            position += laenge;
        }
        // The break after a block goes with the run before it, or with the block's own format.
        const int umbruch = block.position() + block.length() - 1;
        if (umbruch >= out.text.size())
            continue;
        // A break right after the last run extends that run. This also holds for an empty block,
        // whose break directly follows the previous block's break run. Otherwise the break takes
        // the block's char format.
        if (!out.laeufe.empty() && out.laeufe.back().ende == umbruch)
            ++out.laeufe.back().ende;
        else
            out.laeufe.push_back({umbruch, umbruch + 1, block.charFormat()});
    }
    return out;
}

void Formattext::schreibenIn(QTextDocument &dokument) const {
    QTextCursor cursor(&dokument);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    // Neighbouring runs of one format go in as one piece: after tags are removed most are.
    for (std::size_t i = 0; i < laeufe.size();) {
        std::size_t j = i + 1;
        // Runs merge only when they touch and match run i's format. For example, [0,3) A, [3,5) A
        // and [5,9) B go in as two inserts: [0,5) in A and [5,9) in B.
        while (j < laeufe.size() && laeufe[j].anfang == laeufe[j - 1].ende &&
               laeufe[j].format == laeufe[i].format)
            ++j;
        cursor.insertText(text.mid(laeufe[i].anfang, laeufe[j - 1].ende - laeufe[i].anfang),
                          laeufe[i].format);
        i = j;
    }
    cursor.endEditBlock();
}

void Formattext::anhaengen(const Formattext &quelle, int von, int bis, std::size_t &lauf) {
    if (von >= bis)
        return;
    // verschiebung maps a source position to its place here. Appending [4,9) to a 10-character
    // text gives 6, so source position 4 lands at 10.
    const int verschiebung = int(text.size()) - von;
    text.append(QStringView(quelle.text).mid(von, bis - von));
    // Runs ending at or before von are passed for good. Calls that go left to right therefore
    // resume here instead of searching again.
    while (lauf < quelle.laeufe.size() && quelle.laeufe[lauf].ende <= von)
        ++lauf;
    for (std::size_t l = lauf; l < quelle.laeufe.size() && quelle.laeufe[l].anfang < bis; ++l) {
        const Formatlauf &q = quelle.laeufe[l];
        // Runs cut by the span are clipped to [von, bis) before they are shifted.
        laeufe.push_back({std::max(q.anfang, von) + verschiebung,
                          std::min(q.ende, bis) + verschiebung, q.format});
    }
}

void Formattext::formatAendern(int von, int bis,
                               const std::function<void(QTextCharFormat &)> &aendern) {
    // Binary search for the first run ending after von; the contiguous runs have increasing ends.
    std::size_t i = std::partition_point(laeufe.begin(), laeufe.end(),
                                         [&](const Formatlauf &l) { return l.ende <= von; }) -
                    laeufe.begin();
    for (; i < laeufe.size() && laeufe[i].anfang < bis; ++i) {
        QTextCharFormat neu = laeufe[i].format;
        aendern(neu);
        // A run whose format the change leaves equal is not split.
        if (neu == laeufe[i].format)
            continue;
        const Formatlauf alt = laeufe[i];
        // Take a run [2,10) X changed over [5,8). It becomes [2,5) X, [5,8) new and [8,10) X, and
        // the loop stops at [8,10) because it starts at bis.
        if (alt.anfang < von) {
            laeufe.insert(laeufe.begin() + std::ptrdiff_t(i),
                          Formatlauf{alt.anfang, von, alt.format});
            laeufe[++i].anfang = von;
        }
        if (alt.ende > bis) {
            laeufe.insert(laeufe.begin() + std::ptrdiff_t(i) + 1,
                          Formatlauf{bis, alt.ende, alt.format});
            laeufe[i].ende = bis;
        }
        laeufe[i].format = neu;
    }
}

} // namespace tarsk
