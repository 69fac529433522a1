#pragma once

#include "platform/controls/crlfedit.h"

#include <QColor>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <memory>

namespace platform {

// The rich-edit control: plain text in colours, with the CR LF text and positions of the plain
// one.
class RichEdit : public CrLfEdit<QTextEdit> {
    Q_OBJECT
public:
    explicit RichEdit(QWidget *parent = nullptr);

    // Colour of the selection, or of what is typed next when nothing is selected.
    QColor selColor() const;
    void setSelColor(const QColor &color);

    QTextDocumentFragment selRtf() const;
    void setSelRtf(const QTextDocumentFragment &fragment);
    QTextDocumentFragment richText() const;
    void setRichText(const QTextDocumentFragment &fragment);

    // For a control never shown: its documents are not laid out, so filling and colouring them
    // costs only the text. A document handed over from it is laid out where it is shown.
    void setNeverShown();

    // Hands the whole document over, formats and all, and leaves an empty one of the same font
    // and margins in its place: cheaper than copying its text out.
    std::unique_ptr<QTextDocument> takeDocument();
    // Shows a finished document in place of the current one, in this control's font and margins,
    // with the caret at the start and nothing to undo.
    void adoptDocument(std::unique_ptr<QTextDocument> document);

    void setRightMargin(int pixels);
    int rightMargin() const { return lineWrapColumnOrWidth(); }

    // Colour of the character at a position (0-based, CR LF counting two).
    QColor colorAt(int position) const;

signals:
    void changed();
    // Before a typed character goes in; set key to 0 to swallow it.
    void keyPressed(int &key);

protected:
    void announceKey(int &key) override { emit keyPressed(key); }

private:
    void attach(QTextDocument *document);

    bool neverShown_ = false;
};

QColor windowTextColor();

} // namespace platform
