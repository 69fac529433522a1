// The main window's documents: opening, switching, saving, closing and deleting.
#include "tmain.h"

#include "documentwriter.h"
#include "errorreport.h"
#include "paths.h"
#include "templatepanel.h"
#include "textconversions.h"
#include "tmainshared.h"

#include "platform/controls/plainedit.h"
#include "platform/services/busycursor.h"
#include "platform/services/services.h"
#include "platform/text/cp1252.h"
#include "platform/text/lineends.h"
#include "platform/text/textfile.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>

#include <exception>

namespace wendrit {

using platform::mb::Cancel;
using platform::mb::No;
using platform::mb::Ok;
using platform::mb::Yes;

void TMain::StoreEditorState() {
    DocumentRecord &record = list.current();
    record.text = Textbox->text();
    record.modified = editorModified();
    record.caretPos = Textbox->toControl(Textbox->textCursor().position());
}

bool TMain::LoadDocument(const QString &path) {
    QString text;
    platform::BusyCursor busy(QFileInfo(path).size());
    try {
        text =
            platform::crlfEverywhere(platform::cp1252::decode(platform::textfile::readAll(path)));
    } catch (const std::exception &) {
        reportFileError(this, FileFailure::Read, path);
        return false;
    }
    busy.keepPainting();
    list.ListAppend();
    // The text goes into the editor once, its entities already turned into characters.
    showText(settings.LOADUML ? EntitiesToChars(text) : text);
    Dateiname = path;
    setDocumentCaption();
    showFolderOf(path);
    recordShownFile(text);
    return true;
}

void TMain::recordShownFile(const QString &text) {
    DocumentRecord &record = list.current();
    record.text = record.originalText = text;
    record.fileName = Dateiname;
    record.modified = false;
    dropdown->insertItem(0, Dateiname);
    dropdown->setCurrentIndex(0);
    clearEditorModified();
}

void TMain::ActivateDocument(int index) {
    const std::size_t remembered = list.currentIndex();
    const QString wanted = dropdown->itemText(index);
    list.ListLast();
    do {
        if (list.current().fileName == wanted) {
            dropdown->setCurrentIndex(index);
            showRecord();
            return;
        }
    } while (list.ListPrev());
    list.ListLast();
    while (list.currentIndex() != remembered && list.ListPrev()) {
    }
}

int TMain::entryOf(const QString &path) const {
    const QString wanted = fullPath(path);
    for (int i = 0; !wanted.isEmpty() && i < dropdown->count(); ++i)
        if (fullPath(dropdown->itemText(i)) == wanted)
            return i;
    return -1;
}

DocumentRecord *TMain::recordOf(const QString &path, const DocumentRecord *except) {
    const QString wanted = fullPath(path);
    // From 1: the unnamed text's record is no file's, whatever its name.
    for (std::size_t r = 1; !wanted.isEmpty() && r < list.size(); ++r) {
        DocumentRecord &record = list.at(r);
        if (&record != except && fullPath(record.fileName) == wanted)
            return &record;
    }
    return nullptr;
}

bool TMain::OpenDocument(const QString &path) {
    // One document per file, however its name is written.
    const int found = entryOf(path);
    bool shown = false;
    if (found < 0 && (path.isEmpty() || !QFileInfo(path).isFile())) {
        ask(this, QStringLiteral("Kann Datei nicht öffnen !"), platform::mb::OkOnly,
            QStringLiteral("Fehler"));
        // The file may have gone from the folder shown.
        rereadFileLists();
    } else if (!closeDeletedFileText()) {
        // The deleted file's text stays; it has no entry to select.
        dropdown->setCurrentIndex(-1);
    } else {
        StoreEditorState();
        if (found >= 0) {
            ActivateDocument(found);
            shown = true;
        } else {
            shown = LoadDocument(path);
            // A file that could not be read may have changed in the folder shown.
            if (!shown)
                rereadFileLists();
        }
    }
    UpdateStatusBar();
    if (!Dateiname.isEmpty())
        setDocumentCaption();
    if (Textbox->isVisible())
        Textbox->setFocus();
    return shown;
}

void TMain::AskOpenDocument() {
    if (auto path = platform::dialogs().openFile(this, OpenDialog))
        OpenDocument(*path);
}

bool TMain::writeTextFile(const QString &path, bool entities) {
    // A file written anew shows in the panels at once.
    const bool listedBefore = QFileInfo::exists(path);
    try {
        // Converted and encoded from the editor piece by piece: a long text is never copied.
        platform::textfile::saveAtomic(path, [&](platform::textfile::Sink &sink) {
            DocumentWriter writer(sink, entities);
            Textbox->textPieces([&](QStringView piece) { return writer.add(piece); });
            writer.finish();
        });
        if (!listedBefore)
            rereadFileLists();
        return true;
    } catch (const std::exception &) {
        reportFileError(this, FileFailure::Write, path);
        return false;
    }
}

bool TMain::SaveDocument() {
    if (Dateiname.isEmpty())
        return SaveDocumentAs();
    if (!writeTextFile(Dateiname, settings.SAVEUML))
        return false;
    clearEditorModified();
    // The entry takes the text whenever the document is left: copying a long text here would
    // cost more than writing it.
    DocumentRecord &record = list.current();
    record.caretPos = Textbox->toControl(Textbox->textCursor().position());
    record.modified = false;
    if (!shownTextIsListed()) {
        // The file was deleted while shown and is written anew: it is listed again.
        dropdown->insertItem(0, Dateiname);
        dropdown->setCurrentIndex(0);
    }
    UpdateStatusBar();
    return true;
}

bool TMain::SaveDocumentAs() {
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Datei speichern als...");
    request.filter =
        QStringLiteral("HTML (*.htm;*.html)|*.htm;*.html|Vorlage (*.txt)|*.txt|Alle Dateien|*.*");
    request.defaultExtension = QStringLiteral("htm");
    request.filterExtensions = {QStringLiteral("htm"), QStringLiteral("txt"),
                                QStringLiteral("htm")};
    request.flags =
        platform::ofn::OverwritePrompt | platform::ofn::HideReadOnly | platform::ofn::PathMustExist;
    request.initialName = Dateiname;
    const auto chosen = platform::dialogs().saveFile(this, request);
    if (!chosen)
        return false;
    // Two documents of one file would both be written, the older last: the one open under the
    // name gives way, once it is asked about.
    DocumentRecord *replaced = nullptr;
    if (!otherDocumentMayGo(*chosen, replaced))
        return false;
    // Write first: the entries change only once the file is safely there.
    if (!writeTextFile(*chosen, settings.SAVEUML))
        return false;
    if (replaced)
        dropRecord(*replaced);
    const QString text = Textbox->text();
    if (!Dateiname.isEmpty()) {
        // A listed document, or a file deleted while shown, which has no entry.
        list.ListDelete();
        removeEntryOf(Dateiname);
    } else if (list.currentIsFirst()) {
        // The unnamed text now lives under its name.
        list.current().text.clear();
        list.current().modified = false;
    }
    Dateiname = *chosen;
    setDocumentCaption();
    showFolderOf(Dateiname); // reads its files anew, the new file among them
    vpanel->readFiles();
    list.ListAppend();
    recordShownFile(text);
    UpdateStatusBar();
    return true;
}

bool TMain::otherDocumentMayGo(const QString &path, DocumentRecord *&other) {
    other = recordOf(path, &list.current());
    if (!other || !other->modified)
        return true;
    // The question is about the text on the screen.
    DocumentRecord &saving = list.current();
    StoreEditorState();
    goToRecord(*other);
    showRecord();
    setDocumentCaption();
    dropdown->setCurrentIndex(entryOf(Dateiname));
    const int answer = ask(this, QStringLiteral("Text vor schliessen speichern"),
                           platform::mb::YesNoCancel, QStringLiteral("Schliessen"));
    // Ja writes as the close question does; a failed write keeps the document, and so does
    // Nein until the new text is safely in its place.
    const bool mayGo = answer == No || (answer == Yes && writeTextFile(Dateiname, false));
    if (answer == Yes && mayGo)
        clearEditorModified();
    StoreEditorState();
    goToRecord(saving);
    showRecord();
    if (Dateiname.isEmpty())
        setWindowTitle(programCaption);
    else
        setDocumentCaption();
    // A deleted file's text has no entry.
    dropdown->setCurrentIndex(entryOf(Dateiname));
    UpdateStatusBar();
    return mayGo;
}

void TMain::dropRecord(DocumentRecord &record) {
    const QString path = record.fileName;
    DocumentRecord &shown = list.current();
    goToRecord(record);
    list.ListDelete();
    goToRecord(shown);
    removeEntryOf(path);
}

void TMain::GoToSentinel() {
    // The unnamed text's record is the first: a file may be named like it ("nil").
    list.ListLast();
    while (list.ListPrev()) {
    }
}

void TMain::CloseDocument() {
    const bool unnamedClosed = list.currentIsFirst();
    const QString closed = Dateiname;
    list.ListDelete();
    // The unnamed record is current before the editor changes: the change handler must not
    // mark the document listed before the closed one.
    GoToSentinel();
    DocumentRecord &unnamed = list.current();
    // A changed unnamed text waiting behind the closed document comes back; else the editor
    // is emptied.
    if (unnamedClosed || !unnamed.modified) {
        unnamed.text.clear();
        unnamed.caretPos = 0;
        unnamed.modified = false;
    }
    showRecord();
    setWindowTitle(programCaption);
    // The closed document's own entry: a switch may have selected another one already.
    removeEntryOf(closed);
    dropdown->setCurrentIndex(-1);
    UpdateStatusBar();
}

void TMain::removeEntryOf(const QString &path) {
    const int entry =
        path.isEmpty() ? -1 : dropdown->findText(path, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0)
        dropdown->removeItem(entry);
}

void TMain::showRecord() {
    DocumentRecord &record = list.current();
    const bool modified = record.modified;
    showText(record.text);
    // The change handler marked the record: its own mark goes back.
    record.modified = modified;
    Dateiname = list.currentIsFirst() ? QString() : record.fileName;
    Textbox->setSelStart(record.caretPos);
    setEditorModified(modified);
}

void TMain::CloseWithPrompt() {
    if (editorModified()) {
        const int answer = ask(this, QStringLiteral("Text vor schliessen speichern"),
                               platform::mb::YesNoCancel, QStringLiteral("Schliessen"));
        if (answer == Cancel) {
            UpdateStatusBar();
            return;
        }
        if (answer == Yes) {
            // Nothing is closed unsaved after Yes: a failed write or a cancelled name dialog
            // keeps the document open with its text.
            const bool saved =
                Dateiname.isEmpty() ? SaveDocumentAs() : writeTextFile(Dateiname, false);
            if (!saved) {
                UpdateStatusBar();
                return;
            }
        }
    }
    CloseDocument();
}

void TMain::RenameFileWithDialog(const QString &path) {
    if (path.isEmpty())
        return;
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Datei umbenennen in:");
    request.initialName = path;
    request.flags = platform::ofn::HideReadOnly | platform::ofn::PathMustExist;
    const auto chosen = platform::dialogs().saveFile(this, request);
    if (!chosen || *chosen == path)
        return;
    // A file under an open document's name would be replaced by that document's next save:
    // refused, as a rename onto an existing file is.
    if (!recordOf(*chosen) && QFile::rename(path, *chosen))
        rereadFileLists();
    else
        ask(this, QStringLiteral("Konnte Datei nicht umbenennen !"), platform::mb::OkOnly,
            QStringLiteral("Fehler"));
}

void TMain::nextDocument() {
    if (dropdown->count() == 0)
        return;
    int index = dropdown->currentIndex() - 1;
    if (index < 0)
        index = dropdown->count() - 1;
    dropdown->setCurrentIndex(index);
    dropdownChange();
}

void TMain::previousDocument() {
    if (dropdown->count() == 0)
        return;
    int index = dropdown->currentIndex() + 1;
    if (index >= dropdown->count())
        index = 0;
    dropdown->setCurrentIndex(index);
    dropdownChange();
}

void TMain::dropdownChange() {
    const int index = dropdown->currentIndex();
    if (index < 0 || dropdown->itemText(index) == Dateiname)
        return;
    const QString path = dropdown->itemText(index);
    OpenDocument(path);
    showFolderOf(path);
}

void TMain::restoreOriginalText() {
    if (ask(this,
            QStringLiteral(
                "Alle Änderungen dieser Datei seit dem letzem Öffnen rückgängig machen ?"),
            platform::mb::OkCancel, QStringLiteral("Vorsicht !")) != Ok)
        return;
    ReplaceEditorText(list.current().originalText);
    if (settings.LOADUML)
        ReplaceEditorText(EntitiesToChars(Textbox->text()));
}

void TMain::acceptOriginalText() {
    list.current().originalText = Textbox->text();
}

void TMain::deleteFile() {
    if (!Dateiname.isEmpty() && ask(this, QStringLiteral("Die aktuelle Datei löschen?"),
                                    platform::mb::OkCancel, QStringLiteral("Warnung")) == Ok) {
        if (QFile::remove(Dateiname)) {
            // The text stays shown in its own record until it is saved anew or closed; on no
            // disk now, it counts as changed.
            removeEntryOf(Dateiname);
            dropdown->setCurrentIndex(-1);
            list.current().modified = true;
            setEditorModified(true);
            ask(this, QStringLiteral("Datei wurde gelöscht !"), platform::mb::OkOnly,
                QStringLiteral("Hinweis"));
        } else {
            ask(this, QStringLiteral("Datei konnte nicht gelöscht werden !"), platform::mb::OkOnly,
                QStringLiteral("Hinweis"));
        }
    }
    UpdateStatusBar();
    rereadFileLists();
}

} // namespace wendrit
