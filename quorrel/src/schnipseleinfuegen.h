#pragma once

#include <QString>

namespace platform {
class Memo;
}

namespace quorrel {

// One insertion into a memo: the text replaces the selection, the caret ends behind it and the
// memo counts as modified; the memo's own undo cannot take it back. One that would take the
// memo past its capacity is refused with its message.
void schnipselEinfuegen(platform::Memo &memo, const QString &text);

} // namespace quorrel
