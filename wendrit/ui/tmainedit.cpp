// The main window's edit and print commands and the dialogs it opens for the file row and
// "Extras".
#include "tmain.h"

#include "editordocument.h"
#include "tmainshared.h"
#include "tnewform.h"
#include "tsetpersform.h"

#include "platform/controls/plainedit.h"
#include "platform/services/printing.h"
#include "platform/services/services.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>

namespace wendrit {

// Fills the Bearbeiten menu and the editor's context menu TextboxPopUp with the same undo, cut,
// copy and paste commands. Each entry gets its own object name, so the two sets stay distinct when
// looked up by name. Only the menu entries carry keys: Alt+Backspace, Shift+Del, Ctrl+Ins,
// Shift+Ins and Ctrl+M.
void TMain::buildEditItems() {
    QMenu *bearbeiten = menuAt(QStringLiteral("Be&arbeiten"));
    QAction *undoItem = addItem(
        bearbeiten, QStringLiteral("Rckgngig1"), QStringLiteral("&Rückgängig"), [this] { undo(); },
        QKeySequence(Qt::ALT | Qt::Key_Backspace));
    // Undo becomes the Bearbeiten menu's default action.
    bearbeiten->setDefaultAction(undoItem);
    addItem(
        bearbeiten, QStringLiteral("Ausschneiden1"), QStringLiteral("Aus&schneiden"),
        [this] { cutSelection(); }, QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    addItem(
        bearbeiten, QStringLiteral("Kopieren2"), QStringLiteral("&Kopieren"),
        [this] { copySelection(); }, QKeySequence(Qt::CTRL | Qt::Key_Insert));
    addItem(
        bearbeiten, QStringLiteral("Einfuegen"), QStringLiteral("&Einfügen"),
        [this] { pasteClipboard(); }, QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    addItem(
        bearbeiten, QStringLiteral("Allesmarkieren1"), QStringLiteral("Alles &markieren"),
        [this] { selectAll(); }, QKeySequence(Qt::CTRL | Qt::Key_M));
    bearbeiten->addSeparator();

    addItem(TextboxPopUp, QStringLiteral("Rckgngig2"), QStringLiteral("Rückgängig"),
            [this] { undo(); });
    TextboxPopUp->addSeparator();
    addItem(TextboxPopUp, QStringLiteral("Ausschneiden2"), QStringLiteral("&Ausschneiden"),
            [this] { cutSelection(); });
    addItem(TextboxPopUp, QStringLiteral("Kopieren3"), QStringLiteral("&Kopieren"),
            [this] { copySelection(); });
    addItem(TextboxPopUp, QStringLiteral("Einfgen1"), QStringLiteral("&Einfügen"),
            [this] { pasteClipboard(); });
    TextboxPopUp->addSeparator();
    menuAt(QStringLiteral("@|&Abschnitt"));
    // A disabled entry that only labels the context menu below it; it can never be triggered.
    QAction *heading = TextboxPopUp->addAction(QStringLiteral("Parameter :"));
    heading->setObjectName(QStringLiteral("Parameter1"));
    heading->setEnabled(false);
}

void TMain::undo() {
    Textbox->undo();
}

// Copies only when something is selected, so an empty selection leaves the clipboard unchanged.
void TMain::copySelection() {
    if (Textbox->selLength() > 0)
        QApplication::clipboard()->setText(Textbox->selText());
}

// An empty selection returns at once. Otherwise the selection is copied first and only then
// replaced by an empty string; reversing the order would put nothing on the clipboard.
void TMain::cutSelection() {
    if (Textbox->selLength() == 0)
        return;
    copySelection();
    Textbox->setSelText(QString());
}

// When the clipboard holds no text, the editor is left untouched. Otherwise the text replaces the
// current selection.
void TMain::pasteClipboard() {
    const QString text = QApplication::clipboard()->text();
    if (!text.isEmpty())
        Textbox->setSelText(text);
}

// Selects from position 0 across textLength characters, which is the whole text.
void TMain::selectAll() {
    Textbox->select(0, Textbox->textLength());
}

// Nothing prints unless the setup or print dialog returns true. A PrintError raised while printing
// is caught and shown as a critical message with only an OK button. Any other exception passes on
// to the caller.
void TMain::printText() {
    platform::Printing &printer = platform::printing();
    if (!printer.setupOrPrintDialog(this))
        return;
    try {
        printer.printText(Textbox->text(), 1);
    } catch (const platform::PrintError &) {
        ask(this, QStringLiteral("Ein-/Ausgabefehler beim Drucken."),
            platform::mb::OkOnly | platform::mb::Critical, QStringLiteral("RERO Dudiru PRO"));
    }
}

// newform is kept between calls, so a second request brings the same window forward and gives it
// focus rather than opening another.
void TMain::showNewDocumentDialog() {
    newform->show();
    newform->raise();
    newform->activateWindow();
}

// Returns false and changes nothing when either check refuses. Because of short-circuiting,
// unnamedTextMayGo is asked only after closeDeletedFileText agrees. On success the editor is
// emptied and text is inserted into it as the new unnamed document.
bool TMain::CreateNewDocument(const QString &text) {
    if (!closeDeletedFileText() || !unnamedTextMayGo())
        return false;
    if (!Dateiname.isEmpty()) {
        // The named document keeps its text and mark; only its caret is not stored.
        list.current().text = Textbox->text();
        Dateiname.clear();
        setWindowTitle(programCaption);
    }
    // Index -1 leaves the dropdown with no current entry, since the new text belongs to no file.
    dropdown->setCurrentIndex(-1);
    GoToSentinel();
    // Emptied afresh: undo never brings back the text shown before.
    showText(QString());
    // The new text goes in as a selection replacement in the emptied editor.
    Textbox->setSelText(text);
    UpdateStatusBar();
    return true;
}

// The dialog is modal and lives on the stack. Its edits reach the window only through the saved
// signal: settings is replaced as a whole and the editor font is reapplied. If the dialog closes
// without emitting saved, settings stays as it was. The two callbacks lend the dialog this
// window's colour and file pickers.
void TMain::showSettingsDialog() {
    Tsetpersform dialog(this, *shown_, settings);
    dialog.askColour = [this] { return AskColour(); };
    dialog.askFileName = [this](const QString &title, const QString &initialName) {
        return AskFileName(title, initialName);
    };
    connect(&dialog, &Tsetpersform::saved, this, [this](const EditorSettings &saved) {
        settings = saved;
        ApplyEditorFont();
    });
    dialog.exec();
}

// Borrows the shared OpenDialog for one call. The title is restored afterwards, so later open
// dialogs keep their usual title; initialName is not restored. A cancelled dialog yields an empty
// string.
QString TMain::AskFileName(const QString &title, const QString &initialName) {
    const QString oldTitle = OpenDialog.title;
    OpenDialog.title = title;
    OpenDialog.initialName = initialName;
    const auto chosen = platform::dialogs().openFile(this, OpenDialog);
    OpenDialog.title = oldTitle;
    return chosen.value_or(QString());
}

} // namespace wendrit
