/*
 * Installs, once per application, a filter that swallows a key press aimed at a widget taking text
 * when Alt is its only modifier besides Shift and keypad and its text starts with a printable
 * character.
 */
#include "platform/internal/altletters.h"

#include "platform/internal/applicationhook.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace platform {
namespace {

// Combo and spin boxes hand keys to their line edit directly, past any filter.
bool takesText(const QObject *target) {
    // A combo box that is not editable takes no typing, so Alt letters reach its own handling.
    if (const auto *box = qobject_cast<const QComboBox *>(target))
        return box->isEditable();
    return qobject_cast<const QLineEdit *>(target) || qobject_cast<const QTextEdit *>(target) ||
           qobject_cast<const QPlainTextEdit *>(target) ||
           qobject_cast<const QAbstractSpinBox *>(target);
}

class AltLetterFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *target, QEvent *event) override {
        if (event->type() != QEvent::KeyPress || !takesText(target))
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        // Masking out Shift and keypad drops Alt+Shift+letter too, while Alt with Control passes.
        const Qt::KeyboardModifiers modifiers =
            key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        return modifiers == Qt::AltModifier && !key->text().isEmpty() &&
               key->text().at(0).isPrint();
    }
};

} // namespace

void keepAltLettersFromText(QApplication &app) {
    installApplicationHook<AltLetterFilter>(app);
}

} // namespace platform
