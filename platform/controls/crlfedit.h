#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

class QEvent;
class QKeyEvent;
class QMimeData;
class QWidget;

namespace platform {

// What the plain and the rich editor controls share: their text uses CR LF line ends and every
// position counts a CR LF as two characters, whatever the document underneath stores (one
// paragraph separator per line break). A lone LF stays inside its line.
template <class Edit> class CrLfEdit : public Edit {
public:
    explicit CrLfEdit(QWidget *parent = nullptr) : Edit(parent) {}

    QString text() const;
    // The same text handed over in pieces of some ten thousand characters, never held whole in
    // its CR LF form; `take` returns false when it wants no more.
    void textPieces(const std::function<bool(QStringView)> &take) const;
    // The text replaces everything: the caret goes to the start and there is nothing to undo.
    void setText(const QString &text);
    int textLength() const;

    int selStart() const;
    int selLength() const;
    void setSelStart(int start); // collapses the selection, like the control did
    void setSelLength(int length);
    void select(int start, int length);

    QString selText() const;
    void setSelText(const QString &text);

    int toDocument(int position) const;
    int toControl(int documentPosition) const;

    // A lone CR stays a character of its own instead of becoming a line break (CR LF): the
    // document holds a stand-in for it, the text gives it back as CR.
    void setLoneCrKept(bool kept) { loneCrKept_ = kept; }
    bool loneCrKept() const { return loneCrKept_; }

    // The conversions between CR LF text and the document's own.
    QString toDocumentText(const QString &text) const;
    QString fromDocumentText(QString raw) const; // in place

    // Key sequences that belong to the program's menus, not to the control's own bindings.
    static void reserveShortcuts(const QList<QKeySequence> &sequences);

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    // Before a typed character goes in; set key to 0 to swallow it.
    virtual void announceKey(int &key) = 0;
    // Paste, drop and the middle button's paste: the source's text is read once, whoever offers
    // it, and goes on to insertPasted unless it is empty.
    void insertFromMimeData(const QMimeData *source) final;
    // Whether the source offers a text, by its formats alone: Qt reads the text itself to enable
    // the context menu's paste and at every move of a drag, which uses up a program that answers
    // once before the paste.
    bool canInsertFromMimeData(const QMimeData *source) const final;
    // Puts a pasted or dropped text where Qt would put it.
    virtual void insertPasted(const QString &text);

private:
    QString rawText() const; // the document's characters, without its closing separator

    bool loneCrKept_ = false;
};

} // namespace platform
