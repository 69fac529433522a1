#pragma once

#include "documentlist.h"
#include "editorsettings.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QMenu;

namespace platform {
class RichEdit;
}

namespace wendrit {

class FilePanel;
class ImageViewers;
class TSuchen;
class TemplatePanel;
class Terrorlog;
class Tersetzen;
class Texitform;

// The main window: one editor for every open document, the list of open documents above it,
// the status bar below it.
class TMain : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs CheckPara with the arguments after the program's name.
    explicit TMain(const QStringList &arguments, QWidget *parent = nullptr);
    ~TMain() override;

    platform::RichEdit *Textbox = nullptr;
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

    EditorSettings settings;
    DocumentList list;

    QAction *action(const QString &name) const;

    void UpdateStatusBar();
    void ApplyEditorFont();
    void UpdateUserMenu();

    void StoreEditorState();
    bool LoadDocument(const QString &path);
    void ActivateDocument(int index);
    void OpenDocument(const QString &path);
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

    bool RunExitDialog();
    bool FormCloseQuery();
    void FormClose();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CheckPara(const QStringList &arguments);
    void buildMenus();
    void buildToolPanel(QWidget *panel);
    void assignShortcuts();
    QAction *addItem(QMenu *menu, const QString &name, const QString &caption,
                     std::function<void()> run, const QKeySequence &key = {});
    void onEditorChanged();
    void readSettingsFile();
    void setDocumentCaption();
    void clearEditorModified();
    void setEditorModified(bool modified);
    bool editorModified() const;
    void showText(const QString &text);
    bool writeTextFile(const QString &path, const QString &text);
    void convertWhole(QString (*convert)(const QString &));
    void convertSelection(QString (*convert)(const QString &));
    void selectEditorFont(int number);
    QWidget *buildMiddle(QWidget *central);
    void createToolWindows();
    void addPanelCommands(QMenu *bearbeiten, QMenu *markierung);
    void applyPanelSettings();
    void storePanelSettings();

    QWidget *toolPanel_ = nullptr;
    QAction *font1_ = nullptr;
    QAction *font2_ = nullptr;
    std::array<QAction *, 10> userItems_{};
    bool settingsFileFound_ = false;
    bool writeFailed_ = false; // the last write was tried and failed
};

} // namespace wendrit
