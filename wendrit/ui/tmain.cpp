// The main window's construction, its start, its events, the status bar and the browser.
#include "tmain.h"

#include "editordocument.h"
#include "paths.h"
#include "texitform.h"
#include "tmainshared.h"
#include "tnewform.h"

#include "platform/controls/plainedit.h"
#include "platform/runtime/paths.h"
#include "platform/services/launcher.h"
#include "platform/services/services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QScreen>
#include <QStatusBar>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>

namespace wendrit {

TMain::TMain(const QStringList &arguments, QWidget *parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("TMain"));
    // Closing only hides the window and does not delete it; its owner controls its lifetime.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("RERO Dudiru - Release : 14.09.1997"));
    resize(646, 485);
    if (QScreen *screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centred on the primary screen's available area. CheckPara may still maximise the window
        // later.
        move(area.center() - rect().center());
    }

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolPanel_ = new QWidget(central);
    toolPanel_->setFixedHeight(37);
    buildToolPanel(toolPanel_);
    layout->addWidget(toolPanel_);
    buildToolRows(layout);
    buildPanels(layout);

    Textbox = new platform::PlainEdit(central);
    Textbox->setObjectName(QStringLiteral("Textbox"));
    Textbox->setLineWrapMode(QPlainTextEdit::NoWrap);
    Textbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Textbox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont designed(QStringLiteral("Liberation Sans"));
    designed.setPointSize(8);
    Textbox->setFont(designed);
    // The viewport's mouse presses reach eventFilter, which refreshes the caret position in the
    // status bar after a click.
    Textbox->viewport()->installEventFilter(this);
    // Holds references to Textbox, settings and Dateiname, so it must be built after the editor.
    // Tnewform is given *shown_ further down.
    shown_ = std::make_unique<EditorDocument>(*Textbox, settings, Dateiname);
    TextboxPopUp = new QMenu(this);
    TextboxPopUp->setObjectName(QStringLiteral("TextboxPopUp"));
    Textbox->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Textbox, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { TextboxPopUp->popup(Textbox->mapToGlobal(at)); });
    layout->addWidget(buildMiddle(central), 1);
    setCentralWidget(central);

    auto *bar = new QStatusBar(this);
    bar->setSizeGripEnabled(false);
    // Fixed label widths in pixels, in the order of status[0] to status[4].
    const int widths[5] = {110, 100, 100, 100, 150};
    for (int i = 0; i < 5; ++i) {
        status[i] = new QLabel(bar);
        status[i]->setFixedWidth(widths[i]);
        status[i]->setFrameShape(QFrame::Panel);
        status[i]->setFrameShadow(QFrame::Sunken);
        bar->addWidget(status[i]);
    }
    setStatusBar(bar);

    buildMenus();

    // Any edit marks the current record as modified. The next handler clears that mark again when
    // undo returns to the unmodified text.
    connect(Textbox, &platform::PlainEdit::changed, this, &TMain::onEditorChanged);
    connect(Textbox->document(), &QTextDocument::modificationChanged, this, [this](bool modified) {
        // Undone back to the text as read or saved: the document is unchanged again, as the
        // status bar says, and the exit dialog must not list it.
        if (!modified)
            list.current().modified = false;
        UpdateStatusBar();
    });
    connect(Textbox, &QPlainTextEdit::selectionChanged, this, &TMain::UpdateStatusBar);
    connect(Textbox, &QPlainTextEdit::cursorPositionChanged, this, &TMain::UpdateStatusBar);
    // activated fires only on a choice made by the user, so setCurrentIndex calls elsewhere in the
    // code do not re-enter dropdownChange.
    connect(dropdown, &QComboBox::activated, this, [this] { dropdownChange(); });

    OpenDialog.title = QStringLiteral("Datei laden");
    OpenDialog.filter = QStringLiteral(
        "HTML|*.htm;*.html|Alle Dateien|*.*|Vorlage / Textdatei|*.txt|Benutzerbefehl|*.bef");
    OpenDialog.flags =
        platform::ofn::HideReadOnly | platform::ofn::PathMustExist | platform::ofn::FileMustExist;
    exitform = new Texitform(this);
    // The exit dialog's save button ends in saveAndClose, which saves and closes the checked
    // documents one by one.
    exitform->saveDocuments = [this](const QStringList &marked) { return saveAndClose(marked); };
    createToolWindows();
    newform = new Tnewform(this, *shown_, settings);
    newform->createDocument = [this](const QString &text) { return CreateNewDocument(text); };
    // Runs last because it may open a document, which needs every widget, the list and the tool
    // windows to exist.
    CheckPara(arguments);
}

TMain::~TMain() = default;

QAction *TMain::action(const QString &name) const {
    return findChild<QAction *>(name);
}

void TMain::CheckPara(const QStringList &arguments) {
    assignShortcuts();
    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::ToolTipBase, Qt::white);
    QToolTip::setPalette(tips);

    // The first record is the unnamed text, marked with sentinelName, which recordOf and
    // GoToSentinel rely on.
    list.current().fileName = sentinelName;
    list.current().modified = false;
    clearEditorModified();
    UpdateStatusBar();

    // Defaults taken from the window and editor; readSettingsFile overwrites those that the
    // settings file holds.
    for (UserCommand &command : settings.user)
        command = UserCommand();
    settings.WX = pos().x();
    settings.WY = pos().y();
    settings.WXS = width();
    settings.WYS = height();
    settings.FONTNR = 1;
    settings.FNAME1 = settings.FNAME2 = Textbox->font().family();
    settings.FSIZE1 = settings.FSIZE2 = Textbox->font().pointSize();
    settings.VDIR = settings.FDIR = QDir::currentPath();
    ApplyEditorFont();

    readSettingsFile();
    tabpanel->setVisible(settings.TABPANEL);
    zpanel->setVisible(settings.ZPANEL);
    applyPanelSettings();
    // Without a settings file the window starts maximised.
    if (!settingsFileFound_ || settings.MAX)
        showMaximized();
    else
        show();

    if (!arguments.isEmpty()) {
        // Arguments that were split at spaces are joined back: ["C:\Eigene", "Seite.htm"] becomes
        // "C:\Eigene Seite.htm". Quotes are stripped only when the joined name is not an existing
        // file, so "\"a b.htm\"" becomes a b.htm.
        QString path = arguments.join(u' ');
        // Quotes only wrap a long name, unless a file is named with them, as it may be here.
        if (!QFileInfo(path).isFile())
            path.remove(u'"');
        OpenDocument(path);
    }
    // Loading fires the change handler, so the mark is cleared afterwards: a freshly opened
    // document starts out unmodified.
    list.current().modified = false;
    clearEditorModified();
    UpdateStatusBar();
    UpdateUserMenu();
}

void TMain::closeEvent(QCloseEvent *event) {
    // A refusal from FormCloseQuery keeps the window open, and FormClose then does not run.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TMain::changeEvent(QEvent *event) {
    // FormActivate: the editor takes the focus whenever the window is activated.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && Textbox->isVisible() &&
        Textbox->isEnabled())
        Textbox->setFocus();
    QMainWindow::changeEvent(event);
}

bool TMain::eventFilter(QObject *watched, QEvent *event) {
    // The drop-down is kept 250 pixels narrower than the tool panel, but never narrower than 40: a
    // 646-pixel panel gives 396, a 280-pixel panel gives 40.
    if (watched == toolPanel_ && event->type() == QEvent::Resize)
        dropdown->resize(std::max(40, toolPanel_->width() - 250), dropdown->height());
    else if (watched == Textbox->viewport() && event->type() == QEvent::MouseButtonPress)
        UpdateStatusBar();
    return QMainWindow::eventFilter(watched, event);
}

void TMain::UpdateStatusBar() {
    status[0]->setText(QStringLiteral("Offene Dateien :%1").arg(dropdown->count()));
    status[1]->setText(QStringLiteral("Bytes : %1").arg(Textbox->textLength()));
    status[2]->setText(
        QStringLiteral("Position : %1").arg(Textbox->toControl(Textbox->textCursor().position())));
    // Follows the document's modification flag, not the record's mark, so undoing back to the
    // saved text shows "Nicht geändert".
    status[3]->setText(editorModified() ? QStringLiteral("Geändert")
                                        : QStringLiteral("Nicht geändert"));
}

void TMain::onEditorChanged() {
    list.current().modified = true;
    UpdateStatusBar();
}

bool TMain::editorModified() const {
    return Textbox->document()->isModified();
}
void TMain::setEditorModified(bool modified) {
    Textbox->document()->setModified(modified);
    UpdateStatusBar();
}
void TMain::clearEditorModified() {
    setEditorModified(false);
}

void TMain::showText(const QString &text) {
    // Another document's text: its undo history starts afresh.
    Textbox->setText(text);
}

void TMain::setDocumentCaption() {
    // For example, a file C:\web\index.htm gives "index.htm - " followed by programCaption.
    setWindowTitle(platform::fileNamePart(Dateiname) + QStringLiteral(" - ") + programCaption);
}

void TMain::OpenInBrowser(const QString &path) {
    if (settings.HTMLVIEWER.isEmpty()) {
        ask(this, QStringLiteral("Kein Browser ausgewählt !\r\nFühren sie das Setup aus !"),
            platform::mb::OkOnly, QStringLiteral("Kein Browser..."));
        return;
    }
    // The browser is the program and the address its one argument: nothing in the path can
    // add arguments or commands.
    platform::launcher().startDetached(settings.HTMLVIEWER, {QStringLiteral("file://") + path});
}

void TMain::preview() {
    // For an unnamed text, SaveDocument opens the save-as dialog. If that is cancelled, Dateiname
    // stays empty and the message below appears instead of the browser.
    if (settings.SAVEONVIEW)
        SaveDocument();
    if (!Dateiname.isEmpty())
        OpenInBrowser(Dateiname);
    else
        ask(this, QStringLiteral("Sie müssen das Dokument erst abspeichern !"),
            platform::mb::OkOnly, QStringLiteral("Meldung"));
}

void TMain::openHtmlDocumentation() {
    if (!settings.HTMLDOK.isEmpty())
        OpenInBrowser(settings.HTMLDOK);
    else
        ask(this,
            QStringLiteral("Keine HTML-Dokumentation ausgewählt !\r\nFühren sie das Setup aus."),
            platform::mb::OkOnly, QStringLiteral("Fehler"));
}

void TMain::openHelpPage() {
    // The help page's path is derived from the program's own file path.
    OpenInBrowser(helpPagePath(QCoreApplication::applicationFilePath()));
}

} // namespace wendrit
