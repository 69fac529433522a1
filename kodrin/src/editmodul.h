#pragma once

#include <QString>

class QWidget;

namespace kodrin {

class frmChild;
class frmEdit;

// The dialog commands: each shows its dialog modally, reads the fields and inserts what they
// make into the active document.
namespace editmodul {

// The result of the last dialog: -1 confirmed, 0 cancelled, 1 "replace all".
extern int Bestaetigt;

// Centres a dialog on the screen, not on the main window.
void FormZentrieren(QWidget *form);

QString ankerTag(const QString &name);
QString linkTag(const QString &seite, const QString &anker, const QString &auswahl);
QString emailTag(const QString &adresse, const QString &auswahl);
// Empty for a combination of filled fields that makes no tag.
QString grundTag(const QString &farbe, const QString &bild, const QString &text,
                 const QString &link, const QString &vlink);

void AnkerEinfuegen(frmEdit &editor, frmChild &dokument);
void LinkEinfuegen(frmEdit &editor, frmChild &dokument);
void EmailEinfuegen(frmEdit &editor, frmChild &dokument);
void GrundEinstellen(frmEdit &editor, frmChild &dokument);

// The 1-based position of the first place at or after the 1-based start, or 0; an empty
// search text is found nowhere.
int fundstelle(const QString &text, const QString &such, int start, bool grossKlein);
void TextSuchen(frmEdit &editor, frmChild &dokument);
void TextErsetzen(frmEdit &editor, frmChild &dokument);

} // namespace editmodul

} // namespace kodrin
