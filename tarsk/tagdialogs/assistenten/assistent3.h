#pragma once

#include "assistenten/assistentschritt.h"

class QCheckBox;
class QPlainTextEdit;

namespace tarsk {

// Step 3: a paragraph of text, bold, italic or blinking.
class assistent3 : public Assistentschritt {
    Q_OBJECT
public:
    assistent3(QString &seite, QWidget *parent);

    QPlainTextEdit *const Text1;
    QCheckBox *const Check1;
    QCheckBox *const Check2;
    QCheckBox *const Check3;

protected:
    QString beitrag() const override;
};

} // namespace tarsk
