#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kodrin {

struct Dialogvorlage;

// A modal dialog built from its template. Every button leaves its value in Bestaetigt and hides
// the dialog; the close box and Esc count as the cancelling button.
class Dialogform : public QDialog {
    Q_OBJECT
public:
    Dialogform(const Dialogvorlage &vorlage, QWidget *parent);

    QLineEdit *feld(const char *name) const;
    QCheckBox *haken(const char *name) const;
    QPushButton *knopf(int index) const;
    // The text of a box with the blanks at either end removed.
    QString getrimmt(const char *name) const;

    void reject() override;

private:
    QList<QPushButton *> knoepfe_;
};

} // namespace kodrin
