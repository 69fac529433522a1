#include "platform/controls/plainedit.h"

#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QTextDocument>

#include <cmath>

namespace platform {
namespace {

// With lines unwrapped, the width scrolled over is the longest line's plus between half a window
// and a whole one, in steps of half a window. A width that hugs the longest line changes with
// every key typed at its end, and each time Qt lays out and repaints both scroll bars and scrolls
// the whole view by one character. With room to spare the caret is centred once and the range
// stays put for half a window of typing.
class RoomyLayout : public QPlainTextDocumentLayout {
public:
    RoomyLayout(QTextDocument *document, const QPlainTextEdit *edit)
        : QPlainTextDocumentLayout(document), edit_(edit) {}

    QSizeF documentSize() const override {
        QSizeF size = QPlainTextDocumentLayout::documentSize();
        const int shown = edit_->viewport()->width();
        const qreal half = std::floor(shown / 2.0);
        // Where the text fits, no scroll bar appears for room alone.
        if (edit_->lineWrapMode() != QPlainTextEdit::NoWrap || half < 1 || size.width() <= shown)
            return size;
        size.setWidth((std::ceil(size.width() / half) + 1) * half);
        return size;
    }

private:
    const QPlainTextEdit *edit_;
};

} // namespace

PlainEdit::PlainEdit(QWidget *parent) : CrLfEdit<QPlainTextEdit>(parent) {
    auto *document = new QTextDocument(this);
    document->setDefaultFont(font());
    document->setDocumentLayout(new RoomyLayout(document, this));
    document->documentLayout()->setPaintDevice(viewport());
    setDocument(document);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(document, &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
        if (removed || added)
            emit changed();
    });
}

QMimeData *PlainEdit::createMimeDataFromSelection() const {
    // Qt's own copies the selection into a document of its own and offers it as HTML and more; its
    // plain text has a blank for each no-break space and LF for every line end. Under X11 that copy
    // is made at each change of a selection, seconds on a large page.
    auto *data = new QMimeData;
    data->setText(selText());
    return data;
}

} // namespace platform
