#pragma once

#include "support/textfit.h"

// The label and button texts of a shown form that do not fit their controls, as "name: text".
inline QStringList abgeschnitteneTexte(QWidget *form) {
    return testing_support::cutTextLines(form);
}
