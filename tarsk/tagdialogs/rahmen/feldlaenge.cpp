/*
 * Lifts the length limit of every QLineEdit under a window; findChildren searches all descendants,
 * so combo box editors are included.
 */
#include "rahmen/feldlaenge.h"

#include <QLineEdit>

#include <limits>

namespace tarsk {

void ohneLaengengrenze(QWidget &fenster) {
    for (QLineEdit *feld : fenster.findChildren<QLineEdit *>())
        feld->setMaxLength(std::numeric_limits<int>::max());
}

} // namespace tarsk
