#pragma once

#include <QString>

namespace quorrel {

// The name of a document that has no file yet.
inline QString untitled() {
    return QStringLiteral("Untitled");
}

// The caption of a document: the part of its path after the last "/" or "\".
QString dateinamenteil(const QString &path);

} // namespace quorrel
