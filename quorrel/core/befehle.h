#pragma once

#include <vector>

namespace quorrel {

// The frame's three panels of speed buttons; Keine for items that live in the menus only.
enum class Tafel { Keine, Panel1, Panel2, Panel3 };

// What a row's button or menu item does.
enum class Art {
    Schnipsel, // inserts its text into the active document
    Oeffnen,
    Speichern,
    Drucken,
    Ausschneiden,
    Kopieren,
    Einfuegen,
    Loeschen,
    Farbe,        // a colour from the colour dialog as text, after its text; nothing without one
    Grafik,       // an image tag for a name asked for
    Link,         // a link from the link dialog
    Bildlink,     // an image link from the link dialog and a name asked for
    Testen,       // the active document in the browser
    Beschriftung, // a label of its panel
};

// The pictures of the picture buttons.
enum class Bild {
    Keins,
    Oeffnen,
    Speichern,
    Drucken,
    Ausschneiden,
    Kopieren,
    Einfuegen,
    Loeschen,
    Grafik,
    Bildlink,
    Tabelle,
    Formular,
    Auswahlliste,
    Eingabefeld,
    Optionsfeld,
    Kommentar,
    Blinken,
    Link,
    Titelzelle,
    Datenzelle,
    Textfeld,
    Checkbox,
    Testen,
};

// One command: its button in a panel (row and group decide the place: the groups of a panel
// follow one another, and within a group each row runs left to right), its item in the document
// window's menus, and the text it inserts.
struct Befehl {
    const char *name; // the control's or the menu item's name
    Art art;
    Tafel tafel;
    int reihe;
    int gruppe;
    const char *beschriftung;
    Bild bild;
    const char *hinweis;
    const char *menue; // "&HTML-Tags|&Überschrift|H1", empty for none
    const char *text;
    bool zweiReihen = false;
};

// Every button and command item, in the order they stand.
const std::vector<Befehl> &befehle();

// The row of a control or menu item name; nullptr when there is none.
const Befehl *befehl(const char *name);

} // namespace quorrel
