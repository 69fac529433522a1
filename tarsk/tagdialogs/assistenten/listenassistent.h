#pragma once

#include "assistenten/assistent.h"

class QLineEdit;
class QListWidget;

namespace tarsk {

// The list wizard: entries collected one by one, the kind of list with its style, the whole
// list inserted as lines.
class Listenassistent : public Assistent {
    Q_OBJECT
public:
    explicit Listenassistent(const Dialogzeile &zeile);

    QLineEdit *const Text1;
    QListWidget *const List1;

protected:
    QString aufbauen() override;

private:
    void uebernehmen();
    void entfernen();
};

} // namespace tarsk
