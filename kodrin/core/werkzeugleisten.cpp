/*
 * Holds the two toolbar tables: each button's tooltip and the menu item whose command it runs, in
 * the order the buttons appear. Each table is built once, on its first call, and returned by
 * reference. A button's index is its 1-based place in the table, separators included, so moving an
 * entry changes which command that index runs.
 */
#include "werkzeugleisten.h"

namespace kodrin {

namespace {
// A separator has no tooltip and no menu item, so a click on its index runs nothing.
constexpr Knopf trenner{nullptr, nullptr};
} // namespace

const std::vector<Knopf> &toolbar1Knoepfe() {
    static const std::vector<Knopf> knoepfe = {
        {"Neue Datei", "mnu_Neu"},
        {"Datei öffnen", "mnu_Load"},
        {"Datei speichern", "mnu_Save"},
        {"Datei drucken", "mnu_PrintDialog"},
        trenner,
        {"Auschneiden", "mnu_Cut"},
        {"Kopieren", "mnu_Copy"},
        {"Einfügen", "mnu_insert"},
        {"Rückgängig", "mnu_Undo"},
        {"Suchen", "mnu_Suchen"},
        trenner,
        {"Beenden", "mnu_ende"},
        trenner,
        {"Hilfe", "mnu_hilfe"},
    };
    return knoepfe;
}

const std::vector<Knopf> &toolbar2Knoepfe() {
    static const std::vector<Knopf> knoepfe = {
        {"Anker", "mnu_anker"},
        {"Link", "mnu_Link"},
        trenner,
        {"Balken", "mnu_balken"},
        {"Bild", "mnu_bild"},
        trenner,
        {"Linksbündig", "mnu_ALINKS"},
        {"zentriert", "mnu_ACenter"},
        {"rechtsbündig", "mnu_ARechts"},
        {"fett", "mnu_fett"},
        {"kursiv", "mnu_kursiv"},
        {"unterstreichen", "mnu_underline"},
        {"große Schrif", "mnu_groß"},
        {"schmale Schrift", "mnu_schmal"},
        trenner,
        {"Liste punkte", "mnu_DateiBullet"},
        {"Liste nummerisch", "mnu_num"},
        trenner,
        {"Grundeinstellung", "mnu_grund"},
        trenner,
        {"Farbe", "mnu_Farbe"},
    };
    return knoepfe;
}

} // namespace kodrin
