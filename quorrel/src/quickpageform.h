#pragma once

#include "vorlagen.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quorrel {

class Farbfeld;

// The Quick Page dialog, created at start and kept for the run: its fields keep what was typed.
// OK copies the texts into the values; the swatches set the colours as they are chosen.
class QuickPageForm : public QDialog {
    Q_OBJECT
public:
    // `farbeHex` asks for a colour and sets its text, leaving it as it was when there is none.
    QuickPageForm(QuickWerte &werte, std::function<void(QString &)> farbeHex,
                  QWidget *parent = nullptr);

    QLineEdit *eTitel, *eBackground, *eAutor, *eEmail, *ekeywords, *eContents;
    QPlainTextEdit *mText;
    Farbfeld *lbackcolor, *lLinkcolor, *llinkklickcolor, *lLinkvisit;
    QPushButton *BitBtn1, *BitBtn2;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BitBtn1Click();
    void farbeWaehlen(Farbfeld *feld, QString &wert);

    QuickWerte &werte_;
    std::function<void(QString &)> farbeHex_;
};

} // namespace quorrel
