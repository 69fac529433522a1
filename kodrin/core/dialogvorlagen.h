#pragma once

#include <vector>

namespace kodrin {

// One row inside a frame of a dialog.
struct Dialogfeld {
    enum Art { Text, Haken, Hinweis };
    Art art;
    const char *name;  // control name; empty for a note
    const char *label; // label of a text box, caption of a check box, text of a note
    int muster = -1;   // colour swatch 0xRRGGBB beside the box, -1 for none
    bool bild = false; // the small picture beside the box
};

struct Dialograhmen {
    const char *titel;
    std::vector<Dialogfeld> felder;
    bool labelOben = false; // labels above their boxes rather than beside them
};

// A button of the dialog's button array and the value it leaves in Bestaetigt.
struct Dialogknopf {
    const char *name;
    int index;
    const char *caption;
    int wert;
};

struct Dialogvorlage {
    const char *name;
    const char *caption;
    int breite; // twips
    int hoehe;
    std::vector<Dialograhmen> rahmen;
    std::vector<Dialogknopf> knoepfe;
};

const Dialogvorlage &frmAnker();
const Dialogvorlage &frmLink();
const Dialogvorlage &frmemail();
const Dialogvorlage &frmGrund();
const Dialogvorlage &frmFind();
const Dialogvorlage &frmReplace();

} // namespace kodrin
