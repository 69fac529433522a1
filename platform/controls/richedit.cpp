/*
 * Wraps a QTextEdit that takes pasted text as plain text and emits changed only when characters
 * are removed or added. The control's document can be taken out and another adopted in its place;
 * in both cases the font, margin, text option and style sheet pass to the incoming document, and
 * the outgoing one is unparented and disconnected before it leaves. After setNeverShown, every
 * fresh document the control takes gets a layout that places and draws nothing. Colours, fragments
 * and the wrap width work on the document that is attached at the time.
 */
#include "platform/controls/richedit.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace platform {

// Stands in for any character whose format sets no foreground brush.
QColor windowTextColor() {
    return QApplication::palette().color(QPalette::WindowText);
}

RichEdit::RichEdit(QWidget *parent) : CrLfEdit<QTextEdit>(parent) {
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    attach(document());
}

void RichEdit::attach(QTextDocument *document) {
    if (document != this->document())
        setDocument(document);
    // Each call adds one more connection, so the previous document must be disconnected first, as
    // takeDocument and adoptDocument do.
    connect(document, &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
        if (removed || added)
            emit changed();
    });
}

namespace {

// The layout of a document nobody sees: nothing to place, nothing to draw.
class NoLayout : public QAbstractTextDocumentLayout {
public:
    explicit NoLayout(QTextDocument *document) : QAbstractTextDocumentLayout(document) {}
    void draw(QPainter *, const PaintContext &) override {}
    // -1 reports that no position was hit.
    int hitTest(const QPointF &, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return {}; }
    QRectF frameBoundingRect(QTextFrame *) const override { return {}; }
    QRectF blockBoundingRect(const QTextBlock &) const override { return {}; }

protected:
    void documentChanged(int, int, int) override {}
};

void takeLook(QTextDocument &to, const QTextDocument &from) {
    to.setDefaultFont(from.defaultFont());
    to.setDocumentMargin(from.documentMargin());
    to.setDefaultTextOption(from.defaultTextOption());
    to.setDefaultStyleSheet(from.defaultStyleSheet());
}

} // namespace

void RichEdit::setNeverShown() {
    neverShown_ = true;
    takeDocument();
}

// The caller gets the document with its text and undo history; the control keeps an empty one that
// looks the same.
std::unique_ptr<QTextDocument> RichEdit::takeDocument() {
    QTextDocument *taken = document();
    auto *fresh = new QTextDocument(this);
    takeLook(*fresh, *taken);
    if (neverShown_)
        fresh->setDocumentLayout(new NoLayout(fresh));
    // Done before the fresh document is attached, so later edits to the taken document no longer
    // emit changed.
    disconnect(taken, nullptr, this, nullptr);
    // Parentless first: the control would delete a document it owns when it lets go of it.
    taken->setParent(nullptr);
    attach(fresh);
    // The QPointer is null if removing the layout already deleted it, so the layout is deleted
    // only once.
    if (auto *none = dynamic_cast<NoLayout *>(taken->documentLayout())) {
        // Without a layout of its own the document gets the standard one where it is shown.
        QPointer<QAbstractTextDocumentLayout> left(none);
        taken->setDocumentLayout(nullptr);
        delete left.data();
    }
    return std::unique_ptr<QTextDocument>(taken);
}

void RichEdit::adoptDocument(std::unique_ptr<QTextDocument> document) {
    // The old document is deleted when this returns, after it has been disconnected and
    // unparented.
    std::unique_ptr<QTextDocument> old(this->document());
    takeLook(*document, *old);
    // The adopted text starts unmodified, with no undo history carried over from elsewhere.
    document->clearUndoRedoStacks();
    document->setModified(false);
    disconnect(old.get(), nullptr, this, nullptr);
    old->setParent(nullptr);
    QTextDocument *shown = document.release();
    shown->setParent(this);
    // A long text brings the scroll bar: with the bar there first, the text is laid out once
    // for the narrower width instead of once for each.
    const Qt::ScrollBarPolicy policy = verticalScrollBarPolicy();
    if (policy == Qt::ScrollBarAsNeeded)
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    attach(shown);
    setVerticalScrollBarPolicy(policy);
    QTextCursor c(shown);
    setTextCursor(c);
    // As inserting the text would have: the document now holds something new.
    if (!shown->isEmpty())
        emit changed();
}

QColor RichEdit::selColor() const {
    QBrush brush = textCursor().charFormat().foreground();
    // NoBrush means the format names no colour of its own.
    return brush.style() == Qt::NoBrush ? windowTextColor() : brush.color();
}

void RichEdit::setSelColor(const QColor &color) {
    setTextColor(color);
}

QTextDocumentFragment RichEdit::selRtf() const {
    return textCursor().selection();
}

void RichEdit::setSelRtf(const QTextDocumentFragment &fragment) {
    QTextCursor c = textCursor();
    // An empty fragment only deletes the selection.
    if (fragment.isEmpty())
        c.removeSelectedText();
    else
        c.insertFragment(fragment);
    setTextCursor(c);
}

QTextDocumentFragment RichEdit::richText() const {
    return QTextDocumentFragment(document());
}

void RichEdit::setRichText(const QTextDocumentFragment &fragment) {
    QTextCursor c(document());
    c.select(QTextCursor::Document);
    if (fragment.isEmpty())
        c.removeSelectedText();
    else
        c.insertFragment(fragment);
    document()->clearUndoRedoStacks();
    c.setPosition(0);
    setTextCursor(c);
}

void RichEdit::setRightMargin(int pixels) {
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    // Zero or a negative width becomes one pixel.
    setLineWrapColumnOrWidth(std::max(1, pixels));
}

QColor RichEdit::colorAt(int position) const {
    QTextCursor c(document());
    // A cursor reports the format of the character before it, hence the +1; the clamp keeps it at
    // most characterCount() - 1, the last valid cursor position. For "ab", characterCount() is 3,
    // so document position 1 gives setPosition(2), the format of 'b', and position 2 stays at 2.
    c.setPosition(std::min(toDocument(position) + 1, int(document()->characterCount() - 1)));
    QBrush brush = c.charFormat().foreground();
    return brush.style() == Qt::NoBrush ? windowTextColor() : brush.color();
}

} // namespace platform
