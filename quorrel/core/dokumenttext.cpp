/*
 * Gives a document's caption by handing its path to the platform's file-name helper.
 */
#include "dokumenttext.h"

#include "platform/paths.h"

namespace quorrel {

QString dateinamenteil(const QString &path) {
    return platform::fileNamePart(path);
}

} // namespace quorrel
