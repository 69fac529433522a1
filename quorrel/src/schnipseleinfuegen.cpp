/*
 * Inserts a text into a memo as one marked change, or refuses it with the memo's capacityExceeded
 * signal when it would not fit.
 */
#include "schnipseleinfuegen.h"

#include "platform/controls/memo.h"

#include <QTextDocument>

namespace quorrel {

void schnipselEinfuegen(platform::Memo &memo, const QString &text) {
    if (!memo.fits(text)) {
        emit memo.capacityExceeded();
        return;
    }
    memo.setSelText(text);
    memo.document()->clearUndoRedoStacks();
    memo.setModified(true);
}

} // namespace quorrel
