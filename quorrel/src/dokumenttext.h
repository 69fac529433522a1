#pragma once

#include <QString>

namespace platform {
class Memo;
}

namespace quorrel {

// The name of a document that has no file yet.
inline QString untitled() {
    return QStringLiteral("Untitled");
}

// The caption of a document: the part of its path after the last "/" or "\".
QString dateinamenteil(const QString &path);

// Every lone CR and every lone LF becomes CR LF; CR LF stays.
QString zeilenendenVereinheitlichen(const QString &text);

// One insertion into a memo: the text replaces the selection, the caret ends behind it and the
// memo counts as modified; the memo's own undo cannot take it back. One that would take the
// memo past its capacity is refused with its message.
void schnipselEinfuegen(platform::Memo &memo, const QString &text);

} // namespace quorrel
