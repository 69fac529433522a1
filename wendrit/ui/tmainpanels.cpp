// The main window's side panels, picture viewers, user commands and search windows.
#include "tmain.h"

#include "editordocument.h"
#include "filepanel.h"
#include "imageviewers.h"
#include "tcomform.h"
#include "templatepanel.h"
#include "terrorlog.h"
#include "tersetzen.h"
#include "tsuchen.h"
#include "usercommands.h"

#include "platform/controls/plainedit.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSplitter>

namespace wendrit {
namespace {

// Initial width in pixels of the template panel in the splitter.
constexpr int templatePanelWidth = 132;

} // namespace

// Builds a splitter with the file panel, editor and template panel at indices 0, 1 and 2.
// applyPanelSettings relies on indices 0 and 1. The stretch factors 0, 1, 0 give all growth to the
// editor. The panels' signals are routed to this window's open, picture-tag, browser, rename and
// command methods.
QWidget *TMain::buildMiddle(QWidget *central) {
    // The panels keep their widths when the window resizes; the editor takes the rest.
    auto *middle = new QSplitter(Qt::Horizontal, central);
    middle->setObjectName(QStringLiteral("middle"));
    middle->setChildrenCollapsible(false);
    viewers = new ImageViewers(this);
    filePanel = new FilePanel(this, *shown_, *viewers);
    connect(filePanel, &FilePanel::openRequested, this, &TMain::OpenDocument);
    connect(filePanel, &FilePanel::imageTagRequested, this, &TMain::InsertImageTag);
    connect(filePanel, &FilePanel::browserRequested, this, &TMain::OpenInBrowser);
    connect(filePanel, &FilePanel::renameRequested, this, &TMain::RenameFileWithDialog);
    connect(filePanel, &FilePanel::imageModeChanged, this,
            [this](bool on) { settings.IMAGEMODE = on; });
    vpanel = new TemplatePanel(this, *shown_);
    connect(vpanel, &TemplatePanel::openRequested, this, &TMain::OpenDocument);
    connect(vpanel, &TemplatePanel::commandRequested, this, &TMain::ApplyCommand);
    connect(vpanel, &TemplatePanel::renameRequested, this, &TMain::RenameFileWithDialog);
    middle->addWidget(filePanel);
    middle->addWidget(Textbox);
    middle->addWidget(vpanel);
    middle->setStretchFactor(0, 0);
    middle->setStretchFactor(1, 1);
    middle->setStretchFactor(2, 0);
    middle->setSizes({settings.FILEPANEL, 1000, templatePanelWidth});
    // Files written by the template panel make the file panel reread its list.
    connect(vpanel, &TemplatePanel::filesWritten, filePanel, &FilePanel::readFiles);
    return middle;
}

// The search, replace and error-log windows are created once and kept. Extended replace asks for
// the file panel's folder only when it calls panelFolder, so the folder is always current.
void TMain::createToolWindows() {
    Suchen = new TSuchen(this, *shown_);
    ersetzen = new Tersetzen(this);
    ersetzen->panelFolder = [this] { return filePanel->folder(); };
    errorlog = new Terrorlog(this, *shown_);
}

void TMain::addPanelCommands(QMenu *bearbeiten, QMenu *markierung) {
    bearbeiten->addSeparator();
    addItem(
        bearbeiten, QStringLiteral("Suchen1"), QStringLiteral("&Suchen und Ersetzen"),
        [this] { Suchen->showDialog(); }, Qt::Key_F6);
    addItem(
        bearbeiten, QStringLiteral("ErweitertesErsetzen1"), QStringLiteral("Erweitertes Ersetzen"),
        [this] { ersetzen->showDialog(); }, QKeySequence(Qt::CTRL | Qt::Key_F6));
    addItem(bearbeiten, QStringLiteral("FehlerinQuelltextfinden1"),
            QStringLiteral("Syntaxfehler &finden"), [this] { errorlog->showCheck(); });
    markierung->addSeparator();
    addItem(markierung, QStringLiteral("vs"), QStringLiteral("Als Vorlage speichern..."),
            [this] { vpanel->saveSelection(); });

    // i is captured by value, and the body is read at trigger time, so each slot runs whatever its
    // settings.user entry holds after later edits.
    for (std::size_t i = 0; i < userItems_.size(); ++i)
        connect(userItems_[i], &QAction::triggered, this,
                [this, i] { ApplyCommand(settings.user[i].body); });
    connect(action(QStringLiteral("anpassen")), &QAction::triggered, this,
            &TMain::runUserCommandDialog);
}

// splitBody yields the text placed before and after the selection; WrapSelection inserts both and
// applies the tag case.
void TMain::ApplyCommand(const QString &body) {
    const auto [start, end] = splitBody(body);
    WrapSelection(start, end);
}

// The inner scope destroys the form before the menu labels are reread from settings.user.
void TMain::runUserCommandDialog() {
    {
        Tcomform form(this, settings.user);
        form.exec();
    }
    UpdateUserMenu();
}

// Only the first two splitter parts are resized; their total stays the same. Example: sizes [200,
// 800, 132] with FILEPANEL 250 give a total of 1000 and become [250, 750, 132]. If FILEPANEL
// exceeds the total, the editor keeps 1 pixel.
void TMain::applyPanelSettings() {
    if (auto *middle = qobject_cast<QSplitter *>(filePanel->parentWidget())) {
        QList<int> sizes = middle->sizes();
        const int total = sizes[0] + sizes[1];
        sizes[0] = settings.FILEPANEL;
        sizes[1] = std::max(1, total - settings.FILEPANEL);
        middle->setSizes(sizes);
    }
    filePanel->resize(settings.FILEPANEL, filePanel->height());
    filePanel->setFolder(settings.FDIR);
    filePanel->setImageMode(settings.IMAGEMODE);
    vpanel->setFolder(settings.VDIR);
}

void TMain::showFolderOf(const QString &path) {
    filePanel->setFolder(QFileInfo(path).absolutePath());
}

void TMain::rereadFileLists() {
    vpanel->readFiles();
    filePanel->readFiles();
}

// The reverse of applyPanelSettings: it reads the current width, both folders and the image-mode
// check into settings.
void TMain::storePanelSettings() {
    settings.FILEPANEL = filePanel->width();
    settings.FDIR = filePanel->folder();
    settings.VDIR = vpanel->folder();
    settings.IMAGEMODE = filePanel->imageMode->isChecked();
}

} // namespace wendrit
