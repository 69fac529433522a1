/*
 * Builds wizard step one, which restarts the page with its opening and then asks for the heading,
 * its size, the text and background colours and a background picture. The constructor lays the
 * controls out in the base's column under bold captions and wires the choose buttons to the base's
 * colour and open dialogs. `beitrag` reads the controls back into a `seitenbau::Kopf` and lets
 * `seitenbau::kopf` write the head and the start of the body. The base appends that text when the
 * default button is pressed.
 */
#include "assistenten/assistent1.h"

#include "assistenten/seitenbau.h"
#include "rahmen/farbtext.h"
#include "rahmen/farbwahl.h"
#include "rahmen/schieber.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tarsk {
namespace {

// A framed colour sample of fixed size whose background holds the chosen colour; `beitrag` reads
// the colour back from that background, so the sample is the only store of the choice.
QLabel *probe(QWidget *eltern, const char *name, const QColor &farbe) {
    auto *p = new QLabel(eltern);
    p->setObjectName(QString::fromLatin1(name));
    p->setFrameShape(QFrame::Box);
    p->setFixedSize(48, 20);
    probenfarbeSetzen(p, Probe::Hintergrund, farbe);
    return p;
}

} // namespace

assistent1::assistent1(QString &seite, QWidget *parent)
    : Assistentschritt(QStringLiteral("assistent1"), QStringLiteral("HTML-Assistent Schritt 1"),
                       QStringLiteral("&Weiter"), seite, parent),
      Text1(new QLineEdit(this)), Check1(new QCheckBox(QStringLiteral("zentriert"), this)),
      HScroll1(new QScrollBar(Qt::Horizontal, this)), Label8(probe(this, "Label8", Qt::black)),
      Label9(probe(this, "Label9", Qt::white)),
      Command2(knopf("Command2", QStringLiteral("&Auswählen"))),
      Command3(knopf("Command3", QStringLiteral("A&uswählen"))), Text2(new QLineEdit(this)),
      Command4(knopf("Command4", QStringLiteral("Au&swählen"))) {
    // Assigns rather than appends, so the page starts afresh; the opening ends inside the title
    // element, which `kopf` then fills with the heading.
    seite_ = seitenbau::anfang();
    Text1->setObjectName(QStringLiteral("Text1"));
    Check1->setObjectName(QStringLiteral("Check1"));
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    Text2->setObjectName(QStringLiteral("Text2"));
    // Value 1 at the "grösser" end and 6 at the "kleiner" end become h1 to h6; a page step as
    // large as the whole range makes a click in the trough jump to an end.
    HScroll1->setRange(1, 6);
    HScroll1->setPageStep(6);
    HScroll1->setValue(1);
    tastenbedienbar(*HScroll1);
    Text1->setMinimumWidth(220);

    fett(QStringLiteral("Geben Sie eine Überschrift für die Seite an"));
    auto *ueberschrift = new QHBoxLayout;
    ueberschrift->addWidget(Text1, 1);
    ueberschrift->addWidget(Check1);
    spalte()->addLayout(ueberschrift);

    fett(QStringLiteral("Grösse der Überschrift"));
    auto *groesse = new QHBoxLayout;
    groesse->addWidget(new QLabel(QStringLiteral("grösser"), this));
    groesse->addWidget(HScroll1, 1);
    groesse->addWidget(new QLabel(QStringLiteral("kleiner"), this));
    spalte()->addLayout(groesse);

    fett(QStringLiteral("Farben"));
    auto *farben = new QGridLayout;
    farben->addWidget(new QLabel(QStringLiteral("Textfarbe"), this), 0, 0);
    farben->addWidget(Label8, 0, 1);
    farben->addWidget(Command2, 0, 2);
    farben->addWidget(new QLabel(QStringLiteral("Hintergrundfarbe"), this), 1, 0);
    farben->addWidget(Label9, 1, 1);
    farben->addWidget(Command3, 1, 2);
    farben->setColumnStretch(3, 1);
    spalte()->addLayout(farben);

    fett(QStringLiteral("Hintergrund"));
    auto *grafik = new QHBoxLayout;
    grafik->addWidget(new QLabel(QStringLiteral("Grafik"), this));
    grafik->addWidget(Text2, 1);
    grafik->addWidget(Command4);
    spalte()->addLayout(grafik);

    connect(Command2, &QPushButton::clicked, this, [this] { farbeWaehlen(Label8); });
    connect(Command3, &QPushButton::clicked, this, [this] { farbeWaehlen(Label9); });
    // Flags 0 here, unlike the picture button of step two.
    connect(Command4, &QPushButton::clicked, this, [this] { grafikWaehlen(Text2, 0); });
    Text1->setFocus();
}

QString assistent1::beitrag() const {
    seitenbau::Kopf k;
    k.ueberschrift = Text1->text();
    k.zentriert = Check1->isChecked();
    // Example: heading "Start", centred, value 3 gives "<center><h3>Start</h3></center>" followed
    // by a rule.
    k.groesse = HScroll1->value();
    k.textfarbe = farbwert(probenfarbe(Label8, Probe::Hintergrund));
    k.hintergrundfarbe = farbwert(probenfarbe(Label9, Probe::Hintergrund));
    k.grafik = Text2->text();
    return seitenbau::kopf(k);
}

} // namespace tarsk
