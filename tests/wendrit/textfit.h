#pragma once

#include "support/textfit.h"

namespace wendrit_testing {

// The texts of labels and buttons below a shown form that do not fit their control, as
// "name: text" lines.
inline QStringList textsThatDoNotFit(QWidget *form) {
    return testing_support::cutTextLines(form);
}

} // namespace wendrit_testing
