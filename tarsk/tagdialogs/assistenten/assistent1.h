#pragma once

#include "assistenten/assistentschritt.h"

class QCheckBox;
class QScrollBar;

namespace tarsk {

// Step 1: heading and its size, text and background colours, background picture. Starts the
// page afresh.
class assistent1 : public Assistentschritt {
    Q_OBJECT
public:
    assistent1(QString &seite, QWidget *parent);

    QLineEdit *const Text1;
    QCheckBox *const Check1;
    QScrollBar *const HScroll1;
    QLabel *const Label8;
    QLabel *const Label9;
    QPushButton *const Command2;
    QPushButton *const Command3;
    QLineEdit *const Text2;
    QPushButton *const Command4;

protected:
    QString beitrag() const override;
};

} // namespace tarsk
