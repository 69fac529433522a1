#include "gemeinsam/pfade.h"

#include "platform/system.h"

namespace tarsk {

QString dateinameauspfad(const QString &pfad) {
    qsizetype last = std::max(pfad.lastIndexOf(u'\\'), pfad.lastIndexOf(u'/'));
    return last < 0 ? pfad : pfad.mid(last + 1);
}

QString windowsverzeichnis() { return platform::windowsDirectory(); }

} // namespace tarsk
