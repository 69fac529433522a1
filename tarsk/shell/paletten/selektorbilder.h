#pragma once

#include <QPixmap>

namespace tarsk {

// The icon of a palette selector, drawn in code; `hilfeknopf` is the selector's number
// (1 to 10, 13). Any other number gives a blank button.
QPixmap selektorbild(int hilfeknopf);

} // namespace tarsk
