#pragma once

#include "assistenten/assistentschritt.h"

namespace tarsk {

// Step 4: links, each taken into the page by "&Übernehmen".
class assistent4 : public Assistentschritt {
    Q_OBJECT
public:
    assistent4(QString &seite, QWidget *parent);

    QLineEdit *const Text1;
    QLineEdit *const Text2;
    QPushButton *const Command2;

protected:
    QString beitrag() const override;
};

} // namespace tarsk
