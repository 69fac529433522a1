#pragma once

// Field dialogs in tests: registered from a row of their own, filled in as a user would.

#include "support/doubles.h"
#include "support/qtgtest.h"

#include "gemeinsam/werkzeugfenster.h"
#include "rahmen/feldtagdialog.h"
#include "tippen.h"

#include <QAbstractButton>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

// Registers a dialog of the class for the row under the form's name.
template <class Dialog = tarsk::Feldtagdialog>
void dialogEintragen(const QString &form, const tarsk::Dialogzeile &zeile) {
    tarsk::fensterfabrikEintragen(form, [&zeile] {
        auto *dialog = new Dialog(zeile);
        dialog->laden();
        return static_cast<QWidget *>(dialog);
    });
}

// Types, picks or clicks as the user would: a text box gets the text typed at its end (lines
// with Enter between them); a combo box gets its list entry picked, or, where it takes typing,
// is emptied by "" or typed on; a button is clicked, a colour button with "#RRGGBB" as the
// chooser's scripted answer; any other control is clicked.
inline void eingeben(tarsk::Feldtagdialog *dialog, const char *name, const QString &wert,
                     testing_doubles::ScriptedDialogs *dialoge = nullptr) {
    QWidget *w = dialog->steuerelement(name);
    ASSERT_TRUE(w) << name;
    if (textTippen(w, wert))
        return;
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        const int eintrag = combo->findText(wert);
        if (eintrag >= 0 && !wert.isEmpty()) {
            combo->setCurrentIndex(eintrag);
        } else if (!combo->isEditable()) {
            FAIL() << name << ": no entry " << wert.toStdString();
        } else if (wert.isEmpty()) {
            combo->lineEdit()->selectAll();
            QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
        } else {
            QTest::keyClicks(combo, wert);
        }
    } else if (auto *knopf = qobject_cast<QAbstractButton *>(w)) {
        if (wert.startsWith(u'#') && dialoge)
            dialoge->colorAnswers.push_back(QColor(wert));
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(4, knopf->height() / 2));
    } else {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4));
    }
}

inline void feldEingeben(tarsk::Feldtagdialog *dialog, const char *name, const QString &wert) {
    eingeben(dialog, name, wert);
}
