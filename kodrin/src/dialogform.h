#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace platform {
class PlainEdit;
}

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
    // Fills a box with the document's selection, where there is one. A one-line box lays out
    // its whole text at every key, so a longer selection leaves it empty: the user sees that and
    // types, where a cut one would search for, or name, something else than what was selected.
    void auswahlEintragen(const char *name, const platform::PlainEdit &text);
    static constexpr int auswahlHoechstens = 1 << 17;

    void reject() override;

private:
    QList<QPushButton *> knoepfe_;
};

} // namespace kodrin
