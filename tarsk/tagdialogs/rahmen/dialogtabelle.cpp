/*
 * Gathers the rows of every dialog group into one table, built on first use, and finds rows by
 * form name. At start-up it registers a tool-window factory for each row, then the link chooser
 * and the page wizard.
 */
#include "rahmen/dialogtabelle.h"

#include "gemeinsam/qtext.h"
#include "gemeinsam/werkzeugfenster.h"
#include "rahmen/feldtagdialog.h"

namespace tarsk {

const std::vector<const Dialogzeile *> &dialogtabelle() {
    // The function-local static is built once and is thread-safe since C++11. It holds pointers
    // into the groups' static constexpr arrays, so they never dangle. The order of the groups is
    // the table order, and dialogzeile returns the first match, so a form name that appears twice
    // is found only in its earlier group.
    static const std::vector<const Dialogzeile *> tabelle = [] {
        // One entry per group of dialogs.
        const std::span<const Dialogzeile> gruppen[] = {
            kommentardialoge(),
            kopfdialoge(),
            bodydialoge(),
            textdialoge(),
            listendialoge(),            // ol, ul, dir, menu
            tabellendialoge(),          // table, caption, cells
            framedialoge(),             // frameset
            tabellenassistentdialoge(), // table wizard
            listenassistentdialoge(),   // list wizard
            linkdialoge(),
            grafikdialoge(),
            formulardialoge(),
        };
        std::vector<const Dialogzeile *> zeilen;
        for (std::span<const Dialogzeile> gruppe : gruppen)
            for (const Dialogzeile &zeile : gruppe)
                zeilen.push_back(&zeile);
        return zeilen;
    }();
    return tabelle;
}

const Dialogzeile *dialogzeile(std::string_view form) {
    for (const Dialogzeile *zeile : dialogtabelle())
        if (zeile->form == form)
            return zeile;
    return nullptr;
}

void tagdialogeEintragen() {
    for (const Dialogzeile *zeile : dialogtabelle())
        fensterfabrikEintragen(qtext(zeile->form), [zeile] {
            // A row with bauen gets its own class, and any other row gets the plain field dialog;
            // laden runs before the window is handed back.
            Tagdialog *dialog = zeile->bauen ? zeile->bauen(*zeile) : new Feldtagdialog(*zeile);
            dialog->laden();
            return static_cast<QWidget *>(dialog);
        });
    linkwahlEintragen();
    seitenassistentEintragen();
}

} // namespace tarsk
