#pragma once

#include "support/textfit.h"

// The texts of a shown form's labels and buttons that do not fit their controls, as
// "name: text" lines, labels first; empty when every text fits.
inline QStringList abgeschnitteneTexte(QWidget *form) {
    return testing_support::cutTextLines(form);
}
