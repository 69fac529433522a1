/*
 * Builds the body dialog from one table row. The row lists a background image, left and top
 * margins, four colour buttons and five colour samples, and the snippet turns them into a body
 * element. The class adds one thing the row cannot say: it moves the four text and link samples
 * into the background sample box. It also gives them the remembered background colour at start, so
 * all colours show against one background.
 */
#include "dialoge/body.h"

#include "rahmen/dialogtabelle.h"
#include "rahmen/farbtext.h"
#include "rahmen/gemerkt.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tarsk {
namespace {

// The four colour samples that the constructor moves into Picture1 and that startwerte recolours.
// They must match the Label names in felder and in Command8's ziel list.
constexpr std::string_view beschriftungen[] = {"Label2", "Label3", "Label4", "Label5"};

// Command8's ziel lists Picture1 and all four labels, so a new background reaches every sample.
// Each of the other colour buttons targets one label. Each sample and each text field uses the
// same key for startwert and merken.
constexpr Feld felder[] = {
    {.art = Feldart::Text,
     .name = "Text1",
     .label = "Hintergrundgrafik",
     .startwert = "bodyhintergrundgrafik",
     .merken = "bodyhintergrundgrafik",
     .breite = 240},
    {.art = Feldart::UrlKnopf, .name = "Command1", .label = "URL", .ziel = "Text1", .url = "body1"},
    {.art = Feldart::Farbknopf,
     .name = "Command8",
     .label = "&Hintergrund",
     .gruppe = "Farben auswählen",
     .ziel = "Picture1|Label2|Label3|Label4|Label5",
     .probe = Probe::Hintergrund},
    {.art = Feldart::Farbknopf,
     .name = "Command2",
     .label = "&Text",
     .gruppe = "Farben auswählen",
     .ziel = "Label2"},
    {.art = Feldart::Farbknopf,
     .name = "Command3",
     .label = "&Link",
     .gruppe = "Farben auswählen",
     .ziel = "Label3"},
    {.art = Feldart::Farbknopf,
     .name = "Command4",
     .label = "A&ktiver Link",
     .gruppe = "Farben auswählen",
     .ziel = "Label4"},
    {.art = Feldart::Farbknopf,
     .name = "Command5",
     .label = "&Besuchter Link",
     .gruppe = "Farben auswählen",
     .ziel = "Label5"},
    {.art = Feldart::Probe,
     .name = "Picture1",
     .probe = Probe::Hintergrund,
     .farbe = 0xFFFFFF,
     .startwert = "bodyhintergrundfarbe",
     .merken = "bodyhintergrundfarbe"},
    {.art = Feldart::Probe,
     .name = "Label2",
     .label = "Text",
     .startwert = "bodytextfarbe",
     .merken = "bodytextfarbe"},
    {.art = Feldart::Probe,
     .name = "Label3",
     .label = "Link",
     .startwert = "bodylinkfarbe",
     .merken = "bodylinkfarbe"},
    {.art = Feldart::Probe,
     .name = "Label4",
     .label = "Aktiver Link",
     .startwert = "bodyalinkfarbe",
     .merken = "bodyalinkfarbe"},
    {.art = Feldart::Probe,
     .name = "Label5",
     .label = "Besuchter Link",
     .startwert = "bodyvlinkfarbe",
     .merken = "bodyvlinkfarbe"},
    {.art = Feldart::Text,
     .name = "Text2",
     .label = "Rand links",
     .einheit = "Pixel",
     .startwert = "bodyrandlinks",
     .merken = "bodyrandlinks"},
    {.art = Feldart::Text,
     .name = "Text3",
     .label = "Rand oben",
     .einheit = "Pixel",
     .startwert = "bodyrandoben",
     .merken = "bodyrandoben"},
};
// Background and margins go through attribut. The five colours go through immer, so bgcolor, text,
// link, alink and vlink are written even when no colour has been chosen.
constexpr Stueck snippet[] = {
    literal("<body"),
    attribut("background", "Text1", Quoting::Quoted),
    attribut("leftmargin", "Text2", Quoting::Quoted),
    attribut("topmargin", "Text3", Quoting::Quoted),
    immer("bgcolor", "Picture1", Quoting::Quoted),
    immer("text", "Label2", Quoting::Quoted),
    immer("link", "Label3", Quoting::Quoted),
    immer("alink", "Label4", Quoting::Quoted),
    immer("vlink", "Label5", Quoting::Quoted),
    literal("></body>"),
};
// The only row of this file. It names its own OK and cancel buttons, Command6 and Command7, and is
// built as a Body.
constexpr Dialogzeile zeilen[] = {
    {.form = "body",
     .caption = "Body",
     .felder = felder,
     .snippet = snippet,
     .ok = "Command6",
     .abbrechen = "Command7",
     .bauen = &bauen<Body>},
};

} // namespace

// Gives the rows to whatever collects the dialog tables; the array is static, so the span stays
// valid.
std::span<const Dialogzeile> bodydialoge() {
    return zeilen;
}

// Runs after the base constructor has created every field, so feld can find Picture1 and the
// labels by name.
Body::Body(const Dialogzeile &zeile) : Feldtagdialog(zeile) {
    auto *box = feld<QLabel>("Picture1");
    // The vertical layout is installed on Picture1 itself, so the labels stack inside the sample
    // box.
    auto *spalte = new QVBoxLayout(box);
    for (std::string_view name : beschriftungen) {
        auto *label = feld<QLabel>(name);
        QFont fett = label->font();
        fett.setBold(true);
        label->setFont(fett);
        // Moving it into the box takes it out of the dialog's own layout.
        label->setParent(box);
        spalte->addWidget(label);
    }
    // Without this the box would keep its own small size and could clip the four stacked bold
    // labels.
    box->setMinimumSize(spalte->sizeHint());
}

// The base start values come first. The labels' background is then overwritten, and only when a
// background colour has been remembered; otherwise they keep what the base set.
void Body::startwerte() {
    Feldtagdialog::startwerte();
    // The labels repeat the remembered background.
    if (const std::uint32_t *farbe = gemerkteFarbe("bodyhintergrundfarbe"))
        for (std::string_view name : beschriftungen)
            probenfarbeSetzen(feld<QLabel>(name), Probe::Hintergrund, farbeAusWert(*farbe));
}

} // namespace tarsk
