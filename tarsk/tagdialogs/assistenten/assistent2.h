#pragma once

#include "assistenten/assistentschritt.h"

class QRadioButton;

namespace tarsk {

// Step 2: a picture and its side.
class assistent2 : public Assistentschritt {
    Q_OBJECT
public:
    assistent2(QString &seite, QWidget *parent);

    QLineEdit *const Text1;
    QPushButton *const Command2;
    QRadioButton *const Option1;
    QRadioButton *const Option3;

protected:
    QString beitrag() const override;
};

} // namespace tarsk
