#pragma once

#include <QPixmap>
#include <QStringView>

namespace tarsk {

// The picture of a toolbar button, drawn here: raised, or sunk and shifted while pressed.
// An unknown button gets an empty face.
QPixmap werkzeugbild(QStringView knopf, bool gedrueckt, int groesse);

} // namespace tarsk
