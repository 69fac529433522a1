#include "richedit.h"

#include "cp1252.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace platform {
namespace {

// One list shared by every RichEdit; reserveShortcuts replaces it for all controls at once.
QList<QKeySequence> &reserved() {
    static QList<QKeySequence> list;
    return list;
}

// The document's raw text marks each block boundary with this character, which is how breaks are
// found and written back.
constexpr QChar paragraphSep(QChar::ParagraphSeparator);
constexpr QChar lineSep(QChar::LineSeparator);

} // namespace

QColor windowTextColor() { return QApplication::palette().color(QPalette::WindowText); }

RichEdit::RichEdit(QWidget *parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // Every edit passes through followChange, which keeps the separator cache right and emits
    // changed.
    connect(document(), &QTextDocument::contentsChange, this, &RichEdit::followChange);
}

void RichEdit::followChange(int position, int removed, int added) {
    if (separatorsValid_ && removed + added == 1) {
        // One character typed or deleted: move the line breaks behind it rather than read the
        // whole text again on the next position asked for.
        auto at = std::lower_bound(separators_.begin(), separators_.end(), position);
        if (removed == 1 && at != separators_.end() && *at == position)
            at = separators_.erase(at);
        for (auto it = at; it != separators_.end(); ++it)
            *it += added - removed;
        if (added == 1 && document()->characterAt(position) == paragraphSep)
            separators_.insert(at, position);
    } else if (removed || added) {
        separatorsValid_ = false; // a replacement of equal length may move line breaks too
    }
    if (removed || added)
        emit changed();
}

// The new document's breaks are unknown, so the cache is marked stale and rebuilt on the next
// position asked for.
void RichEdit::attach(QTextDocument *document) {
    setDocument(document);
    connect(document, &QTextDocument::contentsChange, this, &RichEdit::followChange);
    separatorsValid_ = false;
}

namespace {

// The layout of a document nobody sees: nothing to place, nothing to draw.
class NoLayout : public QAbstractTextDocumentLayout {
public:
    // Every query answers empty or none, so the document costs no layout work however it changes.
    explicit NoLayout(QTextDocument *document) : QAbstractTextDocumentLayout(document) {}
    void draw(QPainter *, const PaintContext &) override {}
    int hitTest(const QPointF &, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return {}; }
    QRectF frameBoundingRect(QTextFrame *) const override { return {}; }
    QRectF blockBoundingRect(const QTextBlock &) const override { return {}; }

protected:
    void documentChanged(int, int, int) override {}
};

void takeLook(QTextDocument &to, const QTextDocument &from) {
    // Copies font, margin, text options and style sheet, so a swapped-in document looks like the
    // one it replaces.
    to.setDefaultFont(from.defaultFont());
    to.setDocumentMargin(from.documentMargin());
    to.setDefaultTextOption(from.defaultTextOption());
    to.setDefaultStyleSheet(from.defaultStyleSheet());
}

} // namespace

void RichEdit::setNeverShown() {
    neverShown_ = true;
    // The taken document is dropped at once, so the current text is discarded and the control
    // continues with an empty, unlaid-out document.
    takeDocument();
}

// Hands the current document to the caller and gives the control a fresh, empty one with the same
// look. A never-shown control's fresh document gets NoLayout.
std::unique_ptr<QTextDocument> RichEdit::takeDocument() {
    QTextDocument *taken = document();
    auto *fresh = new QTextDocument(this);
    takeLook(*fresh, *taken);
    if (neverShown_)
        fresh->setDocumentLayout(new NoLayout(fresh));
    // Disconnected so edits to the taken document no longer move this control's cache or emit its
    // changed signal.
    disconnect(taken, nullptr, this, nullptr);
    // Parentless first: the control would delete a document it owns when it lets go of it.
    taken->setParent(nullptr);
    attach(fresh);
    if (auto *none = dynamic_cast<NoLayout *>(taken->documentLayout())) {
        // Without a layout of its own the document gets the standard one where it is shown.
        QPointer<QAbstractTextDocumentLayout> left(none);
        taken->setDocumentLayout(nullptr);
        delete left.data();
    }
    return std::unique_ptr<QTextDocument>(taken);
}

void RichEdit::adoptDocument(std::unique_ptr<QTextDocument> document) {
    // The old document is owned here and deleted when the method returns, after the new one is
    // attached.
    std::unique_ptr<QTextDocument> old(this->document());
    takeLook(*document, *old);
    // The adopted document starts with no undo history and unmodified, as after setText.
    document->clearUndoRedoStacks();
    document->setModified(false);
    disconnect(old.get(), nullptr, this, nullptr);
    old->setParent(nullptr);
    QTextDocument *shown = document.release();
    shown->setParent(this);
    attach(shown);
    QTextCursor c(shown);
    setTextCursor(c);
    // As inserting the text would have: the document now holds something new.
    if (!shown->isEmpty())
        emit changed();
}

// Example: "a\r\nb\nc\rd" becomes a, paragraph separator, b, line separator, c, paragraph
// separator, d.
QString RichEdit::toDocumentText(const QString &text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text.at(i);
        if (c == u'\r') {
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out.append(paragraphSep);
        } else if (c == u'\n') {
            out.append(lineSep); // a lone LF stays inside its line
        } else {
            out.append(c);
        }
    }
    return out;
}

// The reverse mapping; since CR and CR LF both became one separator, a lone CR comes back as CR
// LF.
QString RichEdit::fromDocumentText(const QString &raw) {
    QString out;
    out.reserve(raw.size() + raw.size() / 16);
    for (QChar c : raw) {
        if (c == paragraphSep)
            out.append(u"\r\n");
        else if (c == lineSep)
            out.append(u'\n');
        else
            out.append(c);
    }
    return out;
}

QString RichEdit::text() const { return fromDocumentText(document()->toRawText()); }

void RichEdit::setText(const QString &text) {
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(toDocumentText(text));
    document()->clearUndoRedoStacks();
    cursor.setPosition(0);
    setTextCursor(cursor);
}

const std::vector<int> &RichEdit::separators() const {
    // The cache is mutable so this const method can rebuild it with one scan of the raw text.
    if (!separatorsValid_) {
        separators_.clear();
        const QString raw = document()->toRawText();
        for (qsizetype i = 0; i < raw.size(); ++i)
            if (raw.at(i) == paragraphSep)
                separators_.push_back(int(i));
        separatorsValid_ = true;
    }
    return separators_;
}

int RichEdit::textLength() const {
    // characterCount includes one closing separator that is not text, hence the -1. Each break
    // adds one more character for its LF. Example: "ab" plus break plus "cd" counts 6 - 1 + 1 = 6,
    // the length of "ab\r\ncd".
    return int(document()->characterCount() - 1 + separators().size());
}

int RichEdit::toDocument(int position) const {
    const auto &seps = separators();
    // separators lying wholly before the position, each counting two characters there
    std::size_t lo = 0, hi = seps.size();
    // Separator k at document position s sits at control positions s+k and s+k+1. Example:
    // "ab\r\ncd" has one separator at 2, so control 4 maps to document 3 ('c'). Control 3, between
    // CR and LF, also maps to 3, just after the break.
    while (lo < hi) {
        std::size_t mid = (lo + hi) / 2;
        if (seps[mid] + int(mid) + 2 <= position)
            lo = mid + 1;
        else
            hi = mid;
    }
    int qt = position - int(lo);
    // Clamped to the last position a cursor can take, so positions past the end land at the end.
    return std::clamp(qt, 0, int(document()->characterCount() - 1));
}

int RichEdit::toControl(int documentPosition) const {
    const auto &seps = separators();
    // Counts the separators strictly before the position, each adding one control character.
    // Example: document 3 in "ab" break "cd" gives 4.
    auto before = std::lower_bound(seps.begin(), seps.end(), documentPosition) - seps.begin();
    return documentPosition + int(before);
}

int RichEdit::selStart() const { return toControl(textCursor().selectionStart()); }

int RichEdit::selLength() const {
    QTextCursor c = textCursor();
    return toControl(c.selectionEnd()) - toControl(c.selectionStart());
}

void RichEdit::setSelStart(int start) { select(start, 0); }

// The start stays where it is; only the end moves.
void RichEdit::setSelLength(int length) { select(selStart(), length); }

void RichEdit::select(int start, int length) {
    int total = textLength();
    // A negative start becomes 0, and a length running past the end is cut at the end.
    start = std::clamp(start, 0, total);
    length = std::clamp(length, 0, total - start);
    QTextCursor c(document());
    c.setPosition(toDocument(start));
    c.setPosition(toDocument(start + length), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString RichEdit::selText() const {
    return fromDocumentText(textCursor().selection().toRawText());
}

void RichEdit::setSelText(const QString &text) {
    QTextCursor c = textCursor();
    // The converted text replaces the selection, and the moved cursor is set back on the control.
    c.insertText(toDocumentText(text));
    setTextCursor(c);
}

QColor RichEdit::selColor() const {
    QBrush brush = textCursor().charFormat().foreground();
    // No brush means no colour of its own was set, so the window text colour is reported.
    return brush.style() == Qt::NoBrush ? windowTextColor() : brush.color();
}

void RichEdit::setSelColor(const QColor &color) { setTextColor(color); }

QTextDocumentFragment RichEdit::selRtf() const { return textCursor().selection(); }

void RichEdit::setSelRtf(const QTextDocumentFragment &fragment) {
    QTextCursor c = textCursor();
    if (fragment.isEmpty())
        c.removeSelectedText();
    else
        c.insertFragment(fragment);
    setTextCursor(c);
}

QTextDocumentFragment RichEdit::richText() const { return QTextDocumentFragment(document()); }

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
    setLineWrapColumnOrWidth(std::max(1, pixels));
}

QColor RichEdit::colorAt(int position) const {
    QTextCursor c(document());
    // A cursor's format is that of the character before it, so the +1 reads the character at the
    // position; it is capped at the end of the text.
    c.setPosition(std::min(toDocument(position) + 1, int(document()->characterCount() - 1)));
    QBrush brush = c.charFormat().foreground();
    return brush.style() == Qt::NoBrush ? windowTextColor() : brush.color();
}

void RichEdit::reserveShortcuts(const QList<QKeySequence> &sequences) { reserved() = sequences; }

bool RichEdit::event(QEvent *e) {
    // A ShortcutOverride the editor accepts would keep the key for itself. Ignoring it for
    // reserved sequences lets the shortcut reach the menu.
    if (e->type() == QEvent::ShortcutOverride) {
        auto *ke = static_cast<QKeyEvent *>(e);
        QKeySequence seq(ke->keyCombination());
        if (reserved().contains(seq)) {
            e->ignore(); // let the menu's shortcut fire
            return true;
        }
    }
    return QTextEdit::event(e);
}

void RichEdit::keyPressEvent(QKeyEvent *e) {
    const QString typed = e->text();
    // Only single characters typed without Ctrl, Alt or Meta into an editable control are
    // reported; all other keys go straight to QTextEdit.
    if (typed.size() == 1 && !isReadOnly() &&
        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        QChar c = typed.at(0);
        int key = cp1252::byteOf(c);
        // A character with no byte in the code page is reported by its Unicode value.
        if (key < 0)
            key = c.unicode();
        // Only printable characters, Enter, Tab and Backspace are reported through keyPressed.
        if (c.isPrint() || c == u'\r' || c == u'\t' || c == u'\b') {
            emit keyPressed(key);
            // A key that is 0 after the signal is swallowed and never reaches the editor.
            if (key == 0)
                return;
        }
    }
    QTextEdit::keyPressEvent(e);
}

} // namespace platform
