/*
 * Builds a document window around one text control and turns what happens in it into signals.
 * Changes and key presses mark the document changed, focus and right presses are reported to the
 * frame, and closing asks the frame's question first. offen drops to false only when the close
 * goes through, just before geschlossen is emitted.
 */
#include "frmchild.h"

#include "platform/controls/plainedit.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace kodrin {

frmChild::frmChild() {
    setWindowTitle(QStringLiteral("Form1"));
    // Divided by 15, this gives 361 by 225 pixels.
    resize(5415 / 15, 3375 / 15);
    Text1 = new platform::PlainEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(QFont(QStringLiteral("Liberation Sans"), 10));
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setLoneCrKept(true); // every byte of the file survives
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Text1);
    setFocusProxy(Text1);

    connect(Text1, &platform::PlainEdit::changed, this, [this] { Changed = true; });
    connect(Text1, &platform::PlainEdit::keyPressed, this, [this](int &) {
        Changed = true;
        emit getippt();
    });
    // Both the control and its viewport are filtered: focus arrives at the control, mouse presses
    // at the viewport, and context menu events at either.
    Text1->installEventFilter(this);
    Text1->viewport()->installEventFilter(this);
}

bool frmChild::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Text1 && event->type() == QEvent::FocusIn)
        emit textFokussiert();
    if (watched == Text1->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto *maus = static_cast<QMouseEvent *>(event);
        if (maus->button() == Qt::RightButton) {
            emit kontextmenue(maus->globalPosition().toPoint());
            // Consumed, so the control itself does not act on the right press.
            return true;
        }
    }
    // The windowing system follows the press with a context menu event, which reaches the
    // viewport: the editor's own menu is already open, the control's must not follow.
    if ((watched == Text1 || watched == Text1->viewport()) && event->type() == QEvent::ContextMenu)
        return true;
    return QWidget::eventFilter(watched, event);
}

void frmChild::closeEvent(QCloseEvent *event) {
    // A question answered no ignores the close, so the window stays open and offen stays true.
    if (schliessfrage_ && !schliessfrage_()) {
        event->ignore();
        return;
    }
    offen = false;
    event->accept();
    emit geschlossen();
}

} // namespace kodrin
