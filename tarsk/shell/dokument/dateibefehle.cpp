/*
 * Carries out the file commands on the frame's documents: new, open and load, save, save as, print
 * and printer setup. Loading decodes the file as cp1252, gives every line a CR LF end, colours the
 * tags in the shared scratch box and moves its finished document into a new window. Saving encodes
 * back to cp1252 and writes atomically. hm().speichernabgebrochen tells callers whether the last
 * save attempt ended without writing, and dateispeichernunter marks a document with no file yet,
 * whose Save becomes Save As.
 */
#include "dokument/dateibefehle.h"

#include "dokument/form2.h"
#include "dokument/tagengine.h"
#include "gemeinsam/fehlermeldung.h"
#include "gemeinsam/fensterbuch.h"
#include "gemeinsam/hauptmodul.h"
#include "platform/controls/richedit.h"
#include "platform/runtime/events.h"
#include "platform/services/busycursor.h"
#include "platform/services/dialogs.h"
#include "platform/services/printing.h"
#include "platform/services/services.h"
#include "platform/text/cp1252.h"
#include "platform/text/lineends.h"
#include "platform/text/textfile.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextDocument>

#include <memory>

namespace tarsk {

namespace {

// Open and Save As ask with the same filter and flags.
platform::FileDialogRequest dateidialog() {
    platform::FileDialogRequest request;
    request.filter = dateifilter;
    request.flags = dateidialogflags;
    return request;
}

} // namespace

// The empty HTML page with a title placeholder and an empty body; every line ends in CR LF.
QString seitenvorlage() {
    return QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>Titel der Seite hier angeben</TITLE>\r\n"
                          "</HEAD>\r\n<BODY>\r\n\r\n</BODY>\r\n</HTML>");
}

QString zeilenLaden(const QString &roh) {
    return platform::crlfLines(roh);
}

void neuesdokument() {
    Fensterbuch &buch = fensterbuch();
    Form2 *neu = nullptr;
    guarded([&] {
        buch.rahmen()->setEnabled(false);
        platform::setHourglass();
    });
    guarded([&] { emit buch.dokumentKommt(); });
    guarded([&] {
        neu = buch.dokumentErzeugen();
        if (!neu)
            throw platform::RuntimeError(platform::err::NoObject);
        // The caption uses the counter before it is raised: with the counter at 3 this window is
        // "unbenannt3" and the next is "unbenannt4".
        neu->setCaption(QStringLiteral("unbenannt") + QString::number(hm().neuzaehler));
    });
    // The counter is raised outside guarded, so it also rises when creation failed.
    ++hm().neuzaehler;
    guarded([&] {
        if (!neu)
            throw platform::RuntimeError(platform::err::NoObject);
        // A new document has no file yet, so its first save goes through Save As.
        neu->dateispeichernunter = true;
    });
    guarded([&] {
        platform::setDefaultPointer();
        if (!neu)
            throw platform::RuntimeError(platform::err::NoObject);
        emit buch.dokumentZeigen(neu);
        // Pending events are processed so the window is shown before it takes the focus.
        platform::doEvents();
    });
    guarded([&] {
        buch.rahmen()->setEnabled(true);
        aktivesDokument().Text1->setFocus();
    });
}

void dokumentoeffnen() {
    Fensterbuch &buch = fensterbuch();
    auto name = platform::dialogs().openFile(buch.rahmen(), dateidialog());
    if (!name)
        return;
    try {
        hm().dateipfad = *name;
        // Files at or above groessengrenze are refused with a message; a length that cannot be
        // read throws and ends the command quietly.
        if (platform::textfile::length(hm().dateipfad) < groessengrenze)
            dokumentladen();
        else
            platform::dialogs().messageBox(
                buch.rahmen(), QStringLiteral("Die Datei ist zu groß um geöffnet zu werden."),
                platform::mb::OkOnly, apptitle);
    } catch (const platform::RuntimeError &) {
        // a name that cannot be opened ends the command quietly
    }
}

void dokumentladen() {
    Fensterbuch &buch = fensterbuch();
    guarded([&] { buch.rahmen()->setEnabled(false); });
    guarded([&] { platform::setHourglass(); });
    try {
        // The raw bytes are decoded as cp1252 and then given CR LF line ends before the tags are
        // coloured.
        const QString text =
            zeilenLaden(platform::cp1252::decode(platform::textfile::readAll(hm().dateipfad)));
        buch.ablage()->setText(text);
        tagsfaerben(true);
        emit buch.dokumentKommt();
        // Taken before the window exists: its load uses the scratch box for the template.
        std::unique_ptr<QTextDocument> inhalt = buch.ablage()->takeDocument();
        // The window is created only after the document has been taken, because its load reuses
        // the scratch box.
        Form2 *neu = buch.dokumentErzeugen();
        if (!neu)
            throw platform::RuntimeError(platform::err::NoObject);
        // Shown at its final size first, so the long text is laid out once.
        emit buch.dokumentZeigen(neu);
        neu->Text1->adoptDocument(std::move(inhalt));
        // The caption keeps the path's own case: it is where Save writes.
        neu->setCaption(hm().dateipfad);
        // Set last, once the loaded text is in place, so the new window starts as unchanged.
        neu->geandert = false;
    } catch (const platform::RuntimeError &) {
        platform::dialogs().messageBox(buch.rahmen(),
                                       QStringLiteral("Fehler beim Öffnen der Datei"),
                                       platform::mb::OkOnly, apptitle);
    }
    // These steps run after the try block, so the frame is enabled again and the cursor restored
    // whether or not the load succeeded.
    guarded([&] { platform::setDefaultPointer(); });
    guarded([&] { buch.rahmen()->setEnabled(true); });
    // The scratch box is emptied and its selection colour reset, so its next use starts plain.
    guarded([&] { buch.ablage()->setText(QString()); });
    guarded([&] { buch.ablage()->setSelColor(platform::windowTextColor()); });
    // After a failed load there may be no document to take the focus: nothing more to report.
    if (Form2 *dokument = buch.aktivesDokument())
        guarded([&] { dokument->Text1->setFocus(); });
}

namespace {

void schreiben(Form2 &dokument, const QString &pfad) {
    platform::textfile::saveAtomic(pfad, platform::cp1252::encode(dokument.Text1->text()));
}

} // namespace

// Another window of the file just written no longer shows what the file holds: it counts as
// changed, so that closing it asks before its text is dropped.
void dateiGeschrieben(const QString &pfad, const QString &text, const Form2 *ausser) {
    // With no MDI area there are no other windows to check.
    QMdiArea *flaeche = fensterbuch().flaeche();
    if (!flaeche)
        return;
    // Paths are compared in resolved form, so two spellings of one file match. A path that does
    // not resolve gives an empty string and ends the check.
    const QString datei = QFileInfo(pfad).canonicalFilePath();
    if (datei.isEmpty())
        return;
    for (QMdiSubWindow *sub : flaeche->subWindowList()) {
        auto *andere = qobject_cast<Form2 *>(sub->widget());
        // Skipped: the writing window itself, windows without a file, windows already changed, and
        // windows of other files.
        if (!andere || andere == ausser || andere->dateispeichernunter || andere->geandert ||
            QFileInfo(andere->caption()).canonicalFilePath() != datei)
            continue;
        // A window holding the same text still matches the file and stays unchanged.
        if (andere->Text1->text() != text)
            andere->geandert = true;
    }
}

void speicherfehler(const platform::RuntimeError &error) {
    platform::dialogs().messageBox(fensterbuch().rahmen(), error.description(),
                                   platform::mb::OkOnly | platform::mb::Exclamation, apptitle);
}

void dokumentspeichern() {
    Form2 *dokument = nullptr;
    try {
        dokument = &aktivesDokument();
    } catch (const platform::RuntimeError &error) {
        hm().speichernabgebrochen = true;
        fehlermeldung(error);
        return;
    }
    // A document with no file of its own is saved through Save As.
    if (dokument->dateispeichernunter) {
        speichernals();
        return;
    }
    platform::setHourglass();
    try {
        // The caption holds the file's path, as set by load and Save As.
        schreiben(*dokument, dokument->caption());
        // Reached only when the write did not throw, so other windows are marked only after a real
        // write.
        dateiGeschrieben(dokument->caption(), dokument->Text1->text(), dokument);
        platform::setDefaultPointer();
        dokument->dateispeichernunter = false;
        dokument->geandert = false;
        hm().speichernabgebrochen = false;
    } catch (const platform::RuntimeError &error) {
        platform::setDefaultPointer();
        speicherfehler(error);
        hm().speichernabgebrochen = true;
    }
}

void speichernals() {
    Fensterbuch &buch = fensterbuch();
    auto name = platform::dialogs().saveFile(buch.rahmen(), dateidialog());
    // A cancelled dialog counts as an aborted save for callers that go on to close.
    if (!name) {
        hm().speichernabgebrochen = true;
        return;
    }
    try {
        Form2 &dokument = aktivesDokument();
        schreiben(dokument, *name);
        dateiGeschrieben(*name, dokument.Text1->text(), &dokument);
        // The caption becomes the new path only after a successful write, so a failed write keeps
        // the old name.
        dokument.setCaption(*name);
        dokument.dateispeichernunter = false;
        dokument.geandert = false;
        hm().speichernabgebrochen = false;
    } catch (const platform::RuntimeError &error) {
        hm().speichernabgebrochen = true;
        // Saying nothing here would leave the user believing the text was saved.
        speicherfehler(error);
    }
}

void drucken() {
    try {
        auto kopien = platform::printing().printDialog(fensterbuch().rahmen());
        // An empty result means the print dialog was cancelled.
        if (!kopien)
            return;
        platform::printing().printText(aktivesDokument().Text1->text(), *kopien);
    } catch (const platform::RuntimeError &) {
        // a failed print ends the command without a message
    }
}

void druckereinrichten() {
    try {
        platform::printing().setupDialog(fensterbuch().rahmen());
    } catch (const platform::RuntimeError &) {
    }
}

} // namespace tarsk
