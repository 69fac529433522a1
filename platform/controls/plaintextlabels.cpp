#include "platform/controls/plaintextlabels.h"

#include "platform/internal/applicationhook.h"
#include "platform/text/fittedtext.h"

#include <QEvent>
#include <QLabel>
#include <QMessageBox>

namespace platform {

namespace {

class PlainTextLabelFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *target, QEvent *event) override {
        // Polish comes before a label is first shown, also for the labels that Qt's own message
        // and input boxes build; a format a label asked for itself is left alone.
        if (event->type() != QEvent::Polish)
            return false;
        if (auto *label = qobject_cast<QLabel *>(target);
            label && label->textFormat() == Qt::AutoText)
            label->setTextFormat(Qt::PlainText);
        else if (auto *box = qobject_cast<QMessageBox *>(target))
            fitToScreen(*box);
        return false;
    }

private:
    // The boxes Qt builds itself quote names and texts as they come (the file dialog's "not
    // found" names whatever was typed).
    static void fitToScreen(QMessageBox &box) {
        if (box.textFormat() == Qt::RichText)
            return;
        if (const QString fitted = fittedToBox(box.text()); fitted != box.text())
            box.setText(fitted);
        if (const QString fitted = fittedToBox(box.informativeText());
            fitted != box.informativeText())
            box.setInformativeText(fitted);
    }
};

} // namespace

void showLabelsAsWritten(QApplication &app) {
    installApplicationHook<PlainTextLabelFilter>(app);
}

} // namespace platform
