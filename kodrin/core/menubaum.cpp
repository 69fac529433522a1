/*
 * Describes the editor's whole menu bar as one flat list. Each entry names its parent, and
 * top-level entries have an empty parent. Order in the list is the order within each menu, and
 * every submenu appears before the entries that name it as parent. The list is built once in a
 * function-local static and returned by reference. Small helpers fill the kind, name, caption,
 * parent and key text so each row stays on one line.
 */
#include "menubaum.h"

namespace kodrin {

namespace {

using M = Menueintrag;

// A menu gets an empty key text. `aus` fills the field after it and is passed true for every
// top-level menu except mnu_Datei; nested menus keep the default false.
Menueintrag menue(const char *name, const char *caption, const char *eltern, bool aus = false) {
    return {M::Menue, name, caption, eltern, "", aus};
}

// `taste` holds a key text such as "Ctrl+N" and stays empty when none is given. The fields after
// it keep their defaults.
Menueintrag befehl(const char *name, const char *caption, const char *eltern,
                   const char *taste = "") {
    return {M::Befehl, name, caption, eltern, taste};
}

// Every separator has the same empty name and the caption "-". A separator is therefore told apart
// only by its position and parent, and a search by name must not rely on it.
Menueintrag trenner(const char *eltern) {
    return {M::Trenner, "", "-", eltern};
}

} // namespace

const std::vector<Menueintrag> &menubaum() {
    // The mnu_HTM row is spelled out so it can set the seventh field to true, which no helper can
    // set. mnu_hilfe is a command with an empty parent, so it sits directly on the bar. Command
    // names such as mnu_H1 or mnu_zitat are the same strings einfuegung() looks up in the insert
    // table.
    static const std::vector<Menueintrag> baum = {
        menue("mnu_Datei", "&Datei", ""),
        befehl("mnu_Neu", "&Neu", "mnu_Datei", "Ctrl+N"),
        befehl("mnu_Load", "&Öffnen", "mnu_Datei", "Ctrl+L"),
        trenner("mnu_Datei"),
        befehl("mnu_Save", "&Speichern", "mnu_Datei", "Ctrl+S"),
        befehl("mnu_SaveAs", "Speichern &unter.......", "mnu_Datei"),
        trenner("mnu_Datei"),
        befehl("mnu_doku", "Dokumentvorschau", "mnu_Datei"),
        trenner("mnu_Datei"),
        befehl("mnu_PrintDialog", "&Drucken.....", "mnu_Datei"),
        befehl("mnu_PrinterConfig", "Drucke&konfiguration", "mnu_Datei"),
        trenner("mnu_Datei"),
        befehl("mnu_ende", "&Beenden", "mnu_Datei"),

        menue("mnu_Edit", "&Bearbeiten", "", true),
        befehl("mnu_Undo", "&Rückgängig", "mnu_Edit", "Ctrl+R"),
        trenner("mnu_Edit"),
        befehl("mnu_Cut", "&Ausschneiden", "mnu_Edit"),
        befehl("mnu_Copy", "&Kopieren", "mnu_Edit", "Ctrl+C"),
        befehl("mnu_insert", "&Einfügen", "mnu_Edit", "Ctrl+I"),
        befehl("mnu_delcopy", "&Kopie löschen", "mnu_Edit"),
        trenner("mnu_Edit"),
        befehl("mnu_Mark", "&Alles makieren", "mnu_Edit"),
        befehl("mnu_Unmark", "&Makierung aufheben", "mnu_Edit"),

        menue("mnu_Find", "&Suchen", "", true),
        befehl("mnu_Suchen", "&Suchen", "mnu_Find"),
        befehl("mnu_Replace", "E&rsetzen", "mnu_Find"),

        menue("mnu_extra", "E&xtra", "", true),
        {M::Befehl, "mnu_HTM", "Format HTM", "mnu_extra", "", false, true},
        befehl("mnu_noHtm", "Format Text", "mnu_extra"),

        menue("mnu_Format", "&Format", "", true),
        menue("mnu_Über", "&Überschrift", "mnu_Format"),
        befehl("mnu_H1", "H&1", "mnu_Über"),
        befehl("mnu_H2", "H&2", "mnu_Über"),
        befehl("mnu_H3", "H&3", "mnu_Über"),
        befehl("mnu_H4", "H&4", "mnu_Über"),
        befehl("mnu_H5", "H&5", "mnu_Über"),
        befehl("mnu_H6", "H&6", "mnu_Über"),
        menue("mnu_Paragraph", "&Paragraph", "mnu_Format"),
        befehl("mnu_zitat", "&Zitat", "mnu_Paragraph"),
        befehl("mnu_adresse", "Adresse", "mnu_Paragraph"),
        trenner("mnu_Paragraph"),
        befehl("mnu_einfach", "&einfach ", "mnu_Paragraph"),
        befehl("mnu_ALINKS", "&Align links", "mnu_Paragraph"),
        befehl("mnu_ACenter", "A&lign zentriert", "mnu_Paragraph"),
        befehl("mnu_ARechts", "Ali&gn rechts", "mnu_Paragraph"),
        trenner("mnu_Format"),
        menue("mnu_Listen", "&Listen", "mnu_Format"),
        menue("mnu_Bullet", "&Bulletliste", "mnu_Listen"),
        befehl("mnu_ecke", "&eckiges Bullet", "mnu_Bullet"),
        befehl("mnu_Rund", "&rundes Bullet", "mnu_Bullet"),
        befehl("mnu_DateiBullet", "&Datei Bullet", "mnu_Bullet"),
        menue("mnu_nummer", "&nummerierte Liste", "mnu_Listen"),
        befehl("mnu_GALpha", "&A, B, C", "mnu_nummer"),
        befehl("mnu_KAlpha", "a, &b, c", "mnu_nummer"),
        befehl("mnu_III", "&I, II, III", "mnu_nummer"),
        befehl("mnu_II", "&i, ii, iii", "mnu_nummer"),
        befehl("mnu_num", "&1, 2, 3", "mnu_nummer"),
        trenner("mnu_Listen"),
        befehl("mnu_Listeneintrag", "&Listeneintrag", "mnu_Listen"),
        trenner("mnu_Format"),
        befehl("mnu_title", "Tit&el", "mnu_Format"),
        befehl("mnu_HGerüst", "HTML-&Grungerüst", "mnu_Format"),
        menue("mnu_einzel", "Einzel&makierung", "mnu_Format"),
        befehl("mnu_EHTML", "&HTML", "mnu_einzel"),
        befehl("mnu_Head", "H&EAD", "mnu_einzel"),
        befehl("mnu_Body", "B&ODY", "mnu_einzel"),
        trenner("mnu_Format"),
        menue("mnu_Stiel", "Te&xtstiel", "mnu_Format"),
        befehl("mnu_fett", "&fett", "mnu_Stiel"),
        befehl("mnu_kursiv", "&kursiv", "mnu_Stiel"),
        befehl("mnu_underline", "&unterstrichen", "mnu_Stiel"),
        trenner("mnu_Stiel"),
        befehl("mnu_vorformatiert", "&vorformatiert", "mnu_Stiel"),
        befehl("mnu_Blinker", "&blinkend", "mnu_Stiel"),
        menue("mnu_textgroß", "Text&größe", "mnu_Format"),
        befehl("mnu_groß", "Text groß", "mnu_textgroß"),
        befehl("mnu_schmal", "Text schmall", "mnu_textgroß"),
        befehl("mnu_Farbe", "Text&farbe", "mnu_Format"),
        trenner("mnu_Format"),
        befehl("mnu_kommentar", "K&ommentar", "mnu_Format"),
        trenner("mnu_Format"),
        befehl("mnu_grund", "&Grund", "mnu_Format"),

        menue("mnu_element", "&Elemente", "", true),
        befehl("mnu_balken", "&Balken", "mnu_element"),
        befehl("mnu_Zeilen", "&Zeilenumbruch", "mnu_element"),
        trenner("mnu_element"),
        befehl("mnu_Link", "Link (http://www.)", "mnu_element"),
        befehl("mnu_anker", "Anker", "mnu_element"),
        befehl("mnu_email", "E-Mail", "mnu_element"),
        trenner("mnu_element"),
        befehl("mnu_bild", "Bild einfügen", "mnu_element"),

        befehl("mnu_hilfe", "&Hilfe", ""),
    };
    // The reference points at a function-local static, so it stays valid after the call returns.
    return baum;
}

} // namespace kodrin
