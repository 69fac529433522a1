/*
 * Builds the link chooser, a Tagdialog with its OK hidden and three full-width buttons, each
 * opening one link dialog's tool window by its form name. The frame's cancel button is renamed
 * "&Schliessen" and moved below them. Its snippet is always empty, so it never inserts anything,
 * and linkwahlEintragen registers it under "link".
 */
#include "dialoge/linkwahl.h"

#include "gemeinsam/werkzeugfenster.h"
#include "rahmen/dialogtabelle.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace tarsk {

Linkwahl::Linkwahl()
    : Tagdialog(QStringLiteral("link"), QStringLiteral("Link"), "OK", "Command2"),
      Command3(knopf("Command3", QStringLiteral("Verweis &innerhalb der Seite"))),
      Command5(knopf("Command5", QStringLiteral("Verweis zu a&nderer Seite"))),
      Command6(knopf("Command6", QStringLiteral("&Weltweiter Verweis"))),
      Command2(abbrechenKnopf()) {
    // No OK here: the frame's cancel button becomes the last of four full-width buttons.
    okKnopf()->setDefault(false);
    okKnopf()->hide();
    Command2->setText(QStringLiteral("&Schliessen"));
    // The button is taken out of its own layout first, so that adding it to felder() after the
    // loop puts it last.
    Command2->parentWidget()->layout()->removeWidget(Command2);
    const std::pair<QPushButton *, const char *> ziele[] = {
        {Command3, "innerhalb"}, {Command5, "andere"}, {Command6, "weltweit"}};
    // form points to a string literal, so the lambda can keep the pointer after the constructor
    // returns.
    for (const auto &[k, form] : ziele) {
        felder()->addWidget(k);
        connect(k, &QPushButton::clicked, this,
                [form] { werkzeugfensterOeffnen(QString::fromLatin1(form)); });
    }
    felder()->addWidget(Command2);
    setMinimumWidth(240);
}

void linkwahlEintragen() {
    fensterfabrikEintragen(QStringLiteral("link"), Tagdialog::fabrik<Linkwahl>());
}

} // namespace tarsk
