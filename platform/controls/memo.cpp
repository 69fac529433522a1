#include "platform/controls/memo.h"

#include <QKeyEvent>
#include <QTextDocument>
#include <QTextOption>

namespace platform {
namespace {

// Qt's marks of a frame's start and end, which its text cursor takes for line breaks.
constexpr QChar frameStart(0xFDD0);
constexpr QChar frameEnd(0xFDD1);

} // namespace

Memo::Memo(QWidget *parent) : PlainEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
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
    setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
}

bool Memo::fits(const QString &inserted) const {
    if (capacity_ < 0)
        return true;
    // Every line break goes in as CR LF: a lone CR or LF too, and what the document itself takes
    // for one, a paragraph separator or one of Qt's frame marks.
    qsizetype length = inserted.size();
    for (qsizetype i = 0; i < inserted.size(); ++i) {
        const QChar c = inserted.at(i);
        if (c == u'\r' && i + 1 < inserted.size() && inserted.at(i + 1) == u'\n')
            ++i;
        else if (c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c == frameStart ||
                 c == frameEnd)
            ++length;
    }
    return textLength() - selLength() + length <= capacity_;
}

void Memo::keyPressEvent(QKeyEvent *e) {
    if (e->matches(QKeySequence::InsertLineSeparator)) {
        // Qt's line separator would be a lone LF in the file: the memo's one line break is the
        // one Return gives.
        QKeyEvent plain(e->type(), e->key(), e->modifiers() & ~Qt::ShiftModifier, e->text(),
                        e->isAutoRepeat(), ushort(e->count()));
        keyPressEvent(&plain);
        e->setAccepted(plain.isAccepted());
        return;
    }
    QString typed = e->text();
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        typed = QStringLiteral("\r\n");
    const bool inserts =
        !typed.isEmpty() && (typed.at(0).isPrint() || typed.at(0) == u'\t' || typed.at(0) == u'\r');
    if (inserts && !isReadOnly() &&
        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
        !fits(typed)) {
        emit capacityExceeded();
        return;
    }
    PlainEdit::keyPressEvent(e);
}

void Memo::insertPasted(const QString &text) {
    if (!fits(text)) {
        emit capacityExceeded();
        return;
    }
    PlainEdit::insertPasted(text);
}

QStringList Memo::linesOf(const QString &text) {
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (text.endsWith(QStringLiteral("\r\n")))
        lines.removeLast();
    return lines;
}

QStringList Memo::lines() const {
    return linesOf(text());
}

} // namespace platform
