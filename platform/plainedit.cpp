/*
 * A QPlainTextEdit with CrLfEdit's handling that wraps at widget width and emits changed only when
 * a document change removes or adds characters.
 */
#include "plainedit.h"

#include <QTextDocument>

namespace platform {

PlainEdit::PlainEdit(QWidget *parent) : CrLfEdit<QPlainTextEdit>(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(document(), &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
        if (removed || added)
            emit changed();
    });
}

} // namespace platform
