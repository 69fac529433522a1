/*
 * Returns the part after the last backslash or slash. With neither present, both searches give -1,
 * so mid(0) returns the whole path.
 */
#include "platform/paths.h"

#include <algorithm>

namespace platform {

QString fileNamePart(const QString &path) {
    const qsizetype last = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return path.mid(last + 1);
}

} // namespace platform
