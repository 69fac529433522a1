#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace wendrit {

class FolderBrowser;

// Replaces a text in a list of files on disk, without opening them as documents.
class Tersetzen : public QWidget {
    Q_OBJECT
public:
    explicit Tersetzen(QWidget *parent);

    QLineEdit *s = nullptr;
    QLineEdit *e = nullptr;
    QCheckBox *upper = nullptr;
    QPushButton *SpeedButton1 = nullptr;
    FolderBrowser *browser = nullptr;
    QListWidget *files = nullptr;
    QPushButton *SpeedButton2 = nullptr;
    QPushButton *SpeedButton3 = nullptr;
    QLabel *FList = nullptr;
    QListWidget *Liste = nullptr;
    QPushButton *SpeedButton4 = nullptr;

    // The folder of the main window's file panel, followed on each activation.
    std::function<QString()> panelFolder;

    void showDialog();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();

protected:
    bool event(QEvent *event) override;

private:
    void readFiles();
    void add(bool selectedOnly);
};

} // namespace wendrit
