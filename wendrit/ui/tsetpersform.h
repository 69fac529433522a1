#pragma once

#include <QColor>
#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace wendrit {

class ShownDocument;
struct EditorSettings;

// The settings dialog: "Speichern" takes the fields into the settings in memory.
class Tsetpersform : public QDialog {
    Q_OBJECT
public:
    Tsetpersform(QWidget *parent, ShownDocument &document, const EditorSettings &settings);

    QTabWidget *TabbedNotebook1 = nullptr;
    QLineEdit *name = nullptr, *email = nullptr, *homepage = nullptr;
    QLineEdit *ctext = nullptr, *cback = nullptr, *clink = nullptr, *calink = nullptr,
              *cvlink = nullptr;
    QLineEdit *htmlviewer = nullptr, *htmldok = nullptr, *hr = nullptr;
    QCheckBox *saveonview = nullptr, *loaduml = nullptr, *saveuml = nullptr, *upper = nullptr,
              *p = nullptr, *alt = nullptr;
    QLabel *fname1 = nullptr, *fsize1 = nullptr, *fname2 = nullptr, *fsize2 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr;
    std::array<QToolButton *, 5> colourButtons{}; // SpeedButton3 to SpeedButton7
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;

    // The main window's colour dialog, which remembers the last colour, and its open dialog.
    std::function<std::optional<QColor>()> askColour;
    std::function<QString(const QString &title, const QString &initialName)> askFileName;

signals:
    // "Speichern": the settings with the fields taken in.
    void saved(const wendrit::EditorSettings &settings);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildDefaultsPage();
    QWidget *buildLinksPage();
    QWidget *buildHtmlPage();
    QWidget *buildEditorPage();
    void fill();
    void save();
    void pickColour(QLineEdit *edit);
    void pickBrowser();
    void pickDocumentation();
    void pickFont(QLabel *nameLabel, QLabel *sizeLabel);

    ShownDocument &document_;
    const EditorSettings &settings_;
};

} // namespace wendrit
