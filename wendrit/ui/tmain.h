#pragma once

#include "documentlist.h"
#include "editorsettings.h"

#include "platform/controls/plainedit.h"
#include "platform/services/dialogs.h"

#include <QColor>
#include <QHash>
#include <QMainWindow>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QSpinBox;
class QVBoxLayout;

namespace wendrit {

class EditorDocument;
class FilePanel;
class ImageViewers;
class TSuchen;
class TemplatePanel;
class Terrorlog;
class Tersetzen;
class Texitform;
class Tnewform;
struct TagCommand;

// The main window: one editor for every open document, the list of open documents above it,
// the status bar below it.
class TMain : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs CheckPara with the arguments after the program's name.
    explicit TMain(const QStringList &arguments, QWidget *parent = nullptr);
    ~TMain() override;

    QAction *action(const QString &name) const;

    void UpdateStatusBar();
    void ApplyEditorFont();
    void UpdateUserMenu();

    void StoreEditorState();
    bool LoadDocument(const QString &path);
    void ActivateDocument(int index);
    // False when nothing else is shown: no such file, not readable, or the user kept the text
    // shown.
    bool OpenDocument(const QString &path);
    void AskOpenDocument();
    bool SaveDocument();
    bool SaveDocumentAs();
    void GoToSentinel();
    void CloseDocument();
    void CloseWithPrompt();
    void RenameFileWithDialog(const QString &path);
    void nextDocument();
    void previousDocument();
    void dropdownChange();
    void restoreOriginalText();
    void acceptOriginalText();
    void deleteFile();

    void ReplaceEditorText(const QString &text);
    void InsertWithTagCase(const QString &text);
    void WrapSelection(const QString &start, const QString &end);
    void InsertImageTag(const QString &file);
    void OpenInBrowser(const QString &path);
    void preview();
    void openHtmlDocumentation();
    void openHelpPage();

    // The file and template panels, the picture viewers and the search windows.
    void ApplyCommand(const QString &body);
    void runUserCommandDialog();
    // Tag commands, lists and the panels' buttons.
    void runTagCommand(const TagCommand &command);
    void runTagCommand(const QString &name);
    void replaceLines(QString (*rewrite)(const QString &));
    void numberedList(QChar type, bool toClipboard);
    void insertPlain(const QString &text);
    void toggleTabPanel();
    void toggleZPanel();

    // Edit, print and the dialogs of the file row.
    void undo();
    void cutSelection();
    void copySelection();
    void pasteClipboard();
    void selectAll();
    void printText();
    void showNewDocumentDialog();
    // False when the user kept the text shown (the dialog stays open).
    bool CreateNewDocument(const QString &text);
    void showSettingsDialog();
    QString AskFileName(const QString &title, const QString &initialName);
    std::optional<QColor> AskColour();

    bool RunExitDialog();
    bool FormCloseQuery();
    void FormClose();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The tests' way in to the widgets and data.
    friend class TMainAccess;

    void CheckPara(const QStringList &arguments);
    void buildMenus();
    void buildToolPanel(QWidget *panel);
    QMenu *menuAt(const QString &path);
    void fillTagMenus();
    void buildEditItems();
    void buildToolRows(QVBoxLayout *layout);
    void buildPanels(QVBoxLayout *layout);
    bool askUnsavedText();
    void showUnnamedDocument();
    bool shownTextIsListed() const;
    // A file deleted while shown: its text has a record but no entry.
    bool shownFileDeleted() const;
    // Shows the current record: its text, caret, mark and name.
    void showRecord();
    void goToRecord(const DocumentRecord &record);
    void removeEntryOf(const QString &path);
    // The list's entry that names the same file as the path, or -1.
    int entryOf(const QString &path) const;
    // The record of a named document under the path, other than `except`, or none.
    DocumentRecord *recordOf(const QString &path, const DocumentRecord *except = nullptr);
    // Before the shown text is saved under the path: another document open under it is asked
    // about, shown, as its close question asks. False when the user keeps it or its text could
    // not be written; `other` is the record to take out once the save is done.
    bool otherDocumentMayGo(const QString &path, DocumentRecord *&other);
    // Takes a record that is not shown out of the list, with its entry.
    void dropRecord(DocumentRecord &record);
    // Closes a deleted file's text shown, with the close question; false when it stays.
    bool closeDeletedFileText();
    // Asks before a changed unnamed text is replaced; false when it stays.
    bool unnamedTextMayGo();
    // The list's entries whose documents are changed, in the list's order.
    QStringList modifiedEntries() const;
    // Saves and closes the documents in turn; false when one of them could not be saved.
    bool saveAndClose(const QStringList &paths);
    void assignShortcuts();
    QAction *addItem(QMenu *menu, const QString &name, const QString &caption,
                     std::function<void()> run, const QKeySequence &key = {});
    void onEditorChanged();
    void readSettingsFile();
    void setDocumentCaption();
    void clearEditorModified();
    // The list's new current entry holds the shown text, unchanged, under `Dateiname`, which
    // heads the file drop-down.
    void recordShownFile(const QString &text);
    void setEditorModified(bool modified);
    bool editorModified() const;
    void showText(const QString &text);
    // Writes the shown text to the file, its special characters as entities where asked.
    bool writeTextFile(const QString &path, bool entities);
    void convertWhole(QString (*convert)(const QString &));
    void convertSelection(QString (*convert)(const QString &));
    void selectEditorFont(int number);
    QWidget *buildMiddle(QWidget *central);
    void createToolWindows();
    void addPanelCommands(QMenu *bearbeiten, QMenu *markierung);
    void applyPanelSettings();
    // The file panel's folder list goes to the folder that holds the file.
    void showFolderOf(const QString &path);
    // The files of the template and file panels read anew after a command changed them.
    void rereadFileLists();
    void storePanelSettings();

    platform::PlainEdit *Textbox = nullptr;
    QComboBox *dropdown = nullptr;
    QString Dateiname;
    QStringList Memo;
    std::array<QLabel *, 5> status{};
    QMenu *user = nullptr;
    Texitform *exitform = nullptr;
    TSuchen *Suchen = nullptr;
    Tersetzen *ersetzen = nullptr;
    Terrorlog *errorlog = nullptr;
    ImageViewers *viewers = nullptr;
    FilePanel *filePanel = nullptr;
    TemplatePanel *vpanel = nullptr;
    Tnewform *newform = nullptr;
    QMenu *TextboxPopUp = nullptr;
    QWidget *tabpanel = nullptr;
    QWidget *zpanel = nullptr;
    QSpinBox *Zeilen = nullptr;
    QSpinBox *Spalten = nullptr;
    // The main open dialog: its title and name change for a moment where others borrow it.
    platform::FileDialogRequest OpenDialog;

    EditorSettings settings;
    DocumentList list;
    std::unique_ptr<EditorDocument> shown_; // what the windows beside the editor work on
    QWidget *toolPanel_ = nullptr;
    QHash<QString, QMenu *> menus_;
    std::optional<QColor> lastColour_;
    QAction *font1_ = nullptr;
    QAction *font2_ = nullptr;
    std::array<QAction *, 10> userItems_{};
    bool settingsFileFound_ = false;
};

} // namespace wendrit
