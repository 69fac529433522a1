#pragma once

class QMdiArea;

namespace platform::mdi {

// The windows neither minimised nor hidden, one above the other, each as wide as the area.
void tileHorizontally(QMdiArea &area);
// The same side by side, each as high as the area.
void tileVertically(QMdiArea &area);
// The minimised windows in a row along the bottom of the area.
void arrangeIcons(QMdiArea &area);

} // namespace platform::mdi
