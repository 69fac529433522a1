#include "tmain.h"

#include "errorreport.h"
#include "lineends.h"
#include "paths.h"
#include "picturesize.h"
#include "texitform.h"
#include "textconversions.h"

#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "platform/launcher.h"
#include "platform/richedit.h"
#include "platform/services.h"
#include "platform/shortcuttext.h"
#include "platform/textfile.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <exception>

namespace wendrit {
namespace {

const QString programCaption = QStringLiteral("RERO Dudiru");
const QString sentinelName = QStringLiteral("nil");

using platform::mb::Cancel;
using platform::mb::Ok;
using platform::mb::Yes;

int ask(QWidget *parent, const QString &text, int style, const QString &title) {
    return platform::dialogs().messageBox(parent, text, style, title);
}

} // namespace

TMain::TMain(const QStringList &arguments, QWidget *parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("TMain"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("RERO Dudiru - Release : 14.09.1997"));
    resize(646, 485);
    if (QScreen *screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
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

    Textbox = new platform::RichEdit(central);
    Textbox->setObjectName(QStringLiteral("Textbox"));
    Textbox->setLineWrapMode(QTextEdit::NoWrap);
    Textbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Textbox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont designed(QStringLiteral("Liberation Sans"));
    designed.setPointSize(8);
    Textbox->setFont(designed);
    Textbox->viewport()->installEventFilter(this);
    layout->addWidget(Textbox, 1);
    setCentralWidget(central);

    auto *bar = new QStatusBar(this);
    bar->setSizeGripEnabled(false);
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

    connect(Textbox, &platform::RichEdit::changed, this, &TMain::onEditorChanged);
    connect(Textbox->document(), &QTextDocument::modificationChanged, this,
            &TMain::UpdateStatusBar);
    connect(Textbox, &QTextEdit::selectionChanged, this, &TMain::UpdateStatusBar);
    connect(Textbox, &QTextEdit::cursorPositionChanged, this, &TMain::UpdateStatusBar);
    connect(dropdown, &QComboBox::activated, this, [this] { dropdownChange(); });

    exitform = new Texitform(*this);
    CheckPara(arguments);
}

TMain::~TMain() = default;

QAction *TMain::action(const QString &name) const {
    return findChild<QAction *>(name);
}

QAction *TMain::addItem(QMenu *menu, const QString &name, const QString &caption,
                        std::function<void()> run, const QKeySequence &key) {
    QAction *item = menu->addAction(caption);
    item->setObjectName(name);
    if (!key.isEmpty())
        item->setShortcut(key);
    connect(item, &QAction::triggered, this, [run = std::move(run)] { run(); });
    return item;
}

void TMain::buildToolPanel(QWidget *panel) {
    // Each button runs the menu item of the same command.
    struct Button {
        const char *name;
        QStyle::StandardPixmap icon;
        const char *text;
        const char *hint;
        const char *item; // none: the new-document dialog comes with its own window
    };
    const Button buttons[] = {
        {"neuButton", QStyle::SP_FileIcon, "", "Neue Datei anlegen", nullptr},
        {"ladenButton", QStyle::SP_DialogOpenButton, "", "Datei öffnen", "Laden1"},
        {"speichernButton", QStyle::SP_DialogSaveButton, "", "Datei speichern", "Speichern1"},
        {"viewButton", QStyle::SP_CustomBase, "&View", "Vorschau in Browser", "VorschauinBrowser1"},
        {"schliessenButton", QStyle::SP_DialogCloseButton, "", "Datei schliessen", "Schliessen1"},
    };
    int x = 4;
    for (const Button &b : buttons) {
        auto *button = new QToolButton(panel);
        button->setObjectName(QString::fromLatin1(b.name));
        const QString hint = QString::fromUtf8(b.hint);
        button->setStatusTip(hint);
        button->setToolTip(hint);
        if (b.icon != QStyle::SP_CustomBase)
            button->setIcon(style()->standardIcon(b.icon));
        else
            button->setText(QString::fromUtf8(b.text));
        const int width = b.icon == QStyle::SP_CustomBase ? 44 : 31;
        button->setGeometry(x, 3, width, 31);
        x += width + 2;
        if (b.item)
            connect(button, &QToolButton::clicked, this,
                    [this, item = QString::fromLatin1(b.item)] { action(item)->trigger(); });
        else
            button->setEnabled(false);
    }
    dropdown = new QComboBox(panel);
    dropdown->setObjectName(QStringLiteral("dropdown"));
    dropdown->setGeometry(x + 8, 7, 396, 22);
    panel->installEventFilter(this);
}

void TMain::buildMenus() {
    QMenuBar *bar = menuBar();
    QMenu *datei = bar->addMenu(QStringLiteral("&Datei"));
    addItem(
        datei, QStringLiteral("Laden1"), QStringLiteral("&Laden"), [this] { AskOpenDocument(); },
        Qt::Key_F11);
    addItem(
        datei, QStringLiteral("Speichern1"), QStringLiteral("&Speichern"),
        [this] { SaveDocument(); }, Qt::Key_F10);
    addItem(datei, QStringLiteral("Speichernals1"), QStringLiteral("Speichern &als"),
            [this] { SaveDocumentAs(); });
    addItem(
        datei, QStringLiteral("Schliessen1"), QStringLiteral("S&chliessen"),
        [this] { CloseWithPrompt(); }, QKeySequence(Qt::CTRL | Qt::Key_Q));
    datei->addSeparator();
    addItem(
        datei, QStringLiteral("VorschauinBrowser1"), QStringLiteral("&Vorschau in Browser"),
        [this] { preview(); }, Qt::Key_F9);
    datei->addSeparator();
    QMenu *original = datei->addMenu(QStringLiteral("&Originaltext"));
    addItem(original, QStringLiteral("Originaltextwiederherstellen1"),
            QStringLiteral("Originaltext wiederherstellen"), [this] { restoreOriginalText(); });
    addItem(original, QStringLiteral("AktuellenTextalsOriginaltextbernehmen1"),
            QStringLiteral("Aktuellen Text als Originaltext übernehmen"),
            [this] { acceptOriginalText(); });
    addItem(datei, QStringLiteral("Dateilschen1"), QStringLiteral("Datei löschen"),
            [this] { deleteFile(); });
    datei->addSeparator();
    addItem(datei, QStringLiteral("NchstesDokument1"), QStringLiteral("Nächstes Dokument"),
            [this] { nextDocument(); });
    addItem(datei, QStringLiteral("LetztesDokument1"), QStringLiteral("Letztes Dokument"),
            [this] { previousDocument(); });
    datei->addSeparator();
    addItem(datei, QStringLiteral("Beenden1"), QStringLiteral("&Beenden"), [this] { close(); });

    QMenu *bearbeiten = bar->addMenu(QStringLiteral("Be&arbeiten"));
    QMenu *umlaute = bearbeiten->addMenu(QStringLiteral("&Umlaute"));
    addItem(umlaute, QStringLiteral("Konvertieren1"), QStringLiteral("&Konvertieren"),
            [this] { convertWhole(CharsToEntities); });
    addItem(umlaute, QStringLiteral("Restaurieren1"), QStringLiteral("&Restaurieren"),
            [this] { convertWhole(EntitiesToChars); });
    addItem(bearbeiten, QStringLiteral("HTMLCodesinGrossbuchstaben1"),
            QStringLiteral("HTML-Codes in Grossbuchstaben"), [this] { convertWhole(TagsToUpper); });
    addItem(bearbeiten, QStringLiteral("HTMLCodesinKleinbuchstaben1"),
            QStringLiteral("HTML-Codes in Kleinbuchstaben"), [this] { convertWhole(TagsToLower); });

    // The markup menus get their commands with the tag commands.
    for (const char *caption : {"&Text-Physik", "Text-&Logik", "&Einfügen"})
        bar->addMenu(QString::fromUtf8(caption))->menuAction()->setEnabled(false);

    QMenu *markierung = bar->addMenu(QStringLiteral("&Markierung"));
    addItem(markierung, QStringLiteral("umlkonvert"),
            QStringLiteral("HTML &Sonderzeichen konvertieren"),
            [this] { convertSelection(EscapeHtmlSpecials); });
    addItem(markierung, QStringLiteral("HTMLSonderzeichenrestaurieren1"),
            QStringLiteral("HTML Sonderzeichen restaurieren"),
            [this] { convertSelection(RestoreHtmlSpecials); });
    addItem(
        markierung, QStringLiteral("HTMLBefehleentfernen1"),
        QStringLiteral("HTML Befehle entfernen"), [this] { convertSelection(StripTags); },
        QKeySequence(Qt::CTRL | Qt::Key_Delete));
    addItem(markierung, QStringLiteral("upperc"), QStringLiteral("In &Großbuchstaben umwandeln"),
            [this] { convertSelection(asciiUpper); });
    addItem(markierung, QStringLiteral("lowerc"), QStringLiteral("In &Kleinbuchstaben wandeln"),
            [this] { convertSelection(asciiLower); });
    addItem(markierung, QStringLiteral("ersetzendurch1"),
            QStringLiteral("\" \\ \" ersetzen durch \" / \""),
            [this] { convertSelection(BackslashToSlash); });

    QMenu *extras = bar->addMenu(QStringLiteral("E&xtras"));
    QMenu *fonts = extras->addMenu(QStringLiteral("Editor-&Schriftart"));
    font1_ = addItem(
        fonts, QStringLiteral("Standard1"), QStringLiteral("&Standard = "),
        [this] { selectEditorFont(1); }, Qt::Key_F7);
    font2_ = addItem(
        fonts, QStringLiteral("Alternativ1"), QStringLiteral("&Alternativ = "),
        [this] { selectEditorFont(2); }, Qt::Key_F8);
    font1_->setCheckable(true);
    font2_->setCheckable(true);
    addItem(
        extras, QStringLiteral("HTMLDokumentation1"), QStringLiteral("HTML &Dokumentation"),
        [this] { openHtmlDocumentation(); }, Qt::Key_F12);
    addItem(
        extras, QStringLiteral("HilfezumRERODudiru1"), QStringLiteral("&Hilfe zum RERO Dudiru"),
        [this] { openHelpPage(); }, QKeySequence(Qt::CTRL | Qt::Key_F12));

    user = new QMenu(this);
    user->setObjectName(QStringLiteral("user"));
    for (int i = 0; i < 10; ++i) {
        userItems_[i] = user->addAction(QStringLiteral("-leer-"));
        userItems_[i]->setObjectName(QStringLiteral("u%1").arg(i));
    }
    user->addSeparator();
    user->addAction(QStringLiteral("&Anpassen..."))->setEnabled(false);
}

void TMain::assignShortcuts() {
    struct Assignment {
        const char *caption;
        const char *text;
    };
    static const Assignment table[] = {
        {"&Linksausgerichtet", "STRG+UMSCH+L"},
        {"&Zentriert", "STRG+UMSCH+Z"},
        {"&Rechtsausgerichtet", "STRG+UMSCH+R"},
        {"In &Großbuchstaben umwandeln", "STRG+UMSCH+U"},
        {"HTML &Sonderzeichen konvertieren", "STRG+UMSCH+ENTF"},
        {"Standard&liste - Bullets", "STRG++"},
        {"color= ?", "STRG+UMSCH+C"},
        {"&bgcolor= ?", "STRG+UMSCH+B"},
        {"Nächstes Dokument", "STRG+TAB"},
        {"Letztes Dokument", "Umsch+STRG+TAB"},
        {"<BR> am Ende der Zeilen", "Umsch+ENTER"},
        {"Absatz", "STRG+ENTER"},
    };
    const QList<QAction *> items = findChildren<QAction *>();
    for (const Assignment &a : table)
        for (QAction *item : items)
            if (item->text() == QString::fromUtf8(a.caption))
                item->setShortcut(platform::shortcutFromText(QString::fromUtf8(a.text)));
    // Every menu key wins over the editor's own binding of it. Shift+Tab arrives as Backtab.
    QList<QKeySequence> reserved;
    for (QAction *item : items) {
        const QKeySequence key = item->shortcut();
        if (key.isEmpty())
            continue;
        reserved.append(key);
        const QKeyCombination combination = key[0];
        if (combination.key() == Qt::Key_Tab &&
            (combination.keyboardModifiers() & Qt::ShiftModifier))
            reserved.append(QKeySequence(combination.keyboardModifiers() | Qt::Key_Backtab));
    }
    platform::RichEdit::reserveShortcuts(reserved);
    // Shift+Tab arrives as Backtab: the step back listens for it too.
    if (QAction *back = action(QStringLiteral("LetztesDokument1")))
        back->setShortcuts(
            {back->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)});
}

void TMain::CheckPara(const QStringList &arguments) {
    assignShortcuts();
    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::ToolTipBase, Qt::white);
    QToolTip::setPalette(tips);

    list.current().fileName = sentinelName;
    list.current().modified = false;
    clearEditorModified();
    UpdateStatusBar();

    for (UserCommand &command : settings.user)
        command = UserCommand();
    settings.WX = geometry().x();
    settings.WY = geometry().y();
    settings.WXS = width();
    settings.WYS = height();
    settings.FONTNR = 1;
    settings.FNAME1 = settings.FNAME2 = Textbox->font().family();
    settings.FSIZE1 = settings.FSIZE2 = Textbox->font().pointSize();
    settings.VDIR = settings.FDIR = QDir::currentPath();
    ApplyEditorFont();

    readSettingsFile();
    if (!settingsFileFound_ || settings.MAX)
        showMaximized();
    else
        show();

    if (!arguments.isEmpty()) {
        QString path = arguments.join(u' ');
        path.remove(u'"');
        OpenDocument(path);
    }
    list.current().modified = false;
    clearEditorModified();
    UpdateStatusBar();
    UpdateUserMenu();
}

void TMain::readSettingsFile() {
    const QString path = settingsFilePath();
    settingsFileFound_ = QFileInfo(path).isFile();
    if (!settingsFileFound_)
        return;
    Memo = loadLines(path);
    const SettingsRead read = readSettings(settings, Memo);
    if (read.templateDirMissing)
        ask(this,
            QStringLiteral("Das Vorlagenverzeichnis existiert nicht mehr !\r\n"
                           "Wählen sie ein neues aus."),
            platform::mb::OkOnly, QStringLiteral("Fehler !"));
    ApplyEditorFont();
    setGeometry(settings.WX, settings.WY, settings.WXS, settings.WYS);
}

void TMain::FormClose() {
    if (isMaximized()) {
        settings.MAX = true;
    } else {
        // The same rectangle that reading gives the window, so nothing drifts between runs.
        settings.MAX = false;
        settings.WX = geometry().x();
        settings.WY = geometry().y();
        settings.WXS = width();
        settings.WYS = height();
    }
    Memo = settingsLines(settings);
    const QString path = settingsFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    try {
        platform::textfile::saveAtomic(path, linesBytes(Memo));
    } catch (const std::exception &) {
        reportFileError(this, FileFailure::Write, path);
    }
}

void TMain::closeEvent(QCloseEvent *event) {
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
    status[3]->setText(editorModified() ? QStringLiteral("Geändert")
                                        : QStringLiteral("Nicht geändert"));
}

void TMain::ApplyEditorFont() {
    const bool modified = editorModified();
    QFont font = Textbox->font();
    font.setFamily(settings.FONTNR == 1 ? settings.FNAME1 : settings.FNAME2);
    const int size = settings.FONTNR == 1 ? settings.FSIZE1 : settings.FSIZE2;
    if (size > 0)
        font.setPointSize(size);
    // The whole plain text takes the font; the selection and the undo history stay.
    Textbox->setFont(font);
    Textbox->document()->setDefaultFont(font);
    font1_->setText(QStringLiteral("&Standard = ") + settings.FNAME1);
    font2_->setText(QStringLiteral("&Alternativ = ") + settings.FNAME2);
    font1_->setChecked(settings.FONTNR == 1);
    font2_->setChecked(settings.FONTNR != 1);
    setEditorModified(modified);
    list.current().modified = modified;
    UpdateStatusBar();
}

void TMain::selectEditorFont(int number) {
    settings.FONTNR = number;
    ApplyEditorFont();
}

void TMain::UpdateUserMenu() {
    for (int i = 0; i < 10; ++i)
        userItems_[i]->setText(settings.user[i].name);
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
    setWindowTitle(fileNamePart(Dateiname) + QStringLiteral(" - ") + programCaption);
}

void TMain::StoreEditorState() {
    DocumentRecord &record = list.current();
    record.text = Textbox->text();
    record.modified = editorModified();
    record.caretPos = Textbox->toControl(Textbox->textCursor().position());
}

bool TMain::LoadDocument(const QString &path) {
    QString text;
    try {
        text = crLfLineEnds(platform::cp1252::decode(platform::textfile::readAll(path)));
    } catch (const std::exception &) {
        reportFileError(this, FileFailure::Read, path);
        return false;
    }
    list.ListAppend();
    showText(text);
    Dateiname = path;
    setDocumentCaption();
    DocumentRecord &record = list.current();
    record.text = record.originalText = Textbox->text();
    record.fileName = path;
    record.modified = false;
    dropdown->insertItem(0, path);
    dropdown->setCurrentIndex(0);
    clearEditorModified();
    return true;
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
        if (LoadDocument(path) && settings.LOADUML) {
            Textbox->hide();
            showText(EntitiesToChars(Textbox->text()));
            clearEditorModified();
            list.current().modified = false;
            Textbox->show();
        }
    } else {
        ask(this, QStringLiteral("Kann Datei nicht öffnen !"), platform::mb::OkOnly,
            QStringLiteral("Fehler"));
    }
    UpdateStatusBar();
    if (!Dateiname.isEmpty())
        setDocumentCaption();
    if (Textbox->isVisible())
        Textbox->setFocus();
}

void TMain::AskOpenDocument() {
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Datei laden");
    request.filter = QStringLiteral(
        "HTML|*.htm;*.html|Alle Dateien|*.*|Vorlage / Textdatei|*.txt|Benutzerbefehl|*.bef");
    request.flags =
        platform::ofn::HideReadOnly | platform::ofn::PathMustExist | platform::ofn::FileMustExist;
    if (auto path = platform::dialogs().openFile(this, request))
        OpenDocument(*path);
}

bool TMain::writeTextFile(const QString &path, const QString &text) {
    writeFailed_ = false;
    try {
        platform::textfile::saveAtomic(path, platform::cp1252::encode(withCrLfLines(text)));
        return true;
    } catch (const std::exception &) {
        reportFileError(this, FileFailure::Write, path);
        writeFailed_ = true;
        return false;
    }
}

bool TMain::SaveDocument() {
    if (Dateiname.isEmpty())
        return SaveDocumentAs();
    Memo = QStringList{settings.SAVEUML ? CharsToEntities(Textbox->text()) : Textbox->text()};
    if (!writeTextFile(Dateiname, Memo.constFirst()))
        return false;
    clearEditorModified();
    StoreEditorState();
    list.current().modified = false;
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
    writeFailed_ = false;
    const auto chosen = platform::dialogs().saveFile(this, request);
    if (!chosen)
        return false;
    const QString text = Textbox->text();
    // Write first: the entries change only once the file is safely there.
    if (!writeTextFile(*chosen, settings.SAVEUML ? CharsToEntities(text) : text))
        return false;
    if (!Dateiname.isEmpty()) {
        list.ListDelete();
        if (dropdown->currentIndex() >= 0)
            dropdown->removeItem(dropdown->currentIndex());
    }
    Dateiname = *chosen;
    setDocumentCaption();
    list.ListAppend();
    DocumentRecord &record = list.current();
    record.text = record.originalText = text;
    record.fileName = Dateiname;
    record.modified = false;
    dropdown->insertItem(0, Dateiname);
    dropdown->setCurrentIndex(0);
    clearEditorModified();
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
    Dateiname.clear();
    showText(QString());
    setWindowTitle(programCaption);
    GoToSentinel();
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
            // A failed write keeps the document open; a cancelled dialog closes it.
            bool keep = false;
            if (!Dateiname.isEmpty())
                keep = !writeTextFile(Dateiname, Textbox->text());
            else
                keep = !SaveDocumentAs() && writeFailed_;
            if (keep) {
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
    if (!QFile::rename(path, *chosen))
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
    OpenDocument(dropdown->itemText(index));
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
}

void TMain::ReplaceEditorText(const QString &text) {
    Textbox->select(0, Textbox->textLength());
    Textbox->setSelText(text);
    Textbox->setSelStart(Textbox->textLength() > 0 ? 1 : 0);
}

void TMain::convertWhole(QString (*convert)(const QString &)) {
    ReplaceEditorText(convert(Textbox->text()));
}

void TMain::convertSelection(QString (*convert)(const QString &)) {
    if (Textbox->selLength() == 0)
        return;
    Textbox->setSelText(convert(Textbox->selText()));
}

void TMain::InsertWithTagCase(const QString &text) {
    Textbox->setSelText(settings.UPPER ? TagsToUpper(text) : TagsToLower(text));
}

void TMain::WrapSelection(const QString &start, const QString &end) {
    const int selStart = Textbox->selStart();
    const QString selected = Textbox->selText();
    const QString whole = start + selected + end;
    Textbox->setSelText(settings.UPPER ? TagsToUpper(whole) : TagsToLower(whole));
    if (selected.isEmpty())
        Textbox->setSelStart(selStart + int(start.size()));
}

void TMain::InsertImageTag(const QString &file) {
    const QString extension = QFileInfo(file).suffix().toUpper();
    std::optional<QSize> size;
    if (extension == QLatin1String("GIF")) {
        size = gifSize(file);
    } else if (extension == QLatin1String("JPG") || extension == QLatin1String("JPEG")) {
        const JpegSize jpeg = jpegSize(file);
        if (!jpeg.size) {
            reportFileError(this, FileFailure::Picture, file, jpeg.error);
            return;
        }
        size = jpeg.size;
    }
    QString tag = QStringLiteral("<IMG SRC=\"") + MakeRelativePath(Dateiname, file) +
                  fileNamePart(file) + QStringLiteral("\" border=0 ");
    if (size)
        tag += QStringLiteral(" width=%1 height=%2").arg(size->width()).arg(size->height());
    tag += settings.ALT ? QStringLiteral(" ALT=\"\">") : QStringLiteral(">");
    Textbox->setSelText(tag);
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
    OpenInBrowser(helpPagePath(QCoreApplication::applicationFilePath()));
}

bool TMain::RunExitDialog() {
    return exitform->run();
}

bool TMain::FormCloseQuery() {
    if (editorModified() && Dateiname.isEmpty()) {
        const int answer =
            ask(this,
                QStringLiteral(
                    "Sollen die aktuellen Änderungen im Editor in eine Datei gespeichert werden ?"),
                platform::mb::YesNoCancel, QStringLiteral("Bestätigen"));
        if (answer == Cancel)
            return false;
        // A cancelled or failed save keeps the program open: the text would be lost.
        if (answer == Yes && !SaveDocumentAs())
            return false;
    }
    QStringList entries;
    for (int i = 0; i < dropdown->count(); ++i)
        entries << dropdown->itemText(i);
    bool anyModified = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const DocumentRecord &record = list.at(i);
        if (record.modified && entries.contains(record.fileName))
            anyModified = true;
    }
    return anyModified ? RunExitDialog() : true;
}

} // namespace wendrit
