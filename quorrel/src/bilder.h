#pragma once

#include "befehle.h"

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace quorrel::bilder {

// The program's pictures, drawn rather than loaded.
QPixmap knopfbild(Bild bild, int groesse = 20);
QPixmap programmbild(QSize groesse);
QIcon programmsymbol();

} // namespace quorrel::bilder
