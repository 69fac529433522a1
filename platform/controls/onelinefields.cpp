#include "platform/controls/onelinefields.h"

#include "platform/controls/pastesource.h"
#include "platform/internal/applicationhook.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>

#include <limits>

namespace platform {

QString firstLine(const QString &text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == u'\r' || text.at(i) == u'\n')
            return text.left(i);
    return text;
}

bool holdsLineBreak(const QString &text) {
    return text.contains(u'\r') || text.contains(u'\n');
}

QString withoutLineBreaks(QString text) {
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

namespace {

// QLineEdit's limit unless told otherwise.
constexpr int qtDefaultMaxLength = 32767;

void liftLengthLimit(QLineEdit &edit) {
    // A limit of its own that a program set stays.
    if (edit.maxLength() == qtDefaultMaxLength)
        edit.setMaxLength(std::numeric_limits<int>::max());
}

// Combo and spin boxes hand a key to their line edit directly, past any filter.
QLineEdit *lineEditFor(QObject *target) {
    if (auto *edit = qobject_cast<QLineEdit *>(target))
        return edit;
    if (auto *box = qobject_cast<QComboBox *>(target))
        return box->lineEdit();
    if (auto *box = qobject_cast<QAbstractSpinBox *>(target))
        return box->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
}

// QLineEdit keeps typing and insertions in one undo step until its caret moves; Qt's own paste
// ends the step before and after itself, which a move of the caret away and back does here.
void endUndoStep(QLineEdit &edit) {
    if (edit.hasSelectedText() || edit.text().isEmpty())
        return;
    const int at = edit.cursorPosition();
    edit.setCursorPosition(at > 0 ? at - 1 : 1);
    edit.setCursorPosition(at);
}

// Puts the first line of a text read once at the caret, where Qt's own paste would read the
// source again: a program that answered once has gone by then. Nothing to paste leaves a
// selection as it was, as in the programs' documents.
void pasteFirstLine(QLineEdit &edit, const QString &text) {
    const QString line = firstLine(text);
    if (edit.isReadOnly() || line.isEmpty())
        return;
    endUndoStep(edit);
    edit.insert(line);
    endUndoStep(edit);
}

// The paste command of a line edit's own context menu (spin boxes show their line edit's) pastes
// what was read as the menu was asked for.
void pasteFirstLineFromMenu(QMenu &menu) {
    QPointer<QLineEdit> edit = qobject_cast<QLineEdit *>(menu.parentWidget());
    if (!edit)
        return;
    const std::optional<QString> read = takeClipboardReadForMenu(*edit);
    if (!read)
        return;
    const QString text = *read;
    rewirePasteCommand(menu, QLineEdit::tr("&Paste"), *edit, !edit->isReadOnly() && !text.isEmpty(),
                       [edit, text] {
                           if (edit)
                               pasteFirstLine(*edit, text);
                       });
}

// A drop is handed on with the first line of its text, read once.
bool dropFirstLine(QLineEdit &edit, QDropEvent &drop) {
    if (edit.isReadOnly() || !drop.mimeData() || isTextOnlyDrop(drop))
        return false;
    dropTextOnly(edit, drop, firstLine(drop.mimeData()->text()));
    return true;
}

class OneLineFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *target, QEvent *event) override {
        switch (event->type()) {
        case QEvent::ChildAdded:
            // A line edit being built gets its text control as its first child: the earliest
            // moment its limit can be lifted, before a form puts a stored text into it.
            if (auto *edit = qobject_cast<QLineEdit *>(target);
                edit && static_cast<QChildEvent *>(event)->child()->inherits("QWidgetLineControl"))
                liftLengthLimit(*edit);
            return false;
        case QEvent::Polish:
            if (auto *edit = qobject_cast<QLineEdit *>(target))
                liftLengthLimit(*edit);
            else if (auto *menu = qobject_cast<QMenu *>(target))
                pasteFirstLineFromMenu(*menu);
            return false;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
                QLineEdit *edit = lineEditFor(target);
                if (!edit || edit->isReadOnly())
                    return false;
                pasteFirstLine(*edit, QGuiApplication::clipboard()->text());
                return true;
            }
            return false;
        case QEvent::ContextMenu:
            if (QLineEdit *edit = lineEditFor(target); edit && !edit->isReadOnly())
                readClipboardForMenu(*edit);
            return false;
        case QEvent::MouseButtonRelease:
            // X11 pastes the selection with the middle button; elsewhere there is none.
            if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton &&
                QGuiApplication::clipboard()->supportsSelection())
                if (auto *edit = qobject_cast<QLineEdit *>(target); edit && !edit->isReadOnly()) {
                    edit->deselect();
                    pasteFirstLine(*edit,
                                   QGuiApplication::clipboard()->text(QClipboard::Selection));
                    return true;
                }
            return false;
        case QEvent::Drop:
            if (auto *edit = qobject_cast<QLineEdit *>(target))
                return dropFirstLine(*edit, *static_cast<QDropEvent *>(event));
            return false;
        default:
            return false;
        }
    }
};

} // namespace

void keepOneLineFieldsOnOneLine(QApplication &app) {
    installApplicationHook<OneLineFilter>(app);
}

} // namespace platform
