/*
 * Builds the left-hand file panel: a folder browser above, the folder's files with icons for their
 * kinds below, and a hidden list that mirrors the entries and holds the selected one. FileName
 * derives from that hidden selection the path that every action uses. The browser's filesChanged
 * signal refills both lists. A click or a pop-up entry either edits the shown document directly or
 * emits a signal for the main window to handle. A click on a picture inserts a tag for it or, when
 * the checkable image-mode entry is on, shows it.
 */
#include "filepanel.h"

#include "filebuttons.h"
#include "fileicons.h"
#include "filetext.h"
#include "folderbrowser.h"
#include "imageviewers.h"
#include "paths.h"
#include "showndocument.h"

#include "platform/runtime/paths.h"
#include "platform/text/lineends.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include <functional>

namespace wendrit {
namespace {

// The browser's type filter: descriptions and patterns alternate, separated by bars, and the
// patterns of one entry are separated by semicolons.
const QString fileTypes = QStringLiteral(
    "Internet Dateien|*.htm;*.html;*.jpg;*.jpeg;*.gif;*.shtml;*.txt;*.bef;*.asa;*.asp;*.cfm;"
    "*.css;*.java;*.js|HTML Dateien|*.htm;*.html;*.shtml|Graphiken|*.jpg;*.jpeg;*.gif|"
    "Alle Dateien|*.*");

// The double quote put around attribute values in the inserted tags.
constexpr QChar Q = u'"';

} // namespace

FilePanel::FilePanel(QWidget *parent, ShownDocument &document, ImageViewers &viewers)
    : QWidget(parent), document_(document), viewers_(viewers) {
    setObjectName(QStringLiteral("FilePanel"));
    resize(145, height());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Splitter2 = new QSplitter(Qt::Vertical, this);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    Splitter2->setChildrenCollapsible(false);
    layout->addWidget(Splitter2);

    filepanelupper = new QWidget(Splitter2);
    filepanelupper->setObjectName(QStringLiteral("filepanelupper"));
    // Leaves room for the drive, folder and type boxes that placeUpper lays out by hand.
    filepanelupper->setMinimumHeight(120);
    browser = new FolderBrowser(filepanelupper, fileTypes);
    // Resizes of the upper part reach eventFilter, which then places the browser's three boxes
    // again.
    filepanelupper->installEventFilter(this);

    auto *lower = new QWidget(Splitter2);
    auto *lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    working = new QLabel(QStringLiteral("Bin am arbeiten ...."), lower);
    working->setAlignment(Qt::AlignCenter);
    working->hide();
    flist = new QListWidget(lower);
    flist->setObjectName(QStringLiteral("flist"));
    flist->setIconSize(QSize(16, 16));
    flist->setMouseTracking(true);
    flist->setCursor(Qt::PointingHandCursor);
    flist->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flist->setContextMenuPolicy(Qt::DefaultContextMenu);
    // The filter watches the viewport because that is where the list's mouse presses and
    // context-menu events arrive.
    flist->viewport()->installEventFilter(this);
    lowerLayout->addWidget(working);
    lowerLayout->addWidget(flist, 1);
    Splitter2->addWidget(filepanelupper);
    Splitter2->addWidget(lower);
    Splitter2->setSizes({139, 300});

    // Never seen nor clicked: it only holds the files and the selection.
    FileList = new QListWidget(this);
    FileList->setObjectName(QStringLiteral("FileList"));
    FileList->hide();
    FileList->setEnabled(false);

    buildPopup();
    connect(browser, &FolderBrowser::filesChanged, this, &FilePanel::readFiles);
    // flist and FileList get the same names in the same order in readFiles, so a row of one is the
    // same row in the other.
    connect(flist, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { flistClick(flist->row(item)); });
    readFiles();
}

void FilePanel::buildPopup() {
    FilePopup = new QMenu(this);
    FilePopup->setObjectName(QStringLiteral("FilePopup"));
    struct Item {
        const char *name; // none: a separator
        const char *caption;
        std::function<void()> run;
    };
    // Both helpers read the selection when an entry runs, not when the menu is built.
    const auto name = [this] { return platform::fileNamePart(FileName()); };
    const auto rel = [this] { return MakeRelativePath(document_.fileName(), FileName()); };
    const Item items[] = {
        {"Anzeigen1", "&Anzeigen ( Browser bzw. Bildbetrachter )", [this] { showFile(); }},
        {nullptr, nullptr, {}},
        {"Linkeinfgen1", "&Link einfügen <A HREF=>",
         [this, name, rel] {
             // The anchor text is the bare file name: for pic.gif the inserted tag ends in
             // ">pic.gif</A>".
             document_.insertWithTagCase(QStringLiteral("<A HREF=") + Q + rel() + name() + Q +
                                         QStringLiteral(">") + name() + QStringLiteral("</A>"));
         }},
        {"Bildeinfgen1", "&Bild einfügen <IMG SRC=>",
         [this] { emit imageTagRequested(FileName()); }},
        {nullptr, nullptr, {}},
        {"AlsBackgroundeinfgen1", "Background=\"\" einfügen",
         [this, name, rel] {
             document_.insertWithTagCase(QStringLiteral(" Background=") + Q + rel() + name() + Q +
                                         QStringLiteral(" "));
         }},
        {"Dateinameeinfgen1", "&Dateiname einfügen",
         [this, name, rel] { document_.insertWithTagCase(rel() + name()); }},
        {"LokalenLinkeinfgen1", "Lokalen Link einfügen",
         [this, name] {
             document_.insertWithTagCase(QStringLiteral("<A HREF=") + Q +
                                         QStringLiteral("file://") + FileName() + Q +
                                         QStringLiteral(" ALT=") + Q + Q + QStringLiteral(">") +
                                         name() + QStringLiteral("</A>"));
         }},
        {nullptr, nullptr, {}},
        {"InhaltEinfgen1", "&Inhalt Einfügen", [this] { insertContents(); }},
        {"Umbenennen1", "&Umbenennen", [this] { emit renameRequested(FileName()); }},
        {nullptr, nullptr, {}},
        {"Bildanzeigenbeimanklicken1", "Bild anzeigen beim anklicken ?", {}},
    };
    for (const Item &item : items) {
        if (!item.name) {
            FilePopup->addSeparator();
            continue;
        }
        QAction *action = FilePopup->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        // The one entry without a command is kept as imageMode and made checkable below.
        if (item.run)
            connect(action, &QAction::triggered, this, item.run);
        else
            imageMode = action;
    }
    imageMode->setCheckable(true);
    // Toggling only emits imageModeChanged; fileAction reads the checked state when a picture is
    // clicked.
    connect(imageMode, &QAction::toggled, this, &FilePanel::imageModeChanged);
}

QString FilePanel::FileName() const {
    const QListWidgetItem *item = FileList->currentItem();
    // The hidden list's current entry holds only the name; browser->fullPath builds the full path
    // from it.
    return item ? browser->fullPath(item->text()) : QString();
}

QString FilePanel::folder() const {
    return browser->folder();
}

void FilePanel::setFolder(const QString &path) {
    browser->setFolder(path);
}

void FilePanel::setImageMode(bool on) {
    // If the state changes, listeners get imageModeChanged twice: once through the toggled
    // connection and once from this emit. If it stays the same, they get it only from this emit.
    imageMode->setChecked(on);
    emit imageModeChanged(on);
}

void FilePanel::readFiles() {
    const QStringList names = browser->files();
    FileList->clear();
    // FileList gets the plain names first, so FileName works at once; flist then gets an icon per
    // kind, with the kind number stored as an int under Qt::UserRole.
    FileList->addItems(names);
    flist->hide();
    working->show();
    flist->clear();
    for (const QString &name : names) {
        auto *item = new QListWidgetItem(name, flist);
        const FileIcon icon = fileIconFor(name);
        item->setIcon(fileButton(icon));
        item->setData(Qt::UserRole, int(icon));
    }
    working->hide();
    flist->show();
}

void FilePanel::flistClick(int row) {
    FileList->setCurrentRow(row);
    // A negative row clears FileList's selection and nothing runs.
    if (row >= 0 && !FileName().isEmpty())
        fileAction();
}

void FilePanel::fileAction() {
    const QString path = FileName();
    // Files that are not pictures are opened. A picture gets an image tag unless image mode is on,
    // in which case it is shown.
    if (!isPicture(path))
        emit openRequested(path);
    else if (!imageMode->isChecked())
        emit imageTagRequested(path);
    else
        showFile();
}

void FilePanel::showFile() {
    const QString path = FileName();
    // JPEG and GIF files go to the image viewers; every other kind goes to the browser.
    switch (fileIconFor(path)) {
    case JpegIcon:
        viewers_.ShowJpegFile(path);
        break;
    case GifIcon:
        viewers_.ShowGifFile(path);
        break;
    default:
        emit browserRequested(path);
        break;
    }
}

void FilePanel::insertContents() {
    const QString path = FileName();
    if (path.isEmpty())
        return;
    // Read as lines: every line, the last one too, ends in CR LF.
    if (const auto text = readFileText(window(), path))
        document_.replaceSelection(platform::crlfEverywhereLastLineEnded(*text));
}

bool FilePanel::eventFilter(QObject *watched, QEvent *event) {
    // The resize still passes on to the default handling below.
    if (watched == filepanelupper && event->type() == QEvent::Resize)
        placeUpper();
    if (watched == flist->viewport() && event->type() == QEvent::MouseButtonPress) {
        // Right button too: the pop-up acts on the entry under the pointer.
        const auto *press = static_cast<QMouseEvent *>(event);
        // A press on empty space leaves the selection as it was.
        if (QListWidgetItem *item = flist->itemAt(press->position().toPoint())) {
            flist->setCurrentItem(item);
            FileList->setCurrentRow(flist->row(item));
        }
    }
    if (watched == flist->viewport() && event->type() == QEvent::ContextMenu) {
        FilePopup->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        // Returning true keeps the list from handling the context-menu event itself after the
        // pop-up is shown.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FilePanel::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    placeUpper();
}

void FilePanel::placeUpper() {
    // Two pixels of margin on each side.
    const int w = filepanelupper->width() - 4;
    const int h = filepanelupper->height();
    browser->drives->setGeometry(2, 2, w, 22);
    // The folder box fills the gap between the drive box at the top and the type box at the
    // bottom: at the minimum height of 120 it is 70 pixels high, and it is never negative.
    browser->folders->setGeometry(2, 26, w, std::max(0, h - 50));
    browser->types->setGeometry(2, h - 23, w, 22);
}

} // namespace wendrit
