#include "dokumenttext.h"

#include "platform/lineends.h"
#include "platform/paths.h"

namespace quorrel {

QString dateinamenteil(const QString &path) {
    return platform::fileNamePart(path);
}

QString zeilenendenVereinheitlichen(const QString &text) {
    return platform::crlfEverywhere(text);
}

} // namespace quorrel
