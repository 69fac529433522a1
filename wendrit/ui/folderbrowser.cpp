/*
 * Keeps a drive box, a folder-only tree over a file-system model and an optional file-type box in
 * step over one current folder. Every folder change goes through setFolder, whether it comes from
 * the owner, a drive pick or a new current tree entry, and it emits folderChanged and
 * filesChanged. The type box changes only the mask, through setTypeIndex, which emits
 * filesChanged; owners then read files and fullPath.
 */
#include "folderbrowser.h"

#include "paths.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>

namespace wendrit {

// Splits on semicolons, dropping empty parts, and turns "*.*" into "*" so it also matches names
// without a dot: "*.htm;;*.*" gives {"*.htm", "*"}.
QStringList maskPatterns(const QString &mask) {
    QStringList patterns;
    for (const QString &part : mask.split(u';', Qt::SkipEmptyParts))
        patterns << (part == QLatin1String("*.*") ? QStringLiteral("*") : part);
    return patterns;
}

FolderBrowser::FolderBrowser(QWidget *parent, const QString &filter) : QObject(parent) {
    drives = new QComboBox(parent);
    drives->setObjectName(QStringLiteral("drivelist"));
    for (const QFileInfo &root : QDir::drives())
        drives->addItem(root.absoluteFilePath());

    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    model_->setRootPath(QDir::rootPath());
    folders = new QTreeView(parent);
    folders->setObjectName(QStringLiteral("dirlist"));
    folders->setModel(model_);
    folders->setHeaderHidden(true);
    for (int column = 1; column < model_->columnCount(); ++column)
        folders->hideColumn(column);
    folders->header()->setStretchLastSection(true);

    if (!filter.isEmpty()) {
        types = new QComboBox(parent);
        types->setObjectName(QStringLiteral("Filter"));
        const QStringList parts = filter.split(u'|');
        // Parts pair up as text and mask; a trailing part without a mask is dropped, so "A|*.a|B"
        // gives one entry.
        for (int i = 0; i + 1 < parts.size(); i += 2)
            types->addItem(parts[i], parts[i + 1]);
        // Set here, as the first addItem already made entry 0 current before the signal was
        // connected.
        mask_ = maskPatterns(types->itemData(0).toString());
        connect(types, &QComboBox::currentIndexChanged, this, &FolderBrowser::setTypeIndex);
    } else {
        mask_ = QStringList{QStringLiteral("*")};
    }

    connect(drives, &QComboBox::activated, this,
            [this](int index) { setFolder(drives->itemText(index)); });
    connect(folders->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                // setFolder sets folder_ before it moves the tree, so the currentChanged it causes
                // carries the same path and stops here instead of running again.
                if (current.isValid() && model_->filePath(current) != folder_)
                    setFolder(model_->filePath(current));
            });
    // The model reads folders in the background: keep the current one in view as they arrive.
    connect(model_, &QFileSystemModel::directoryLoaded, folders,
            [this] { folders->scrollTo(folders->currentIndex()); });
    setFolder(QDir::currentPath());
}

void FolderBrowser::setFolder(const QString &path) {
    const QFileInfo info(path);
    if (!info.isDir())
        return;
    folder_ = QDir::cleanPath(info.absoluteFilePath());
    const QModelIndex index = model_->index(folder_);
    // The tree moves only when the model already knows the folder; the folder itself changes
    // either way.
    if (index.isValid() && folders->currentIndex() != index) {
        // The folder's ancestors open, as a folder list shows the path down to it.
        for (QModelIndex above = index.parent(); above.isValid(); above = above.parent())
            folders->expand(above);
        folders->setCurrentIndex(index);
        folders->scrollTo(index);
    }
    // Each drive whose name starts the folder path becomes current in turn, so the last match
    // wins.
    for (int i = 0; i < drives->count(); ++i)
        if (folder_.startsWith(drives->itemText(i)))
            drives->setCurrentIndex(i);
    emit folderChanged(folder_);
    emit filesChanged();
}

void FolderBrowser::setTypeIndex(int index) {
    if (!types || index < 0 || index >= types->count())
        return;
    if (types->currentIndex() != index) {
        types->setCurrentIndex(index); // comes back here through the signal
        return;
    }
    mask_ = maskPatterns(types->itemData(index).toString());
    emit filesChanged();
}

QStringList FolderBrowser::files() const {
    QDir dir(folder_);
    return dir.entryList(mask_, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QString FolderBrowser::fullPath(const QString &name) const {
    return WithTrailingBackslash(folder_) + name;
}

} // namespace wendrit
