#pragma once

#include "assistenten/assistentschritt.h"

namespace tarsk {

// Step 5: the footer's mail link; "&Fertig" ends the page.
class assistent5 : public Assistentschritt {
    Q_OBJECT
public:
    assistent5(QString &seite, QWidget *parent);

    QLineEdit *const Text1;
    QLineEdit *const Text2;

protected:
    QString beitrag() const override;
};

} // namespace tarsk
