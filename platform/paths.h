#pragma once

#include <QString>

namespace platform {

// The part of a path after its last separator, "\" or "/"; the whole path when it has none.
QString fileNamePart(const QString &path);

} // namespace platform
