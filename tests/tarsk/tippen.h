#pragma once

// Typing into a dialog's text box as the user does: a single-line box gets the text typed, a
// multi-line box gets it typed at its end with Enter between the lines.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

// False when the control is no text box.
inline bool textTippen(QWidget *w, const QString &wert) {
    if (auto *zeile = qobject_cast<QLineEdit *>(w)) {
        QTest::keyClicks(zeile, wert);
        return true;
    }
    auto *box = qobject_cast<QPlainTextEdit *>(w);
    if (!box)
        return false;
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    const QStringList zeilen = wert.split(u'\n');
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        if (i > 0)
            QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, zeilen[i]);
    }
    return true;
}
