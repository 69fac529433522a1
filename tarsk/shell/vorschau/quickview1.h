#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace platform {
class HtmlView;
}

namespace tarsk {

// The HTML viewer window: a top-level window that shows pages, keeps the addresses it has
// shown and copies the page source into a new document.
class Quickview1 : public QWidget {
    Q_OBJECT
public:
    explicit Quickview1(QWidget *parent = nullptr);

    // Shows the window (loading it when needed) and loads the address into it; an address the
    // viewer refuses gives "Fehler beim Laden".
    static void urlLaden(const QString &url);

    QWidget *Picture2;
    QPushButton *Command1;
    QPushButton *Command2;
    QComboBox *Combo1;
    QWidget *Picture1;
    QLabel *Label1;
    QLabel *Label2;
    platform::HtmlView *HTML1;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void abrufBeginnt();
    void abrufEndet();
    void verlaufGewaehlt(int index);
    void sourcecodeUebernehmen();
};

} // namespace tarsk
