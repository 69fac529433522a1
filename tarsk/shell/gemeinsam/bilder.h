#pragma once

#include <QIcon>
#include <QPixmap>

namespace tarsk::bilder {

// The program's own pictures, drawn rather than loaded.
QIcon programmsymbol();
QPixmap programmbild(int size);

} // namespace tarsk::bilder
