/*
 * Memo builds on RichEdit. Its constructor sets plain text only, an always-on vertical scroll bar,
 * wrapping and left alignment. The modified flag is the document's own, and lines splits the CR LF
 * text from RichEdit::text.
 */
#include "memo.h"

#include <QTextDocument>
#include <QTextOption>

namespace platform {

Memo::Memo(QWidget *parent) : RichEdit(parent) {
    setAcceptRichText(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Called rather than relying on the field's default, because only the call sets the wrap mode
    // and the horizontal scroll bar.
    setWordWrap(true);
    setTextAlignment(Qt::AlignLeft);
}

bool Memo::modified() const {
    return document()->isModified();
}

void Memo::setModified(bool modified) {
    document()->setModified(modified);
}

void Memo::setTextAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    // The document's default option reaches every line, also those typed later.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

void Memo::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    // Wrapping at widget width leaves nothing to scroll sideways, so the horizontal bar shows only
    // without wrap.
    setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
}

QStringList Memo::linesOf(const QString &text) {
    if (text.isEmpty())
        return {};
    // Only CR LF splits lines; a lone LF stays inside its line. Example: "a\r\nb\r\n" gives "a"
    // and "b", while "a\r\n\r\n" gives "a" and "".
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (text.endsWith(QStringLiteral("\r\n")))
        lines.removeLast();
    return lines;
}

QStringList Memo::lines() const {
    return linesOf(text());
}

} // namespace platform
