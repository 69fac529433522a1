#include "platform/controls/pastesource.h"

#include "platform/controls/plainedit.h"
#include "platform/controls/richedit.h"
#include "platform/internal/applicationhook.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

#include <utility>

namespace platform {

namespace {

const QMimeData *handedOn = nullptr;

// Whether the widget is a text box that takes text. The layer's editors read a pasted source
// once themselves; a drop reaches them through the filter as well, so that a source read once
// when dropped is enough.
bool takesText(const QWidget *widget, bool layersOwnToo) {
    if (!layersOwnToo &&
        (qobject_cast<const PlainEdit *>(widget) || qobject_cast<const RichEdit *>(widget)))
        return false;
    if (const auto *box = qobject_cast<const QPlainTextEdit *>(widget))
        return !box->isReadOnly();
    if (const auto *box = qobject_cast<const QTextEdit *>(widget))
        return !box->isReadOnly();
    return false;
}

// Keys reach the box itself; the mouse, drops and the context menu its viewport.
QAbstractScrollArea *textBoxOf(QObject *target, bool layersOwnToo = false) {
    auto *widget = qobject_cast<QWidget *>(target);
    if (!widget)
        return nullptr;
    if (takesText(widget, layersOwnToo))
        return static_cast<QAbstractScrollArea *>(widget);
    auto *box = qobject_cast<QAbstractScrollArea *>(widget->parentWidget());
    return box && box->viewport() == widget && takesText(box, layersOwnToo) ? box : nullptr;
}

void insertText(QAbstractScrollArea &box, const QString &text) {
    if (auto *plain = qobject_cast<QPlainTextEdit *>(&box)) {
        plain->insertPlainText(text);
        plain->ensureCursorVisible();
    } else if (auto *rich = qobject_cast<QTextEdit *>(&box)) {
        rich->insertPlainText(text);
        rich->ensureCursorVisible();
    }
}

void paste(QAbstractScrollArea &box, QClipboard::Mode mode) {
    if (const QString text = QGuiApplication::clipboard()->text(mode); !text.isEmpty())
        insertText(box, text);
}

// The middle button pastes where it was released.
void placeCaret(QAbstractScrollArea &box, const QPoint &inViewport) {
    if (auto *plain = qobject_cast<QPlainTextEdit *>(&box))
        plain->setTextCursor(plain->cursorForPosition(inViewport));
    else if (auto *rich = qobject_cast<QTextEdit *>(&box))
        rich->setTextCursor(rich->cursorForPosition(inViewport));
}

// The paste command of a text box's own context menu.
void pasteFromMenu(QMenu &menu) {
    QPointer<QAbstractScrollArea> box = textBoxOf(menu.parentWidget());
    if (!box)
        return;
    const std::optional<QString> read = takeClipboardReadForMenu(*box);
    const QString command = QCoreApplication::translate("QWidgetTextControl", "&Paste");
    // A menu opened without the event that reads for it pastes as the keys do.
    rewirePasteCommand(menu, command, *box, read ? std::optional(!read->isEmpty()) : std::nullopt,
                       [box, read] {
                           if (!box)
                               return;
                           if (!read)
                               paste(*box, QClipboard::Clipboard);
                           else if (!read->isEmpty())
                               insertText(*box, *read);
                       });
}

// The text read for the next context menu, and the widget that asked for it.
struct MenuRead {
    QPointer<QWidget> box;
    QString text;
};
MenuRead menuRead;

class TextBoxPasteFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *target, QEvent *event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste))
                if (QAbstractScrollArea *box = textBoxOf(target)) {
                    paste(*box, QClipboard::Clipboard);
                    return true;
                }
            return false;
        case QEvent::MouseButtonRelease: {
            // X11 pastes the selection with the middle button; elsewhere there is none.
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() != Qt::MiddleButton ||
                !QGuiApplication::clipboard()->supportsSelection())
                return false;
            QAbstractScrollArea *box = textBoxOf(target);
            if (!box || target != box->viewport())
                return false;
            placeCaret(*box, mouse->position().toPoint());
            paste(*box, QClipboard::Selection);
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            QAbstractScrollArea *box = textBoxOf(target, true);
            if (!box || target != box->viewport() || isTextOnlyDrop(*drop))
                return false;
            dropTextOnly(*box->viewport(), *drop,
                         drop->mimeData() ? drop->mimeData()->text() : QString());
            return true;
        }
        case QEvent::ContextMenu:
            if (QAbstractScrollArea *box = textBoxOf(target))
                readClipboardForMenu(*box);
            return false;
        case QEvent::Polish:
            if (auto *menu = qobject_cast<QMenu *>(target))
                pasteFromMenu(*menu);
            return false;
        default:
            return false;
        }
    }
};

} // namespace

void dropTextOnly(QWidget &target, QDropEvent &drop, const QString &text) {
    if (text.isEmpty()) {
        // Nothing to drop: the target takes its drop marker away as when the drag leaves.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(&target, &leave);
        drop.ignore();
        return;
    }
    QMimeData copy;
    copy.setText(text);
    QDropEvent again(drop.position(), drop.possibleActions(), &copy, drop.buttons(),
                     drop.modifiers());
    again.setDropAction(drop.dropAction());
    const QMimeData *outer = handedOn;
    handedOn = &copy;
    QCoreApplication::sendEvent(&target, &again);
    handedOn = outer;
    drop.setDropAction(again.dropAction());
    drop.setAccepted(again.isAccepted());
}

void readClipboardForMenu(QWidget &box) {
    // The event goes on from the viewport to its box, or from a spin box's line edit to the
    // spin box: one read for both.
    if (menuRead.box == &box)
        return;
    menuRead = {&box, QGuiApplication::clipboard()->text()};
    // A menu is polished as it opens; an event that opened none leaves nothing behind.
    QTimer::singleShot(0, [] { menuRead = {}; });
}

std::optional<QString> takeClipboardReadForMenu(const QWidget &box) {
    if (!menuRead.box || menuRead.box != &box)
        return std::nullopt;
    return std::exchange(menuRead, {}).text;
}

void rewirePasteCommand(QMenu &menu, const QString &command, QObject &context,
                        std::optional<bool> enabled, const std::function<void()> &paste) {
    for (QAction *action : menu.actions()) {
        if (action->text().section(u'\t', 0, 0) != command)
            continue;
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        if (enabled)
            action->setEnabled(*enabled);
        QObject::connect(action, &QAction::triggered, &context, paste);
    }
}

bool isTextOnlyDrop(const QDropEvent &drop) {
    return handedOn && drop.mimeData() == handedOn;
}

void pasteIntoTextBoxesByOneRead(QApplication &app) {
    installApplicationHook<TextBoxPasteFilter>(app);
}

} // namespace platform
