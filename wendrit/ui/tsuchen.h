/*
 * Declares the find and replace tool window: its widgets are public members, the handlers are
 * called by the connected buttons and line edit, and LastMatchPos links a search with the stepping
 * that follows it.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace wendrit {

class ShownDocument;

// Find, step forwards and backwards, replace the selection or every occurrence in the editor.
class TSuchen : public QWidget {
    Q_OBJECT
public:
    TSuchen(QWidget *parent, ShownDocument &document);

    QLineEdit *s = nullptr;
    QPushButton *SpeedButton1 = nullptr;
    QPushButton *back = nullptr;
    QPushButton *next = nullptr;
    QCheckBox *upper = nullptr;
    QLineEdit *e = nullptr;
    QPushButton *SpeedButton4 = nullptr;
    QPushButton *SpeedButton5 = nullptr;

    // The 1-based position of the last selected match, or 0 when there is none.
    int LastMatchPos = 0;

    void showDialog();
    void sChange();
    void SpeedButton1Click();
    void nextClick();
    void backClick();
    void SpeedButton4Click();
    void SpeedButton5Click();

private:
    void selectMatch(int position);
    void inform(const QString &text);

    ShownDocument &document_;
};

} // namespace wendrit
