// The main window's documents: opening, switching, saving, closing and the exit question.
#include "tmain.h"

#include "documentwriter.h"
#include "errorreport.h"
#include "templatepanel.h"
#include "texitform.h"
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
            const bool modified = list.current().modified;
            showText(list.current().text);
            list.current().modified = modified;
            Dateiname = list.current().fileName;
            Textbox->setSelStart(list.current().caretPos);
            setEditorModified(modified);
            return;
        }
    } while (list.ListPrev());
    list.ListLast();
    while (list.currentIndex() != remembered && list.ListPrev()) {
    }
}

void TMain::OpenDocument(const QString &path) {
    StoreEditorState();
    int found = -1;
    for (int i = 0; i < dropdown->count(); ++i)
        if (dropdown->itemText(i) == path)
            found = i;
    if (found >= 0) {
        ActivateDocument(found);
    } else if (!path.isEmpty() && QFileInfo(path).isFile()) {
        LoadDocument(path);
    } else {
        ask(this, QStringLiteral("Kann Datei nicht öffnen !"), platform::mb::OkOnly,
            QStringLiteral("Fehler"));
        // The file may have gone from the folder shown.
        rereadFileLists();
    }
    UpdateStatusBar();
    if (!Dateiname.isEmpty())
        setDocumentCaption();
    if (Textbox->isVisible())
        Textbox->setFocus();
}

void TMain::AskOpenDocument() {
    if (auto path = platform::dialogs().openFile(this, OpenDialog))
        OpenDocument(*path);
}

bool TMain::writeTextFile(const QString &path, bool entities) {
    try {
        // Converted and encoded from the editor piece by piece: a long text is never copied.
        platform::textfile::saveAtomic(path, [&](platform::textfile::Sink &sink) {
            DocumentWriter writer(sink, entities);
            Textbox->textPieces([&](QStringView piece) { return writer.add(piece); });
            writer.finish();
        });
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
    // Write first: the entries change only once the file is safely there.
    if (!writeTextFile(*chosen, settings.SAVEUML))
        return false;
    const QString text = Textbox->text();
    if (shownTextIsListed()) {
        list.ListDelete();
        if (dropdown->currentIndex() >= 0)
            dropdown->removeItem(dropdown->currentIndex());
    } else if (list.current().fileName == sentinelName) {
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

void TMain::GoToSentinel() {
    list.ListLast();
    while (list.current().fileName != sentinelName && list.ListPrev()) {
    }
}

void TMain::CloseDocument() {
    list.ListDelete();
    // The unnamed record is current before the editor is emptied: the change handler must not
    // mark the document listed before the closed one.
    GoToSentinel();
    Dateiname.clear();
    showText(QString());
    setWindowTitle(programCaption);
    list.current().modified = false;
    clearEditorModified();
    if (dropdown->currentIndex() >= 0)
        dropdown->removeItem(dropdown->currentIndex());
    dropdown->setCurrentIndex(-1);
    UpdateStatusBar();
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
    if (QFile::rename(path, *chosen))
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
            list.ListDelete();
            GoToSentinel();
            if (dropdown->currentIndex() >= 0)
                dropdown->removeItem(dropdown->currentIndex());
            dropdown->setCurrentIndex(-1);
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

bool TMain::RunExitDialog() {
    return exitform->run(modifiedEntries());
}

QStringList TMain::modifiedEntries() const {
    QStringList modified;
    for (int i = 0; i < dropdown->count(); ++i) {
        const QString entry = dropdown->itemText(i);
        for (std::size_t r = 0; r < list.size(); ++r)
            if (list.at(r).modified && list.at(r).fileName == entry) {
                modified << entry;
                break;
            }
    }
    return modified;
}

bool TMain::saveAndClose(const QStringList &paths) {
    Textbox->hide();
    bool saved = true;
    for (const QString &path : paths) {
        OpenDocument(path);
        // A failed save keeps the program running with the document shown.
        if (!SaveDocument()) {
            saved = false;
            break;
        }
        CloseDocument();
    }
    Textbox->show();
    return saved;
}

bool TMain::shownTextIsListed() const {
    return !Dateiname.isEmpty() && dropdown->findText(Dateiname, Qt::MatchExactly) >= 0;
}

void TMain::showUnnamedDocument() {
    StoreEditorState();
    GoToSentinel();
    const DocumentRecord &unnamed = list.current();
    const bool modified = unnamed.modified;
    showText(unnamed.text);
    Textbox->setSelStart(unnamed.caretPos);
    Dateiname.clear();
    setWindowTitle(programCaption);
    dropdown->setCurrentIndex(-1);
    list.current().modified = modified;
    setEditorModified(modified);
}

bool TMain::askUnsavedText() {
    // Changed text that no list entry holds: the unnamed text, shown or not, or the text of a
    // file deleted while shown.
    const bool shownAtRisk = editorModified() && !shownTextIsListed();
    bool unnamedModified = false;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list.at(i).fileName == sentinelName && list.at(i).modified)
            unnamedModified = true;
    const bool unnamedAtRisk = !shownAtRisk && shownTextIsListed() && unnamedModified;
    if (!shownAtRisk && !unnamedAtRisk)
        return true;
    const int answer =
        ask(this,
            QStringLiteral(
                "Sollen die aktuellen Änderungen im Editor in eine Datei gespeichert werden ?"),
            platform::mb::YesNoCancel, QStringLiteral("Bestätigen"));
    if (answer == Cancel)
        return false;
    if (answer != Yes)
        return true;
    if (unnamedAtRisk)
        showUnnamedDocument();
    // A cancelled or failed save keeps the program open: the text would be lost.
    return SaveDocumentAs();
}

bool TMain::FormCloseQuery() {
    if (!askUnsavedText())
        return false;
    return modifiedEntries().isEmpty() || RunExitDialog();
}

} // namespace wendrit
