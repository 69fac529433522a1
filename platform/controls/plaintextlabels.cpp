#include "platform/controls/plaintextlabels.h"

#include "platform/internal/applicationhook.h"

#include <QEvent>
#include <QLabel>

namespace platform {

namespace {

class PlainTextLabelFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *target, QEvent *event) override {
        // Polish comes before a label is first shown, also for the labels that Qt's own message
        // and input boxes build; a format a label asked for itself is left alone.
        if (event->type() == QEvent::Polish)
            if (auto *label = qobject_cast<QLabel *>(target);
                label && label->textFormat() == Qt::AutoText)
                label->setTextFormat(Qt::PlainText);
        return false;
    }
};

} // namespace

void showLabelsAsWritten(QApplication &app) {
    installApplicationHook<PlainTextLabelFilter>(app);
}

} // namespace platform
