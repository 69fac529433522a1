#pragma once

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QWidget>

// The texts of a shown form's labels and buttons that do not fit their controls, as
// "name: text" lines; empty when every text fits.
inline QStringList textsCutOff(QWidget *form) {
    QStringList cut;
    const auto shown = [](const QString &text) {
        QString plain = text;
        plain.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&');
        return plain.replace(u'\x01', u'&');
    };
    for (QLabel *label : form->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(form) || label->text().isEmpty() || label->wordWrap())
            continue;
        const int needed = QFontMetrics(label->font()).horizontalAdvance(shown(label->text()));
        if (needed > label->contentsRect().width() - 2 * label->margin())
            cut << label->objectName() + ": " + label->text();
    }
    for (QAbstractButton *button : form->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(form) || button->text().isEmpty())
            continue;
        const int needed = QFontMetrics(button->font()).horizontalAdvance(shown(button->text()));
        if (needed > button->width() - 6)
            cut << button->objectName() + ": " + button->text();
    }
    return cut;
}
