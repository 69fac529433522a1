/*
 * Gathers document-text helpers that pass their work on to the platform layer.
 */
#include "dokumenttext.h"

#include "platform/lineends.h"
#include "platform/memo.h"
#include "platform/paths.h"

#include <QTextDocument>

namespace quorrel {

QString dateinamenteil(const QString &path) {
    return platform::fileNamePart(path);
}

QString zeilenendenVereinheitlichen(const QString &text) {
    return platform::crlfEverywhere(text);
}

void schnipselEinfuegen(platform::Memo &memo, const QString &text) {
    // A refused text leaves the selection, the text and the modified flag untouched; only the
    // signal goes out.
    if (!memo.fits(text)) {
        emit memo.capacityExceeded();
        return;
    }
    memo.setSelText(text);
    memo.document()->clearUndoRedoStacks();
    memo.setModified(true);
}

} // namespace quorrel
