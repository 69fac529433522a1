/*
 * Runs the find and replace tool window over the shown document's text. The first search starts at
 * position 1; each match is selected in the editor, and its 1-based position is kept in
 * LastMatchPos, from which the forward and backward buttons step. Editing the search text resets
 * that position and hides the stepping buttons, so stepping always follows a fresh search.
 * Replacing works either on the current editor selection or, after a confirmation, on the whole
 * text, and every search and replace honours the case checkbox.
 */
#include "tsuchen.h"

#include "showndocument.h"
#include "textconversions.h"
#include "textsearch.h"
#include "toolwindow.h"

#include "platform/services/dialogs.h"
#include "platform/services/services.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace wendrit {

TSuchen::TSuchen(QWidget *parent, ShownDocument &document) : QWidget(parent), document_(document) {
    setObjectName(QStringLiteral("Suchen"));
    setWindowTitle(QStringLiteral("Suchen"));
    makeToolWindow(this);
    resize(448, 137);

    auto *grid = new QGridLayout(this);
    auto *label1 = new QLabel(QStringLiteral("Suchtext:"), this);
    s = new QLineEdit(this);
    s->setObjectName(QStringLiteral("s"));
    label1->setBuddy(s);
    SpeedButton1 = new QPushButton(QStringLiteral("Suchen"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    back = new QPushButton(QStringLiteral("Rückwerts"), this);
    back->setObjectName(QStringLiteral("back"));
    back->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    next = new QPushButton(QStringLiteral("Vorwärts"), this);
    next->setObjectName(QStringLiteral("next"));
    next->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    next->setLayoutDirection(Qt::RightToLeft); // the picture right of the caption
    // The stepping buttons stay hidden until a search has found something; sChange and the
    // not-found branches hide them again.
    back->hide();
    next->hide();
    upper = new QCheckBox(QStringLiteral("Gross/Kleinschreibung beachten"), this);
    upper->setObjectName(QStringLiteral("upper"));

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    auto *inner = new QGridLayout(panel);
    auto *label2 = new QLabel(QStringLiteral("Zusatzfunktion Ersetzen"), panel);
    auto *label3 = new QLabel(QStringLiteral("Ersetzen durch:"), panel);
    e = new QLineEdit(panel);
    e->setObjectName(QStringLiteral("e"));
    label3->setBuddy(e);
    SpeedButton4 = new QPushButton(QStringLiteral("Ersetzen"), panel);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton5 = new QPushButton(QStringLiteral("Alle ersetzen"), panel);
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    inner->addWidget(label2, 0, 0, 1, 4);
    inner->addWidget(label3, 1, 0);
    inner->addWidget(e, 1, 1);
    inner->addWidget(SpeedButton4, 1, 2);
    inner->addWidget(SpeedButton5, 1, 3);

    grid->addWidget(label1, 0, 0);
    grid->addWidget(s, 0, 1);
    grid->addWidget(SpeedButton1, 0, 2);
    grid->addWidget(back, 0, 3);
    grid->addWidget(next, 0, 4);
    grid->addWidget(upper, 1, 1, 1, 4);
    grid->addWidget(panel, 2, 0, 1, 5);

    allowLongTexts(this);
    for (QPushButton *button : {SpeedButton1, back, next, SpeedButton4, SpeedButton5})
        button->setAutoDefault(false);
    connect(s, &QLineEdit::textChanged, this, &TSuchen::sChange);
    connect(SpeedButton1, &QPushButton::clicked, this, &TSuchen::SpeedButton1Click);
    connect(next, &QPushButton::clicked, this, &TSuchen::nextClick);
    connect(back, &QPushButton::clicked, this, &TSuchen::backClick);
    connect(SpeedButton4, &QPushButton::clicked, this, &TSuchen::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TSuchen::SpeedButton5Click);
}

void TSuchen::showDialog() {
    bringForward(this);
}

void TSuchen::sChange() {
    // Position 0 means no match yet, so stepping cannot continue from a match of the old search
    // text.
    LastMatchPos = 0;
    next->hide();
    back->hide();
}

void TSuchen::inform(const QString &text) {
    platform::dialogs().messageBox(this, text, platform::mb::OkOnly | platform::mb::Information,
                                   QStringLiteral("Information"));
}

// The position is 1-based. A match at 5 selects from editor offset 4 for the length of the search
// text, for example 3 characters for "abc", and becomes the point from which the stepping buttons
// continue.
void TSuchen::selectMatch(int position) {
    LastMatchPos = position;
    // The main window comes forward with its editor.
    if (QWidget *main = parentWidget()) {
        main->raise();
        main->activateWindow();
    }
    document_.focus();
    document_.select(position - 1, int(s->text().size()));
}

void TSuchen::SpeedButton1Click() {
    // Clearing the old position first means a failed search leaves no remembered match; a result
    // of 0 is treated as not found.
    LastMatchPos = 0;
    const int found = findForward(document_.text(), s->text(), 1, upper->isChecked());
    if (found == 0) {
        inform(QStringLiteral("Die Zeichenkette ist nicht in dem Text vorhanden"));
        next->hide();
        return;
    }
    selectMatch(found);
    next->show();
}

void TSuchen::nextClick() {
    // Starting one past the last match skips that match. With the last match at 5, the search
    // starts at 6, so an overlapping occurrence at 6 can still be found.
    const int found =
        findForward(document_.text(), s->text(), LastMatchPos + 1, upper->isChecked());
    if (found == 0) {
        inform(QStringLiteral("Das war die letzte !"));
        next->hide();
        return;
    }
    selectMatch(found);
    // After a successful step forward there is an earlier match to return to.
    back->show();
}

void TSuchen::backClick() {
    // Searches backwards from one before the last match, for example from 4 when the last match
    // was at 5.
    const int found =
        findBackward(document_.text(), s->text(), LastMatchPos - 1, upper->isChecked());
    if (found == 0) {
        inform(QStringLiteral("Das war die Erste !"));
        back->hide();
        return;
    }
    selectMatch(found);
    next->show();
}

void TSuchen::SpeedButton4Click() {
    // Replaces whatever is selected, whether a match chosen by the search or a selection made by
    // hand; with nothing selected, nothing happens.
    if (document_.selLength() > 0)
        document_.replaceSelection(e->text());
}

void TSuchen::SpeedButton5Click() {
    if (platform::dialogs().messageBox(this, QStringLiteral("Alle Textelemente ersetzen?"),
                                       platform::mb::OkCancel,
                                       QStringLiteral("Bestätigen")) != platform::mb::Ok)
        return;
    // ReplaceAll builds the new text from the whole document using the case rule, and the document
    // then takes that text as a whole.
    document_.replaceAll(ReplaceAll(document_.text(), s->text(), e->text(), upper->isChecked()));
}

} // namespace wendrit
