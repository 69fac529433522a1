#pragma once

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace wendrit_testing {

// The texts of labels and buttons below a shown form that do not fit their control, as
// "name: text" lines. A mnemonic "&" takes no room; buttons keep a margin for their frame.
inline QStringList textsThatDoNotFit(QWidget *form) {
    QStringList misfits;
    auto check = [&](QWidget *w, QString text, int room) {
        text.remove(QRegularExpression("&(?!&)"));
        for (const QString &line : text.split('\n')) {
            const int needed = QFontMetrics(w->font()).horizontalAdvance(line);
            if (needed > room)
                misfits
                    << QString("%1: %2 (%3 > %4)").arg(w->objectName(), line).arg(needed).arg(room);
        }
    };
    for (QLabel *label : form->findChildren<QLabel *>())
        if (label->isVisibleTo(form) && !label->text().isEmpty())
            check(label, label->text(), label->contentsRect().width() - 2 * label->margin());
    for (QAbstractButton *button : form->findChildren<QAbstractButton *>())
        if (button->isVisibleTo(form) && !button->text().isEmpty())
            check(button, button->text(), button->width() - 8);
    return misfits;
}

} // namespace wendrit_testing
