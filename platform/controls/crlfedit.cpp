#include "platform/controls/crlfedit.h"

#include "platform/services/busycursor.h"
#include "platform/text/cp1252.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace platform {
namespace {

QList<QKeySequence> &reserved() {
    static QList<QKeySequence> list;
    return list;
}

constexpr QChar paragraphSep(QChar::ParagraphSeparator);
constexpr QChar lineSep(QChar::LineSeparator);
// A private-use character standing in for a lone CR the document would make a line break.
constexpr QChar loneCrStandIn(0xE00D);

// Text is put into the document in pieces of about this many characters, so that the window can
// be repainted between them.
constexpr qsizetype pieceSize = qsizetype(1) << 20;

// Converts text[from, to) to the document's form into `out`; returns where it stopped, which is
// past `to` only to keep a CR LF together.
qsizetype convertInto(QString &out, const QString &text, qsizetype from, qsizetype to,
                      bool loneCrKept) {
    out.resize(to - from);
    QChar *w = out.data();
    const QChar *in = text.constData();
    qsizetype i = from;
    for (; i < to; ++i) {
        const QChar c = in[i];
        if (c == u'\r') {
            if (i + 1 < text.size() && in[i + 1] == u'\n') {
                ++i;
                *w++ = paragraphSep;
            } else {
                *w++ = loneCrKept ? loneCrStandIn : paragraphSep;
            }
        } else {
            *w++ = c == u'\n' ? lineSep : c; // a lone LF stays inside its line
        }
    }
    out.truncate(w - out.constData());
    return i;
}

// The end of the next piece of text starting at `from`: after the first CR LF beyond the piece
// size. A line is never cut, as a line growing piece by piece would be laid out again each time.
qsizetype pieceEnd(const QString &text, qsizetype from) {
    if (text.size() - from <= pieceSize)
        return text.size();
    const qsizetype lineEnd = text.indexOf(QLatin1StringView("\r\n"), from + pieceSize - 1);
    return lineEnd < 0 ? text.size() : lineEnd + 2;
}

// The text is handed out in pieces made of this many of the document's characters (up to twice as
// many once its line breaks are CR LF): large enough that a piece costs little, small enough to
// stay in the cache.
constexpr qsizetype textPieceSize = qsizetype(1) << 13;

} // namespace

template <class Edit> QString CrLfEdit<Edit>::toDocumentText(const QString &text) const {
    QString out;
    convertInto(out, text, 0, text.size(), loneCrKept_);
    return out;
}

template <class Edit> QString CrLfEdit<Edit>::fromDocumentText(QString raw) const {
    // Only grows: widened once, then written from the back.
    const qsizetype n = raw.size();
    const qsizetype breaks = std::count(raw.cbegin(), raw.cend(), paragraphSep);
    raw.resize(n + breaks);
    QChar *d = raw.data();
    qsizetype w = n + breaks;
    for (qsizetype r = n; r-- > 0;) {
        const QChar c = d[r];
        if (c == paragraphSep) {
            d[--w] = u'\n';
            d[--w] = u'\r';
        } else if (c == lineSep) {
            d[--w] = u'\n';
        } else if (c == loneCrStandIn && loneCrKept_) {
            d[--w] = u'\r';
        } else {
            d[--w] = c;
        }
    }
    return raw;
}

template <class Edit> QString CrLfEdit<Edit>::rawText() const {
    // One flat copy of the document's characters: far cheaper than asking each block for its
    // text, which walks the document's trees twice per line.
    const QTextDocument *doc = this->document();
    QString raw = doc->toRawText();
    raw.truncate(doc->characterCount() - 1); // the document's closing paragraph separator
    return raw;
}

template <class Edit> QString CrLfEdit<Edit>::text() const {
    return fromDocumentText(rawText());
}

template <class Edit>
void CrLfEdit<Edit>::textPieces(const std::function<bool(QStringView)> &take) const {
    const QString raw = rawText();
    for (qsizetype from = 0; from < raw.size(); from += textPieceSize) {
        if (!take(fromDocumentText(raw.sliced(from, std::min(textPieceSize, raw.size() - from)))))
            return;
    }
}

template <class Edit> void CrLfEdit<Edit>::setText(const QString &text) {
    QTextDocument *doc = this->document();
    BusyCursor busy(text.size());
    // Nothing to undo afterwards: recording the insertion would only cost time and memory.
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextCursor cursor(doc);
    cursor.select(QTextCursor::Document);
    QString piece;
    qsizetype at = 0;
    do {
        at = convertInto(piece, text, at, pieceEnd(text, at), loneCrKept_);
        cursor.insertText(piece); // the first replaces the whole text
        busy.keepPainting();
    } while (at < text.size());
    doc->setUndoRedoEnabled(undo);
    cursor.setPosition(0);
    this->setTextCursor(cursor);
}

template <class Edit> int CrLfEdit<Edit>::textLength() const {
    const QTextDocument *doc = this->document();
    // Every line break but the document's last counts two characters.
    return doc->characterCount() - 1 + doc->blockCount() - 1;
}

template <class Edit> int CrLfEdit<Edit>::toDocument(int position) const {
    const QTextDocument *doc = this->document();
    // Line breaks lying wholly before the position: the blocks after the first that begin at or
    // before it, each one character further on in the control than in the document.
    int lo = 0, hi = doc->blockCount() - 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo + 1) / 2;
        if (doc->findBlockByNumber(mid).position() + mid <= position)
            lo = mid;
        else
            hi = mid - 1;
    }
    return std::clamp(position - lo, 0, doc->characterCount() - 1);
}

template <class Edit> int CrLfEdit<Edit>::toControl(int documentPosition) const {
    const QTextDocument *doc = this->document();
    QTextBlock block = doc->findBlock(documentPosition);
    if (!block.isValid())
        block = doc->lastBlock();
    return documentPosition + std::max(0, block.blockNumber());
}

template <class Edit> int CrLfEdit<Edit>::selStart() const {
    return toControl(this->textCursor().selectionStart());
}

template <class Edit> int CrLfEdit<Edit>::selLength() const {
    const QTextCursor c = this->textCursor();
    return toControl(c.selectionEnd()) - toControl(c.selectionStart());
}

template <class Edit> void CrLfEdit<Edit>::setSelStart(int start) {
    select(start, 0);
}

template <class Edit> void CrLfEdit<Edit>::setSelLength(int length) {
    select(selStart(), length);
}

template <class Edit> void CrLfEdit<Edit>::select(int start, int length) {
    const int total = textLength();
    start = std::clamp(start, 0, total);
    length = std::clamp(length, 0, total - start);
    QTextCursor c(this->document());
    c.setPosition(toDocument(start));
    c.setPosition(toDocument(start + length), QTextCursor::KeepAnchor);
    this->setTextCursor(c);
}

template <class Edit> QString CrLfEdit<Edit>::selText() const {
    return fromDocumentText(this->textCursor().selectedText());
}

template <class Edit> void CrLfEdit<Edit>::setSelText(const QString &text) {
    QTextCursor c = this->textCursor();
    c.insertText(toDocumentText(text));
    this->setTextCursor(c);
}

template <class Edit> void CrLfEdit<Edit>::reserveShortcuts(const QList<QKeySequence> &sequences) {
    reserved() = sequences;
}

template <class Edit> bool CrLfEdit<Edit>::event(QEvent *e) {
    if (e->type() == QEvent::ShortcutOverride) {
        auto *ke = static_cast<QKeyEvent *>(e);
        if (reserved().contains(QKeySequence(ke->keyCombination()))) {
            e->ignore(); // let the menu's shortcut fire
            return true;
        }
    }
    return Edit::event(e);
}

template <class Edit> void CrLfEdit<Edit>::keyPressEvent(QKeyEvent *e) {
    const QString typed = e->text();
    if (typed.size() == 1 && !this->isReadOnly() &&
        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        const QChar c = typed.at(0);
        int key = cp1252::byteOf(c);
        if (key < 0)
            key = c.unicode();
        if (c.isPrint() || c == u'\r' || c == u'\t' || c == u'\b') {
            announceKey(key);
            if (key == 0)
                return;
        }
    }
    Edit::keyPressEvent(e);
}

template <class Edit> void CrLfEdit<Edit>::insertFromMimeData(const QMimeData *source) {
    // Another program's clipboard or drag is asked again at every read, and once that program
    // has gone the source lists no formats; Qt 6.4 takes the first of them unchecked and crashes.
    // So the text is read once, and Qt is handed only a copy of it.
    const QString text = source ? source->text() : QString();
    if (!text.isEmpty())
        insertPasted(text);
}

template <class Edit> bool CrLfEdit<Edit>::canInsertFromMimeData(const QMimeData *source) const {
    return source && source->hasText() && !this->isReadOnly();
}

template <class Edit> void CrLfEdit<Edit>::insertPasted(const QString &text) {
    QMimeData copy;
    copy.setText(text);
    Edit::insertFromMimeData(&copy);
}

template class CrLfEdit<QTextEdit>;
template class CrLfEdit<QPlainTextEdit>;

} // namespace platform
