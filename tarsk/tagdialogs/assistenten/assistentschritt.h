#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace tarsk {

// One modal step of the page wizard: fixed size, centred, no close box and no cancel button,
// so Esc does nothing; its default button adds the step's part to the page and goes on.
class Assistentschritt : public QDialog {
    Q_OBJECT
public:
    // Shows the step modally; true when it was left through its default button.
    bool zeigen();

    QPushButton *const Command1;

public slots:
    // Neither Esc nor a close request ends a step.
    void reject() override {}

protected:
    Assistentschritt(const QString &form, const QString &caption, const QString &weiter,
                     QString &seite, QWidget *parent);

    // The step's part of the page, added when it is left.
    virtual QString beitrag() const = 0;

    QVBoxLayout *spalte() const { return spalte_; }
    QLabel *fett(const QString &text);
    QPushButton *knopf(const char *name, const QString &text);
    // The open dialog; only the file name after the last separator goes into the box. A
    // cancelled or failing dialog leaves the box as it was.
    void grafikWaehlen(QLineEdit *feld, int flags);
    // The colour dialog, custom colours locked; the colour becomes the sample's background.
    void farbeWaehlen(QLabel *probe);
    void keyPressEvent(QKeyEvent *event) override;

    QString &seite_;

private:
    QVBoxLayout *spalte_;
};

} // namespace tarsk
