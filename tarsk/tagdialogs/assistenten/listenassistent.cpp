/*
 * Describes the list wizard as a table-driven dialog and builds its markup. The field table sets
 * up the entry box, the list, add and remove buttons, the list type, numbering and bullet styles,
 * a start number and the compact box. The piece tables turn the checked options into the opening
 * and closing tags, and `aufbauen` puts one item line per entry between them, calling `weiter()`
 * after each entry. Clicking an entry copies it into the box; adding appends the box's text to the
 * list and clears the box.
 */
#include "assistenten/listenassistent.h"

#include "gemeinsam/fehlermeldung.h"
#include "rahmen/dialogtabelle.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tarsk {
namespace {

constexpr Feld felder[] = {
    {.art = Feldart::Text, .name = "Text1", .gruppe = "Listene&inträge", .breite = 220},
    {.art = Feldart::Listenfeld, .name = "List1", .gruppe = "Listene&inträge"},
    {.art = Feldart::Knopf,
     .name = "Command1",
     .label = "&Übernehmen",
     .gruppe = "Listene&inträge"},
    {.art = Feldart::Knopf, .name = "Command2", .label = "&Entfernen", .gruppe = "Listene&inträge"},
    {.art = Feldart::Option,
     .name = "Option1",
     .label = "&nummeriert",
     .gruppe = "&Listentyp",
     .start = true},
    {.art = Feldart::Option, .name = "Option2", .label = "&Bullet", .gruppe = "&Listentyp"},
    {.art = Feldart::Option, .name = "Option3", .label = "&Verzeichnis", .gruppe = "&Listentyp"},
    {.art = Feldart::Option,
     .name = "Option4",
     .label = "1...2...3...",
     .gruppe = "&Nummerierung",
     .start = true},
    {.art = Feldart::Option, .name = "Option5", .label = "A...B...C...", .gruppe = "&Nummerierung"},
    {.art = Feldart::Option, .name = "Option6", .label = "a...b...c...", .gruppe = "&Nummerierung"},
    {.art = Feldart::Option,
     .name = "Option7",
     .label = "I...II...III...",
     .gruppe = "&Nummerierung"},
    {.art = Feldart::Option,
     .name = "Option8",
     .label = "i...ii...iii...",
     .gruppe = "&Nummerierung"},
    {.art = Feldart::Option,
     .name = "Option9",
     .label = "&rund",
     .gruppe = "&Bullet-Typ",
     .start = true},
    {.art = Feldart::Option, .name = "Option10", .label = "e&ckig", .gruppe = "&Bullet-Typ"},
    {.art = Feldart::Option, .name = "Option11", .label = "&Dateisymbol", .gruppe = "&Bullet-Typ"},
    {.art = Feldart::Text, .name = "Text2", .label = "Startnummer", .labelname = "Label1"},
    {.art = Feldart::Check, .name = "Check1", .label = "&kompakt"},
};

// The first rule ties the numbering group and the start number to a numbered list, and the second
// ties the bullet group to a bullet list; with "&Verzeichnis" checked neither condition holds.
constexpr Regel regeln[] = {
    {.ausloeser = "Option1",
     .bedingung = angehakt("Option1"),
     .ziele = "&Nummerierung|Text2",
     .sichtbar = true},
    {.ausloeser = "Option2",
     .bedingung = angehakt("Option2"),
     .ziele = "&Bullet-Typ",
     .sichtbar = true},
};

constexpr Zuordnung starttags[] = {{"Option1", "<ol"}, {"Option2", "<ul"}, {"Option3", "<dir"}};
constexpr Zuordnung endtags[] = {{"Option1", "</ol>"}, {"Option2", "</ul>"}, {"Option3", "</dir>"}};
// "1...2...3..." has no entry here, so plain numbering writes no type attribute.
constexpr Zuordnung nummerierungen[] = {
    {"Option5", " type=A"},
    {"Option6", " type=a"},
    {"Option7", " type=I"},
    {"Option8", " type=i"},
};
constexpr Zuordnung bullets[] = {
    {"Option9", " type=circle"},
    {"Option10", " type=square"},
    {"Option11", " type=disc"},
};

// Example: a bullet list with "e&ckig" and compact off gives "<ul type=square>" and CR LF; the
// numbering piece and the start attribute count only for a numbered list.
constexpr Stueck starttag[] = {
    wahl("", starttags),
    wenn(angehakt("Check1"), literal(" compact")),
    wenn(angehakt("Option1"), wahl("", nummerierungen)),
    wenn(angehakt("Option1"), attribut("start", "Text2")),
    wenn(angehakt("Option2"), wahl("", bullets)),
    literal(">\r\n"),
};
constexpr Stueck endtag[] = {wahl("", endtags), literal("\r\n")};

constexpr Dialogzeile zeilen[] = {
    {.form = "listenassistent",
     .caption = "Listen-Assistent",
     .felder = felder,
     .regeln = regeln,
     .ok = "Command3",
     .abbrechen = "Command4",
     .bauen = &bauen<Listenassistent>},
};

} // namespace

std::span<const Dialogzeile> listenassistentdialoge() {
    return zeilen;
}

Listenassistent::Listenassistent(const Dialogzeile &zeile)
    : Assistent(zeile), Text1(feld<QLineEdit>("Text1")), List1(feld<QListWidget>("List1")) {
    // The numbering and bullet groups are placed together, and the rules tie each of them to a
    // different list type.
    zusammenlegen({"&Nummerierung", "&Bullet-Typ"}, Anordnung::AnEinerStelle);
    List1->setMinimumHeight(110);
    connect(feld<QPushButton>("Command1"), &QPushButton::clicked, this,
            &Listenassistent::uebernehmen);
    connect(feld<QPushButton>("Command2"), &QPushButton::clicked, this,
            &Listenassistent::entfernen);
    // Copies the clicked entry into the box; taking it over again adds a new entry and leaves the
    // old one in the list.
    connect(List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *eintrag) { Text1->setText(eintrag->text()); });
}

void Listenassistent::uebernehmen() {
    // An empty box still adds an empty entry, which later becomes "<li></li>".
    guarded([&] { List1->addItem(Text1->text()); });
    guarded([&] { Text1->clear(); });
}

void Listenassistent::entfernen() {
    QListWidgetItem *eintrag = List1->currentItem();
    // Being the current item is not enough, the item must also be selected, so a click that
    // deselected it leaves the list unchanged.
    if (!eintrag || !eintrag->isSelected())
        return;
    delete eintrag;
    // As the list box did: after removing, nothing is selected.
    List1->setCurrentItem(nullptr);
    List1->clearSelection();
}

QString Listenassistent::aufbauen() {
    QString liste;
    guarded([&] { liste = stueckeText(starttag); });
    int anzahl = 0;
    // The count is read once, before any items are written.
    guarded([&] { anzahl = List1->count(); });
    for (int i = 0; i < anzahl; ++i) {
        guarded([&] {
            liste += QStringLiteral("<li>") + List1->item(i)->text() + QStringLiteral("</li>\r\n");
        });
        // Lets window events run between items while the main window is disabled.
        weiter();
    }
    // Example: entries "a" and "b" in a directory list give "<dir>", "<li>a</li>", "<li>b</li>"
    // and "</dir>", each line ending in CR LF.
    guarded([&] { liste += stueckeText(endtag); });
    return liste;
}

} // namespace tarsk
