#include "frmchild.h"

#include "frmedit.h"

#include "platform/richedit.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace kodrin {

frmChild::frmChild(frmEdit *editor) : editor_(editor) {
    setWindowTitle(QStringLiteral("Form1"));
    resize(5415 / 15, 3375 / 15);
    Text1 = new platform::RichEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(QFont(QStringLiteral("Liberation Sans"), 10));
    Text1->setLineWrapMode(QTextEdit::NoWrap);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Text1);
    setFocusProxy(Text1);

    connect(Text1, &platform::RichEdit::changed, this, [this] { Changed = true; });
    connect(Text1, &platform::RichEdit::keyPressed, this, [this](int &) {
        Changed = true;
        editor_->undoErlauben(true);
    });
    Text1->installEventFilter(this);
    Text1->viewport()->installEventFilter(this);
}

bool frmChild::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Text1 && event->type() == QEvent::FocusIn)
        editor_->textFokus(this);
    if (watched == Text1->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto *maus = static_cast<QMouseEvent *>(event);
        if (maus->button() == Qt::RightButton) {
            editor_->bearbeitenMenueZeigen(maus->globalPosition().toPoint());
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
    if (!editor_->schliessenErlaubt(this)) {
        event->ignore();
        return;
    }
    offen = false;
    event->accept();
    editor_->dokumentGeschlossen(this);
}

} // namespace kodrin
