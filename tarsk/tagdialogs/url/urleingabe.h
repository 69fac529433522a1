#pragma once

#include <QDialog>
#include <QPointer>

#include <string_view>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tarsk {

struct UrlZeile;

// The modal URL composer: scheme, server, port and path joined into one URL; OK writes the
// URL into the opener's field. One class serves every composer row of urlzeilen.
class urleingabe : public QDialog {
    Q_OBJECT
public:
    urleingabe(const UrlZeile &zeile, QLineEdit *ziel, QWidget *parent = nullptr);

    // Shows the named composer ("meta1", "body1", ...) modally over `opener`; true after OK.
    // An unknown name fails with error 5.
    static bool zeigen(QWidget *opener, std::string_view name, QLineEdit *ziel);

    const UrlZeile &zeile() const { return zeile_; }

    QComboBox *Combo1;
    QLineEdit *Text1;
    QLineEdit *Text2;
    QLineEdit *Text3;
    QLineEdit *Text4;
    QPushButton *Command1;
    QPushButton *Command2;

private:
    void zusammensetzen();
    void ok();

    const UrlZeile &zeile_;
    QPointer<QLineEdit> ziel_;
};

} // namespace tarsk
