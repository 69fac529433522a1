#pragma once

// Fills a field dialog's controls as the user would: types into text boxes and editable combo
// boxes ("\n" is Enter in a multi-line box), picks a list entry, clicks a button.

#include "rahmen/feldtagdialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

inline void feldEingeben(tarsk::Feldtagdialog *dialog, const char *name, const QString &wert) {
    QWidget *w = dialog->steuerelement(name);
    ASSERT_TRUE(w) << name;
    if (auto *zeile = qobject_cast<QLineEdit *>(w)) {
        QTest::keyClicks(zeile, wert);
    } else if (auto *box = qobject_cast<QPlainTextEdit *>(w)) {
        const QStringList zeilen = wert.split(u'\n');
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            if (i > 0)
                QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClicks(box, zeilen[i]);
        }
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        if (combo->isEditable())
            QTest::keyClicks(combo, wert);
        else
            combo->setCurrentIndex(combo->findText(wert));
    } else if (auto *knopf = qobject_cast<QAbstractButton *>(w)) {
        knopf->click();
    }
}
