#pragma once

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QStyle>
#include <QToolButton>

// The label and button texts of a shown form that do not fit their controls, as "name: text".
inline QStringList abgeschnitteneTexte(QWidget *form) {
    QStringList zuBreit;
    auto pruefen = [&](QWidget *w, const QString &roh, int breite, int hoehe) {
        QString text = roh;
        text.replace("&&", "\x01").remove(u'&').replace("\x01", "&");
        if (text.isEmpty() || !w->isVisibleTo(form))
            return;
        const QFontMetrics fm(w->font());
        if (fm.horizontalAdvance(text) > breite || fm.height() > hoehe)
            zuBreit << w->objectName() + ": " + text;
    };
    for (QLabel *label : form->findChildren<QLabel *>()) {
        if (label->wordWrap())
            continue;
        const QRect innen = label->contentsRect();
        pruefen(label, label->text(), innen.width() - 2 * std::max(0, label->indent()),
                innen.height());
    }
    for (QAbstractButton *knopf : form->findChildren<QAbstractButton *>()) {
        int breite = knopf->width() - 6;
        int hoehe = knopf->height() - 4;
        if (auto *werkzeug = qobject_cast<QToolButton *>(knopf)) {
            if (werkzeug->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
                breite -= werkzeug->iconSize().width() + 4;
            if (werkzeug->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
                hoehe -= werkzeug->iconSize().height();
            if (werkzeug->toolButtonStyle() == Qt::ToolButtonIconOnly)
                continue;
        }
        pruefen(knopf, knopf->text(), breite, hoehe);
    }
    return zuBreit;
}
