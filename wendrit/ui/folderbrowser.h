#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;
class QFileSystemModel;
class QTreeView;
class QWidget;

namespace wendrit {

// A drive box over a folder list over a file-type box, as the file panel, the project-wide
// replace and the template folder dialog use them. The owner places the three widgets.
class FolderBrowser : public QObject {
    Q_OBJECT
public:
    // filter: "Text|mask|Text|mask"; empty for no type box.
    FolderBrowser(QWidget *parent, const QString &filter);

    QComboBox *drives = nullptr;
    QTreeView *folders = nullptr;
    QComboBox *types = nullptr; // null without a filter

    QString folder() const { return folder_; }
    void setFolder(const QString &path);
    QStringList mask() const { return mask_; }
    void setTypeIndex(int index);

    // The files of the folder that match the mask, hidden ones left out, in name order.
    QStringList files() const;
    // The folder and a file name joined with one separator.
    QString fullPath(const QString &name) const;

signals:
    void folderChanged(const QString &folder);
    void filesChanged();

private:
    QFileSystemModel *model_ = nullptr;
    QString folder_;
    QStringList mask_;
};

// "*.htm;*.html" as name filters; "*.*" stands for every file.
QStringList maskPatterns(const QString &mask);

} // namespace wendrit
