#pragma once

#include <QColor>
#include <QKeySequence>
#include <QList>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <memory>
#include <vector>

namespace platform {

// The rich-edit control: its text uses CR LF line ends and every position counts a CR LF as two
// characters, whatever the document underneath stores.
class RichEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit RichEdit(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    int textLength() const;

    int selStart() const;
    int selLength() const;
    void setSelStart(int start); // collapses the selection, like the control did
    void setSelLength(int length);
    void select(int start, int length);

    QString selText() const;
    void setSelText(const QString &text);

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

    int toDocument(int position) const;
    int toControl(int documentPosition) const;

    static QString toDocumentText(const QString &crlfText);
    static QString fromDocumentText(const QString &raw);

    // Key sequences that belong to the program's menus, not to the control's own bindings.
    static void reserveShortcuts(const QList<QKeySequence> &sequences);

signals:
    void changed();
    // Before a typed character goes in; set key to 0 to swallow it.
    void keyPressed(int &key);

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    const std::vector<int> &separators() const;
    void attach(QTextDocument *document);
    void followChange(int position, int removed, int added);

    mutable std::vector<int> separators_;
    mutable bool separatorsValid_ = false;
    bool neverShown_ = false;
};

QColor windowTextColor();

} // namespace platform
