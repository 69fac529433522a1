// The edit commands, which keep their only store on the clipboard, and the insert commands.
#include "einfuegetexte.h"
#include "frmchild.h"
#include "frmedit.h"

#include "platform/controls/plainedit.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMdiSubWindow>

namespace kodrin {

namespace {
QClipboard &ablage() {
    return *QGuiApplication::clipboard();
}
} // namespace

void frmEdit::mnu_Undo() {
    const QString text = ablage().text();
    frmChild *dokument = aktivesDokument();
    // An empty clipboard leaves the selection alone: nothing would bring it back. Text put back
    // is a change like any other, noticed by the control: the file does not hold it.
    if (dokument && !text.isEmpty())
        dokument->Text1->setSelText(text);
    ablage().clear();
    undoErlauben(false);
}

void frmEdit::ausschneidenOderKopieren(bool ausschneiden) {
    frmChild *dokument = aktivesDokument();
    if (!dokument || dokument->Text1->selLength() == 0)
        return;
    ablage().setText(dokument->Text1->selText());
    action(QStringLiteral("mnu_delcopy"))->setEnabled(true);
    if (!ausschneiden)
        return;
    dokument->Text1->setSelText(QString());
    dokument->Changed = true;
    undoErlauben(true);
}

void frmEdit::mnu_Cut() {
    ausschneidenOderKopieren(true);
}

void frmEdit::mnu_Copy() {
    ausschneidenOderKopieren(false);
}

void frmEdit::mnu_insert() {
    frmChild *dokument = aktivesDokument();
    const QString text = ablage().text();
    if (!dokument || text.isEmpty())
        return;
    dokument->Text1->setSelText(text);
    dokument->Changed = true;
    undoErlauben(true);
}

void frmEdit::mnu_delcopy() {
    ablage().clear();
}

void frmEdit::mnu_Mark() {
    if (frmChild *dokument = aktivesDokument())
        dokument->Text1->select(0, dokument->Text1->textLength());
}

void frmEdit::mnu_Unmark() {
    if (frmChild *dokument = aktivesDokument())
        dokument->Text1->setSelStart(dokument->Text1->selStart());
}

void frmEdit::einfuegen(const Einfuegung &befehl) {
    if (frmChild *dokument = aktivesDokument())
        einsetzen(dokument, einfuegeText(befehl, dokument->Text1->selText()), befehl.fokus);
}

void frmEdit::einsetzen(frmChild *dokument, const QString &text, Fokus fokus) {
    dokument->Text1->setSelText(text);
    dokument->Changed = true;
    undoErlauben(true);
    if (fokus == Fokus::Text)
        dokument->Text1->setFocus();
    else if (fokus == Fokus::Fenster && dokument->parentWidget())
        dokument->parentWidget()->setFocus();
}

} // namespace kodrin
