#pragma once

#include <QString>

namespace tarsk {

// The part of a path after its last separator, either kind.
QString dateinameauspfad(const QString &pfad);

// The folder that stands in for the Windows directory; "" when it cannot be had.
QString windowsverzeichnis();

} // namespace tarsk
