#pragma once

#include <QString>

namespace quorrel {

// The name of a document that has no file yet.
inline QString untitled() {
    return QStringLiteral("Untitled");
}

} // namespace quorrel
