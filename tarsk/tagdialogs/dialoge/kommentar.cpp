/*
 * Declares the comment dialog's single row and builds it as Kommentar. The constructor only looks
 * up its label and text field by name, once the base has created them from the row.
 */
#include "dialoge/kommentar.h"

#include "rahmen/dialogtabelle.h"

#include <QLabel>
#include <QLineEdit>

namespace tarsk {
namespace {

constexpr Feld felder[] = {
    {.art = Feldart::Text,
     .name = "Text1",
     .label = "Kommentar",
     .labelname = "Label1",
     .breite = 300},
};
constexpr Stueck snippet[] = {literal("<!--"), wert("Text1"), literal("-->")};
constexpr Dialogzeile zeilen[] = {
    {.form = "kommentar",
     .caption = "Kommentar",
     .felder = felder,
     .snippet = snippet,
     .bauen = &bauen<Kommentar>},
};

} // namespace

std::span<const Dialogzeile> kommentardialoge() {
    return zeilen;
}

// Label1 is found by name, which works only because felder gives the field the labelname "Label1".
Kommentar::Kommentar(const Dialogzeile &zeile)
    : Feldtagdialog(zeile), Label1(findChild<QLabel *>(QStringLiteral("Label1"))),
      Text1(feld<QLineEdit>("Text1")) {}

} // namespace tarsk
