#pragma once

#include <QString>

namespace platform {

// The part of a path after its last separator, "\" or "/"; the whole path when it has none.
QString fileNamePart(const QString &path);

// Stand-ins for the folders of the Windows platform.
QString windowsDirectory();
QString programFolder();
// The folder for fixed temporary files: the user's own runtime folder (0700, created on
// demand); "" when it cannot be had.
QString tempFolder();

} // namespace platform
