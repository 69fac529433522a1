// The file commands of the main window: documents are created, opened, saved, printed,
// previewed and closed here.
#include "dokumentdatei.h"
#include "frmchild.h"
#include "frmedit.h"

#include "platform/controls/plainedit.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/services/busycursor.h"
#include "platform/services/dialogs.h"
#include "platform/services/launcher.h"
#include "platform/services/printing.h"
#include "platform/services/services.h"
#include "platform/text/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <exception>

namespace kodrin {

namespace {

const QString neuerName = QStringLiteral("Keinname.HTM");
const QString dokumentFilter = QStringLiteral(
    "HTM-Textdateien (*.HTM)|*.HTM|Textdateien (*.TXT)|*.txt|alle Dateien (*.*)|*.*");
const QString browserFilter = QStringLiteral("Browser (*.exe)|*.exe|Alle Dateien (*.*)|*.*");
const QString oeffnenTitel = QStringLiteral("Datei öffnen");

} // namespace

QString frmEdit::dateiDialog(bool speichern, const QString &title, const QString &filter,
                             const QString &vorschlag) {
    platform::FileDialogRequest anfrage;
    anfrage.title = title;
    anfrage.filter = filter;
    anfrage.initialName = vorschlag;
    anfrage.flags = platform::ofn::PathMustExist |
                    (speichern ? platform::ofn::OverwritePrompt : platform::ofn::FileMustExist);
    dialogName_ = vorschlag;
    const auto name = speichern ? platform::dialogs().saveFile(this, anfrage)
                                : platform::dialogs().openFile(this, anfrage);
    if (!name)
        return {};
    dialogName_ = *name;
    return *name;
}

frmChild *frmEdit::neuesFenster(const QString &caption) {
    auto *dokument = new frmChild;
    dokument->setSchliessfrage([this, dokument] { return schliessenErlaubt(dokument); });
    connect(dokument, &frmChild::getippt, this, [this] { undoErlauben(true); });
    connect(dokument, &frmChild::textFokussiert, this, [this, dokument] { textFokus(dokument); });
    connect(dokument, &frmChild::kontextmenue, this, &frmEdit::bearbeitenMenueZeigen);
    connect(dokument, &frmChild::geschlossen, this,
            [this, dokument] { dokumentGeschlossen(dokument); });
    dokument->setWindowTitle(caption);
    QMdiSubWindow *fenster = mdiArea->addSubWindow(dokument);
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    Dokumente.append(dokument);
    fenster->show();
    dokument->setFocus();
    return dokument;
}

void frmEdit::mnu_Neu() {
    neuesFenster(neuerName);
    Offen();
}

void frmEdit::mnu_Load() {
    const QString name = dateiDialog(false, oeffnenTitel, dokumentFilter, dialogName_);
    const QFileInfo datei(name);
    if (name.isEmpty() || !datei.exists() || datei.isDir())
        return;
    frmChild *dokument = neuesFenster(name);
    // A file that could not be read stays unseen: the window is bound to it, but a save must
    // still ask before replacing it.
    if (!OpenFile(name))
        return;
    dokument->neu = false;
    Offen();
}

bool frmEdit::OpenFile(const QString &File) {
    frmChild *dokument = aktivesDokument();
    if (!dokument)
        return false;
    // A FIFO, socket or device tells no length, so nothing is read from it; it is not even
    // opened, which would wait for a writer or set a device going.
    if (const QFileInfo info(File); !info.isFile())
        return info.isReadable();
    QFile datei(File);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    platform::BusyCursor beschaeftigt(datei.size());
    // As many bytes as the file is long: a file of the system that tells no length may make its
    // content as it is read, without end.
    QByteArray bytes = datei.read(datei.size());
    if (datei.error() != QFileDevice::NoError)
        return false;
    const QString text = dokumentdatei::alsText(bytes);
    bytes = QByteArray(); // the text holds it now
    beschaeftigt.keepPainting();
    dokument->Text1->setText(text);
    return true;
}

bool frmEdit::SaveFile(const QString &File) {
    frmChild *dokument = aktivesDokument();
    return dokument && SaveFile(dokument, File);
}

bool frmEdit::SaveFile(frmChild *dokument, const QString &File) {
    QString grund;
    try {
        platform::textfile::saveAtomic(File, [&](platform::textfile::Sink &ziel) {
            dokumentdatei::schreiben([&](const auto &nimm) { dokument->Text1->textPieces(nimm); },
                                     ziel);
        });
    } catch (const platform::RuntimeError &fehler) {
        grund = fehler.description();
    } catch (const std::exception &) {
        grund = platform::RuntimeError::describe(platform::err::PathFileAccess);
    }
    if (!grund.isNull()) {
        // The old file stays as it was; the user must know the work is not on disk.
        platform::dialogs().messageBox(
            this,
            QStringLiteral("Die Datei %1 konnte nicht gespeichert werden: %2").arg(File, grund),
            platform::mb::OkOnly | platform::mb::Exclamation, QStringLiteral("Datei speichern"));
        return false;
    }
    dokument->Changed = false;
    undoErlauben(false);
    // Another window on that file no longer holds what the file does: closing it asks, and its
    // save asks for the name before replacing what was just written.
    for (frmChild *andere : dokumente())
        if (andere != dokument && !andere->neu &&
            QFileInfo(andere->windowTitle()) == QFileInfo(File)) {
            andere->Changed = true;
            andere->neu = true;
        }
    return true;
}

bool frmEdit::speichernUnter(frmChild *dokument, const QString &vorschlag) {
    const QString name =
        dateiDialog(true, QStringLiteral("Datei speichern"), dokumentFilter, vorschlag);
    if (name.isEmpty() || !SaveFile(dokument, name))
        return false;
    dokument->setWindowTitle(name);
    dokument->DateiName = name;
    dokument->neu = false;
    return true;
}

void frmEdit::mnu_Save() {
    if (frmChild *dokument = aktivesDokument())
        speichernUnter(dokument, dokument->DateiName);
}

void frmEdit::mnu_SaveAs() {
    if (frmChild *dokument = aktivesDokument())
        speichernUnter(dokument, dialogName_);
}

bool frmEdit::schliessenErlaubt(frmChild *dokument) {
    if (!dokument->Changed)
        return true;
    dokument->DateiName = dokument->windowTitle();
    const int antwort = platform::dialogs().messageBox(
        this,
        QStringLiteral("Die Änderungen an der Datei ") + dokument->DateiName +
            QStringLiteral(" wurden noch ") +
            QStringLiteral("nicht gespeichert. Soll die Datei nun gesichert werden? "),
        platform::mb::Exclamation | platform::mb::YesNo, QStringLiteral("Programm beenden..."));
    if (antwort != platform::mb::Yes)
        return true;
    // A new document has no file yet: ask for one rather than write into the current folder;
    // a file never read is proposed and its replacement confirmed first.
    if (dokument->neu)
        return speichernUnter(dokument, dokument->DateiName);
    return SaveFile(dokument, dokument->DateiName);
}

void frmEdit::dokumentGeschlossen(frmChild *) {
    if (dokumente().isEmpty())
        keinDokument();
}

void frmEdit::mnu_PrintDialog() {
    frmChild *dokument = aktivesDokument();
    if (!dokument)
        return;
    platform::PlainEdit *text = dokument->Text1;
    const auto wahl = platform::printing().selectionPrintDialog(this, text->selLength() > 0);
    if (!wahl)
        return;
    if (!wahl->selectionOnly)
        text->setSelLength(0);
    const QString druck = text->selLength() > 0 ? text->selText() : text->text();
    try {
        for (int kopie = 0; kopie < wahl->copies; ++kopie)
            platform::printing().printText(druck, 1);
    } catch (const std::exception &) {
        // the printer refused: the command ends without a message
    }
}

void frmEdit::mnu_PrinterConfig() {
    platform::printing().setupDialog(this);
}

void frmEdit::mnu_doku() {
    frmChild *dokument = aktivesDokument();
    if (!dokument)
        return;
    const QString browser = dateiDialog(false, oeffnenTitel, browserFilter, dialogName_);
    if (browser.isEmpty())
        return;
    platform::launcher().startDetached(browser, {dokument->windowTitle()});
}

} // namespace kodrin
