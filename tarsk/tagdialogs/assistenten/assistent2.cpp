/*
 * Builds wizard step two, which asks for a picture file and whether it sits left or right. The
 * choose button fills the box with the chosen file's name through the base's open dialog.
 * `beitrag` hands the box and the right-hand button to `seitenbau::bild`, and the base appends the
 * result to the page on leaving.
 */
#include "assistenten/assistent2.h"

#include "assistenten/seitenbau.h"
#include "platform/services/dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarsk {

assistent2::assistent2(QString &seite, QWidget *parent)
    : Assistentschritt(QStringLiteral("assistent2"), QStringLiteral("HTML-Assistent Schritt 2"),
                       QStringLiteral("&Weiter"), seite, parent),
      Text1(new QLineEdit(this)), Command2(knopf("Command2", QStringLiteral("&Auswählen"))),
      Option1(new QRadioButton(QStringLiteral("links"), this)),
      Option3(new QRadioButton(QStringLiteral("rechts"), this)) {
    Text1->setObjectName(QStringLiteral("Text1"));
    Option1->setObjectName(QStringLiteral("Option1"));
    Option3->setObjectName(QStringLiteral("Option3"));
    // Left is the starting choice, so only checking "rechts" changes the alignment.
    Option1->setChecked(true);
    Text1->setMinimumWidth(220);

    fett(QStringLiteral("Grafik"));
    auto *grafik = new QHBoxLayout;
    grafik->addWidget(Text1, 1);
    grafik->addWidget(Command2);
    spalte()->addLayout(grafik);
    auto *anordnung = new QHBoxLayout;
    anordnung->addWidget(new QLabel(QStringLiteral("Anordnung"), this));
    anordnung->addWidget(Option1);
    anordnung->addWidget(Option3);
    anordnung->addStretch(1);
    spalte()->addLayout(anordnung);

    connect(Command2, &QPushButton::clicked, this, [this] {
        grafikWaehlen(Text1, platform::ofn::HideReadOnly | platform::ofn::PathMustExist |
                                 platform::ofn::OverwritePrompt);
    });
    Text1->setFocus();
}

QString assistent2::beitrag() const {
    // An empty box adds nothing to the page; "pic.gif" with "rechts" adds an img element with
    // align=right, followed by two line breaks.
    return seitenbau::bild(Text1->text(), Option3->isChecked());
}

} // namespace tarsk
