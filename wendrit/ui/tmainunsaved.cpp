// The main window's questions before a changed text leaves the editor: a new page, a switch
// away from a deleted file's text, quitting and the exit dialog.
#include "tmain.h"

#include "texitform.h"
#include "tmainshared.h"

#include "platform/controls/plainedit.h"
#include "platform/services/services.h"

#include <QComboBox>

namespace wendrit {

using platform::mb::Cancel;
using platform::mb::No;
using platform::mb::Yes;

bool TMain::shownTextIsListed() const {
    return !Dateiname.isEmpty() && dropdown->findText(Dateiname, Qt::MatchExactly) >= 0;
}

bool TMain::shownFileDeleted() const {
    return !Dateiname.isEmpty() && !shownTextIsListed();
}

void TMain::showUnnamedDocument() {
    StoreEditorState();
    GoToSentinel();
    showRecord();
    setWindowTitle(programCaption);
    dropdown->setCurrentIndex(-1);
}

void TMain::goToRecord(const DocumentRecord &record) {
    list.ListLast();
    while (&list.current() != &record && list.ListPrev()) {
    }
}

bool TMain::closeDeletedFileText() {
    // No entry leads back to it once another text is shown.
    if (!shownFileDeleted())
        return true;
    CloseWithPrompt();
    return !shownFileDeleted();
}

bool TMain::unnamedTextMayGo() {
    const bool shown = Dateiname.isEmpty();
    if (!(shown ? editorModified() : list.at(0).modified))
        return true;
    const QString back = Dateiname;
    // The question is about the text on the screen: Nein must not seem to be about another.
    if (!shown)
        showUnnamedDocument();
    const int answer = ask(this, QStringLiteral("Text vor schliessen speichern"),
                           platform::mb::YesNoCancel, QStringLiteral("Schliessen"));
    if (answer == No || (answer == Yes && SaveDocumentAs()))
        return true;
    // Kept: everything as it was, the document shown before included.
    if (!shown)
        OpenDocument(back);
    return false;
}

bool TMain::RunExitDialog() {
    return exitform->run(modifiedEntries());
}

QStringList TMain::modifiedEntries() const {
    QStringList modified;
    for (int i = 0; i < dropdown->count(); ++i) {
        const QString entry = dropdown->itemText(i);
        // From 1: the unnamed text's record is no entry, whatever its name.
        for (std::size_t r = 1; r < list.size(); ++r)
            if (list.at(r).modified && list.at(r).fileName == entry) {
                modified << entry;
                break;
            }
    }
    return modified;
}

bool TMain::saveAndClose(const QStringList &paths) {
    Textbox->hide();
    QStringList unsaved;
    bool stopped = false;
    for (const QString &path : paths) {
        // A deleted file's text in the editor is asked about first; Cancel stops here.
        if (!OpenDocument(path)) {
            stopped = true;
            break;
        }
        // The save named the file it could not write; the others are saved all the same.
        if (SaveDocument())
            CloseDocument();
        else
            unsaved << path;
    }
    // The program stays with the first document not saved shown, still changed.
    if (!stopped && !unsaved.isEmpty())
        OpenDocument(unsaved.first());
    Textbox->show();
    return !stopped && unsaved.isEmpty();
}

namespace {
int askSaveBeforeQuitting(QWidget *parent) {
    return ask(parent,
               QStringLiteral(
                   "Sollen die aktuellen Änderungen im Editor in eine Datei gespeichert werden ?"),
               platform::mb::YesNoCancel, QStringLiteral("Bestätigen"));
}
} // namespace

bool TMain::askUnsavedText() {
    // The shown text when no entry holds it: the unnamed text or a deleted file's text. A
    // cancelled or failed save keeps the program open: the text would be lost.
    if (editorModified() && !shownTextIsListed()) {
        const int answer = askSaveBeforeQuitting(this);
        if (answer == Cancel || (answer == Yes && !SaveDocumentAs()))
            return false;
    }
    // A changed unnamed text behind the document shown: shown while it is asked about.
    if (Dateiname.isEmpty() || !list.at(0).modified)
        return true;
    const DocumentRecord *deleted = shownFileDeleted() ? &list.current() : nullptr;
    const QString back = Dateiname;
    showUnnamedDocument();
    const int answer = askSaveBeforeQuitting(this);
    const bool saved = answer == Yes && SaveDocumentAs();
    // The deleted file's text comes back, as no entry would lead to it, unless the unnamed text
    // was saved under its name and took its place.
    if (deleted && entryOf(back) < 0) {
        StoreEditorState();
        goToRecord(*deleted);
        showRecord();
        setDocumentCaption();
        dropdown->setCurrentIndex(-1);
    } else if (!deleted && answer != Yes) {
        OpenDocument(back);
    }
    return saved || answer == No;
}

bool TMain::FormCloseQuery() {
    if (!askUnsavedText())
        return false;
    return modifiedEntries().isEmpty() || RunExitDialog();
}

} // namespace wendrit
