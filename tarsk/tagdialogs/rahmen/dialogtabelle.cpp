#include "rahmen/dialogtabelle.h"

#include "gemeinsam/werkzeugfenster.h"
#include "rahmen/feldtagdialog.h"

namespace tarsk {

const std::vector<const Dialogzeile *> &dialogtabelle() {
    static const std::vector<const Dialogzeile *> tabelle = [] {
        // One entry per group of dialogs.
        const std::span<const Dialogzeile> gruppen[] = {
            kommentardialoge(),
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
        fensterfabrikEintragen(
            QString::fromUtf8(zeile->form.data(), qsizetype(zeile->form.size())), [zeile] {
                Tagdialog *dialog = zeile->bauen ? zeile->bauen(*zeile) : new Feldtagdialog(*zeile);
                dialog->laden();
                return static_cast<QWidget *>(dialog);
            });
    linkwahlEintragen();
    seitenassistentEintragen();
}

} // namespace tarsk
