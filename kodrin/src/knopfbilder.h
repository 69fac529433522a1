#pragma once

#include <QIcon>
#include <QString>

namespace kodrin {

// The 16 x 16 picture of a toolbar button, drawn for the menu item the button runs.
QIcon knopfBild(const QString &menu);

// The program's own picture: window icon and status bar.
QPixmap programmBild(int groesse);

} // namespace kodrin
