/*
 * Builds the modeless find window, with a bold labelled line edit for the search text and two
 * buttons placed in twips, and centres it on the screen. The search button is enabled only while
 * the text is not empty, and it hands off to suchestarten, which reads Text1 of the loaded window.
 * The cancel button and Esc close the window. The text comes from the shared Hauptmodul's
 * letztersuchtext when the window loads and goes back there when it unloads, so each opening shows
 * the last search.
 */
#include "dokument/finden.h"

#include "gemeinsam/formnamen.h"
#include "gemeinsam/qtext.h"

#include "dokument/suche.h"
#include "gemeinsam/fensterplatz.h"
#include "gemeinsam/hauptmodul.h"
#include "platform/forms/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>

namespace tarsk {

finden::finden(QWidget *parent)
    : Werkzeugrahmen(qtext(formname::finden), parent, werkzeugfensterArt) {
    setWindowTitle(QStringLiteral("Suchen"));
    setFixedSize(platform::twipsToPixels(3990), platform::twipsToPixels(1425));

    QFont fett = font();
    fett.setBold(true);
    Label1 = new QLabel(QStringLiteral("Suchen &nach:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(fett);
    Label1->move(platform::twipsToPixels(240), platform::twipsToPixels(360));
    Label1->adjustSize();
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(fett);
    Text1->setGeometry(twips(1560, 240, 2175, 315));
    // The buddy makes the label's Alt+N mnemonic move the focus into the line edit.
    Label1->setBuddy(Text1);
    cmdFind = new QPushButton(QStringLiteral("&Suchen"), this);
    cmdFind->setObjectName(QStringLiteral("cmdFind"));
    cmdFind->setGeometry(twips(480, 840, 1092, 372));
    cmdFind->setDefault(true);
    cmdcancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cmdcancel->setObjectName(QStringLiteral("cmdcancel"));
    cmdcancel->setGeometry(twips(2400, 840, 1092, 372));
    // Without auto-default, the cancel button never becomes the default when it has focus, so
    // Enter goes to cmdFind.
    cmdcancel->setAutoDefault(false);

    connect(Text1, &QLineEdit::textChanged, this,
            [this](const QString &text) { cmdFind->setEnabled(!text.isEmpty()); });
    connect(cmdFind, &QPushButton::clicked, this, [] { suchestarten(); });
    connect(cmdcancel, &QPushButton::clicked, this, &finden::close);

    // Load.
    bildschirmMittig(*this);
    const Hauptmodul &g = hm();
    if (!g.letztersuchtext.isEmpty())
        Text1->setText(g.letztersuchtext);
    // This covers a window opened with no saved text: setText was never called and textChanged
    // never fired, so the button would otherwise keep its enabled state.
    cmdFind->setEnabled(!Text1->text().isEmpty());
}

void finden::reject() {
    close();
}

bool finden::event(QEvent *e) {
    // Every activation, not just the first showing, puts the caret in the search field.
    if (e->type() == QEvent::WindowActivate)
        Text1->setFocus();
    return QDialog::event(e);
}

void finden::beimEntladen() {
    hm().letztersuchtext = Text1->text();
}

} // namespace tarsk
