/*
 * Builds the table dialog from its row, then puts the four colour samples Label9 to Label12 into
 * one sunken panel with a white background and bold text, so each sample's chosen text colour is
 * visible.
 */
#include "dialoge/tabelle.h"

#include <QFrame>
#include <QLayout>
#include <QPalette>

namespace tarsk {

Tabelle::Tabelle(const Dialogzeile &zeile) : Feldtagdialog(zeile) {
    QFrame *box =
        zusammenlegen({"Label9", "Label10", "Label11", "Label12"}, Anordnung::Untereinander);
    box->setFrameShape(QFrame::Panel);
    box->setFrameShadow(QFrame::Sunken);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, Qt::white);
    box->setPalette(p);
    box->setAutoFillBackground(true);
    box->layout()->setContentsMargins(4, 4, 4, 4);
    QFont fett = font();
    fett.setBold(true);
    for (QWidget *probe : box->findChildren<QWidget *>())
        probe->setFont(fett);
}

} // namespace tarsk
