/*
 * Thin pass-throughs from the shell's path helpers to the platform path functions.
 */
#include "gemeinsam/pfade.h"

#include "platform/runtime/paths.h"

namespace tarsk {

QString dateinameauspfad(const QString &pfad) {
    return platform::fileNamePart(pfad);
}

QString windowsverzeichnis() {
    return platform::windowsDirectory();
}

} // namespace tarsk
