/*
 * Runs the dialog commands against one document. Each command builds its dialog from a template,
 * shows it modally, and reads the fields while the dialog still exists. Only after the dialog is
 * gone does it change the document, and only when the dialog ended with Bestaetigt at -1, the
 * confirming value.
 */
#include "dialogbefehle.h"

#include "dialogform.h"
#include "dialogtags.h"
#include "dialogvorlagen.h"
#include "editmodul.h"
#include "einfuegetexte.h"
#include "frmchild.h"
#include "frmedit.h"

#include "platform/controls/plainedit.h"

#include <QLineEdit>

namespace kodrin::editmodul {

void AnkerEinfuegen(frmEdit &editor, frmChild &dokument) {
    QString name;
    {
        Dialogform frmAnker(kodrin::frmAnker(), &editor);
        // A short enough selection is offered as the anchor's name, and the user may change it.
        frmAnker.auswahlEintragen("Text1", *dokument.Text1);
        frmAnker.exec();
        name = frmAnker.feld("Text1")->text();
    }
    // The close box, Esc and a button whose value is 0 all go through reject, which leaves
    // Bestaetigt at 0, so nothing is inserted.
    if (Bestaetigt != -1)
        return;
    // The text control's own change notice marks the document changed; no undo here.
    dokument.Text1->setSelText(ankerTag(name));
    dokument.Text1->setFocus();
}

namespace {

// Inserts a built tag as the link, mail and page commands do; an empty one changes nothing.
void tagEinsetzen(frmEdit &editor, frmChild &dokument, const QString &tag) {
    if (Bestaetigt == -1 && !tag.isEmpty())
        editor.einsetzen(&dokument, tag, Fokus::Fenster);
}

} // namespace

void LinkEinfuegen(frmEdit &editor, frmChild &dokument) {
    QString tag;
    {
        Dialogform frmLink(kodrin::frmLink(), &editor);
        frmLink.exec();
        // The current selection goes into the tag together with the two trimmed fields.
        tag = linkTag(frmLink.getrimmt("Text1"), frmLink.getrimmt("Text2"),
                      dokument.Text1->selText());
    }
    tagEinsetzen(editor, dokument, tag);
}

void EmailEinfuegen(frmEdit &editor, frmChild &dokument) {
    QString tag;
    {
        Dialogform frmemail(kodrin::frmemail(), &editor);
        frmemail.exec();
        tag = emailTag(frmemail.getrimmt("Text1"), dokument.Text1->selText());
    }
    tagEinsetzen(editor, dokument, tag);
}

void GrundEinstellen(frmEdit &editor, frmChild &dokument) {
    QString tag;
    {
        Dialogform frmGrund(kodrin::frmGrund(), &editor);
        frmGrund.exec();
        tag = grundTag(frmGrund.getrimmt("Text1"), frmGrund.getrimmt("Text2"),
                       frmGrund.getrimmt("Text3"), frmGrund.getrimmt("Text4"),
                       frmGrund.getrimmt("Text5"));
    }
    tagEinsetzen(editor, dokument, tag);
}

} // namespace kodrin::editmodul
