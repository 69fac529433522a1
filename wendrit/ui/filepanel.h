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
class TMain;

// The file panel at the left of the main window: drive, folder and type over the files of the
// folder; a click opens a document or inserts or shows a picture, a pop-up menu does the rest.
class FilePanel : public QWidget {
    Q_OBJECT
public:
    FilePanel(TMain &main, ImageViewers &viewers);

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

    TMain &main_;
    ImageViewers &viewers_;
};

} // namespace wendrit
