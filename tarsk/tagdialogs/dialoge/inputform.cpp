/*
 * Gives the input dialog its start type before the base start values are set.
 */
#include "dialoge/inputform.h"

#include <QComboBox>

namespace tarsk {

InputForm::InputForm(const Dialogzeile &zeile) : Feldtagdialog(zeile) {}

// Setting the text first means the rules run during the base start values already see "Textfeld".
// If the combo is missing, only the base runs.
void InputForm::startwerte() {
    if (auto *typ = feld<QComboBox>("Combo1"))
        typ->setEditText(QStringLiteral("Textfeld"));
    Feldtagdialog::startwerte();
}

} // namespace tarsk
