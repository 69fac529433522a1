#pragma once

#include <QWidget>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QSplitter;

namespace wendrit {

class FolderBrowser;
class ImageViewers;
class ShownDocument;

// The file panel at the left of the main window: drive, folder and type over the files of the
// folder; a click opens a document or inserts or shows a picture, a pop-up menu does the rest.
class FilePanel : public QWidget {
    Q_OBJECT
public:
    FilePanel(QWidget *parent, ShownDocument &document, ImageViewers &viewers);

    QWidget *filepanelupper = nullptr;
    FolderBrowser *browser = nullptr;
    QSplitter *Splitter2 = nullptr;
    QLabel *working = nullptr; // "Bin am arbeiten ....", seen while flist is rebuilt
    QListWidget *flist = nullptr;
    QListWidget *FileList = nullptr; // hidden: the files and the selected one
    QMenu *FilePopup = nullptr;
    QAction *imageMode = nullptr; // "Bild anzeigen beim anklicken ?"

    // The selected file's full path; empty when none is selected.
    QString FileName() const;
    QString folder() const;
    void setFolder(const QString &path);
    void setImageMode(bool on);
    // Reads the folder's files anew and rebuilds flist.
    void readFiles();
    // The click on an entry of flist.
    void flistClick(int row);

signals:
    // What the main window does for the panel, with the selected file.
    void openRequested(const QString &path);
    void imageTagRequested(const QString &path);
    void browserRequested(const QString &path);
    void renameRequested(const QString &path);
    void imageModeChanged(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildPopup();
    void placeUpper();
    void fileAction();
    void showFile();
    void insertRelative(const QString &before, const QString &after);
    void insertContents();

    ShownDocument &document_;
    ImageViewers &viewers_;
};

} // namespace wendrit
