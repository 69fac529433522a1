/*
 * Shows the template files of one folder in a single-column list and applies, creates, edits,
 * renames and deletes them. setFolder stores the folder and readFiles lists it, keeping files_ and
 * the list rows in the same order, which selectedTemplate relies on to map the current row to a
 * path. A click reads the chosen file and hands a .bef template to commandRequested, any other to
 * the shown document; the pop-up menu, opened from the list's context-menu event, runs the editing
 * actions. Each editing action ends in reread, which lists the folder again and emits
 * filesWritten.
 */
#include "templatepanel.h"

#include "errorreport.h"
#include "filebuttons.h"
#include "fileicons.h"
#include "filetext.h"
#include "folderbrowser.h"
#include "paths.h"
#include "showndocument.h"
#include "tbform.h"
#include "tvsetform.h"
#include "usercommands.h"

#include "platform/runtime/paths.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/services/dialogs.h"
#include "platform/services/services.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

namespace wendrit {
namespace {

// The seven template types; maskPatterns turns the list into name filters, with no catch-all among
// them.
const QString templateMask = QStringLiteral("*.txt;*.bef;*.htm;*.html;*.shtml;*.doc;*.diz");

// The name's last dot and what follows, upper-cased: "a.b.htm" gives ".HTM", and a name with no
// dot gives an empty string.
QString upperSuffix(const QString &path) {
    const QString name = platform::fileNamePart(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot).toUpper();
}

} // namespace

TemplatePanel::TemplatePanel(QWidget *parent, ShownDocument &document)
    : QWidget(parent), document_(document) {
    setObjectName(QStringLiteral("vpanel"));
    resize(132, height());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    vlist = new QTreeWidget(this);
    vlist->setObjectName(QStringLiteral("vlist"));
    vlist->setColumnCount(1);
    vlist->setHeaderLabels({QStringLiteral("Vorlagen")});
    vlist->setRootIsDecorated(false);
    vlist->setIconSize(QSize(16, 16));
    vlist->setSelectionMode(QAbstractItemView::SingleSelection);
    vlist->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Mouse tracking lets itemEntered fire without a pressed button, which the hot tracking below
    // needs.
    vlist->setMouseTracking(true);
    vlist->setCursor(Qt::PointingHandCursor);
    vlist->header()->setSectionsClickable(true);
    // The filter on the viewport catches its context-menu events for the pop-up menu; see
    // eventFilter.
    vlist->viewport()->installEventFilter(this);
    layout->addWidget(vlist);
    // Hot tracking: the entry under the resting pointer becomes the selected one.
    connect(vlist, &QTreeWidget::itemEntered, this,
            [this](QTreeWidgetItem *item) { vlist->setCurrentItem(item); });
    connect(vlist, &QTreeWidget::itemClicked, this, &TemplatePanel::vlistClick);
    // A click on the "Vorlagen" header picks another folder.
    connect(vlist->header(), &QHeaderView::sectionClicked, this, &TemplatePanel::chooseFolder);
    buildPopup();
    setFolder(QDir::currentPath());
}

void TemplatePanel::buildPopup() {
    VorlagenPopup = new QMenu(this);
    VorlagenPopup->setObjectName(QStringLiteral("VorlagenPopup"));
    const struct {
        const char *name;
        const char *caption;
        void (TemplatePanel::*run)();
    } items[] = {
        {"NeuerBefehl1", "&Neuer Befehl", &TemplatePanel::NeuerBefehl},
        {"Befehlbearbeiten1", "&Bearbeiten", &TemplatePanel::Befehlbearbeiten},
        {"Umbenennen2", "&Umbenennen", &TemplatePanel::Umbenennen},
        {"Vorlagelschen1", "Entfernen", &TemplatePanel::Vorlageloeschen},
        {nullptr, nullptr, nullptr},
        {"Vorlagenverzeichnisauswhlen1", "Vorlagenverzeichnis auswählen",
         &TemplatePanel::chooseFolder},
    };
    for (const auto &item : items) {
        // A null name marks a separator entry in the table.
        if (!item.name) {
            VorlagenPopup->addSeparator();
            continue;
        }
        QAction *action = VorlagenPopup->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        // Each entry's member function runs on this panel when the action fires.
        connect(action, &QAction::triggered, this, item.run);
    }
}

void TemplatePanel::setFolder(const QString &path) {
    folder_ = path;
    readFiles();
}

void TemplatePanel::readFiles() {
    files_ = QDir(folder_).entryList(maskPatterns(templateMask), QDir::Files,
                                     QDir::Name | QDir::IgnoreCase);
    vlist->hide();
    vlist->clear();
    for (const QString &name : files_) {
        // Rows are added in files_ order, so row i names files_[i].
        auto *item = new QTreeWidgetItem(vlist, {name});
        const FileIcon icon = fileIconFor(name);
        item->setIcon(0, fileButton(icon));
        // The icon kind is kept in the item's user-role data as well as drawn.
        item->setData(0, Qt::UserRole, int(icon));
    }
    vlist->show();
}

void TemplatePanel::reread() {
    readFiles();
    emit filesWritten();
}

QString TemplatePanel::selectedTemplate() const {
    const int row = vlist->indexOfTopLevelItem(vlist->currentItem());
    // No current item gives row -1 and so an empty path.
    if (row < 0 || row >= files_.size())
        return {};
    return WithTrailingBackslash(folder_) + files_.at(row);
}

void TemplatePanel::vlistClick() {
    const QString path = selectedTemplate();
    if (path.isEmpty())
        return;
    // A file that cannot be read was already reported by readFileText and inserts nothing; the
    // editor takes the focus again either way.
    if (const auto text = readFileText(window(), path)) {
        if (upperSuffix(path) == QLatin1String(".BEF"))
            emit commandRequested(*text);
        else
            document_.replaceSelection(*text);
    }
    document_.focus();
}

bool TemplatePanel::writeCommand(const QString &name, const QString &body, const QString &suffix) {
    // A name that would leave the folder, or name no file of its own, writes nothing.
    const auto path = templatePath(folder_, name + suffix);
    if (!path || !templatePath(folder_, name)) {
        reportFileError(window(), FileFailure::Write,
                        WithTrailingBackslash(folder_) + name + suffix);
        return false;
    }
    // A write failure is reported with the runtime error's description and returns false.
    try {
        writeTemplate(*path, body);
    } catch (const platform::RuntimeError &error) {
        reportFileError(window(), FileFailure::Write, *path, error.description());
        return false;
    }
    return true;
}

void TemplatePanel::NeuerBefehl() {
    Tbform form(window());
    if (form.run())
        writeCommand(form.name->text(), joinBody(form.start->text(), form.ende->text()),
                     QStringLiteral(".bef"));
    // The folder is read again even after a cancelled form or a failed write.
    reread();
}

void TemplatePanel::Befehlbearbeiten() {
    const QString path = selectedTemplate();
    if (!path.isEmpty()) {
        static const QStringList documents = {QStringLiteral(".TXT"),   QStringLiteral(".HTM"),
                                              QStringLiteral(".HTML"),  QStringLiteral(".DOC"),
                                              QStringLiteral(".SHTML"), QStringLiteral(".DIZ")};
        const QString suffix = upperSuffix(path);
        if (documents.contains(suffix)) {
            // Document templates are opened by the main window instead of in the command form.
            emit openRequested(path);
        } else if (suffix == QLatin1String(".BEF")) {
            if (const auto text = readFileText(window(), path)) {
                Tbform form(window());
                // The form shows the file's name with its suffix, so writing with an empty suffix
                // keeps the name as typed, suffix included.
                form.name->setText(platform::fileNamePart(path));
                if (!text->isEmpty()) {
                    const auto [start, end] = splitBody(*text);
                    form.start->setText(start);
                    form.ende->setText(end);
                }
                if (form.run())
                    writeCommand(form.name->text(), joinBody(form.start->text(), form.ende->text()),
                                 QString());
            }
        }
    }
    reread();
}

void TemplatePanel::Umbenennen() {
    const QString path = selectedTemplate();
    if (path.isEmpty())
        return;
    // The rename is left to the receivers; the list is read again after the emit returns.
    emit renameRequested(path);
    reread();
}

void TemplatePanel::Vorlageloeschen() {
    const QString path = selectedTemplate();
    if (path.isEmpty())
        return;
    // The file is removed only after OK, and the error box shows only if that removal fails.
    if (platform::dialogs().messageBox(window(), QStringLiteral("Die ausgewählte Vorlage löschen?"),
                                       platform::mb::OkCancel,
                                       QStringLiteral("Bestätigen")) == platform::mb::Ok &&
        !QFile::remove(path))
        platform::dialogs().messageBox(window(),
                                       QStringLiteral("Vorlage konnte nicht gelöscht werden !"),
                                       platform::mb::OkOnly, QStringLiteral("Fehler"));
    reread();
}

void TemplatePanel::chooseFolder() {
    Tvsetform form(window(), folder_);
    // A cancelled folder choice keeps the folder and the list as they are.
    if (const auto chosen = form.run())
        setFolder(*chosen);
}

void TemplatePanel::saveSelection() {
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Vorlage benennen:");
    request.filter = QStringLiteral("Vorlage (*.txt)|*.txt|Alle Dateien|*.*");
    request.defaultExtension = QStringLiteral("txt");
    request.flags = platform::ofn::OverwritePrompt | platform::ofn::PathMustExist;
    // The initial name is the folder with a trailing separator, so the dialog opens in the
    // template folder.
    request.initialName = WithTrailingBackslash(folder_);
    if (const auto chosen = platform::dialogs().saveFile(window(), request)) {
        try {
            writeTemplate(*chosen, document_.selectedText());
        } catch (const platform::RuntimeError &error) {
            reportFileError(window(), FileFailure::Write, *chosen, error.description());
        }
    }
    reread();
}

bool TemplatePanel::eventFilter(QObject *watched, QEvent *event) {
    if (watched == vlist->viewport() && event->type() == QEvent::ContextMenu) {
        VorlagenPopup->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        // Returning true keeps the context-menu event from reaching the list itself.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TemplatePanel::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // The one column fills the list less eight pixels, never below zero: a width of 132 gives 124.
    vlist->setColumnWidth(0, std::max(0, vlist->width() - 8));
}

} // namespace wendrit
