/*
 * Builds wizard step four, where any number of links are added one at a time. Each click of the
 * take-over button appends one link straight to the shared page, so the links land before anything
 * the step adds on leaving. `beitrag` then only closes the link section.
 */
#include "assistenten/assistent4.h"

#include "assistenten/seitenbau.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarsk {

assistent4::assistent4(QString &seite, QWidget *parent)
    : Assistentschritt(QStringLiteral("assistent4"), QStringLiteral("HTML-Assistent Schritt 4"),
                       QStringLiteral("&Weiter"), seite, parent),
      Text1(new QLineEdit(this)), Text2(new QLineEdit(this)),
      Command2(knopf("Command2", QStringLiteral("&Übernehmen"))) {
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2->setObjectName(QStringLiteral("Text2"));
    Text1->setMinimumWidth(260);
    // Stays disabled until both the target and the label hold text, so no half-empty link can be
    // taken.
    Command2->setEnabled(false);

    fett(QStringLiteral("Links"));
    spalte()->addWidget(new QLabel(QStringLiteral("Link zu"), this));
    spalte()->addWidget(Text1);
    spalte()->addWidget(new QLabel(QStringLiteral("Bezeichnung"), this));
    spalte()->addWidget(Text2);
    auto *uebernehmen = new QHBoxLayout;
    uebernehmen->addWidget(Command2);
    uebernehmen->addStretch(1);
    spalte()->addLayout(uebernehmen);

    // Runs on every edit of either box.
    auto freigeben = [this] {
        Command2->setEnabled(!Text1->text().isEmpty() && !Text2->text().isEmpty());
    };
    connect(Text1, &QLineEdit::textChanged, this, freigeben);
    connect(Text2, &QLineEdit::textChanged, this, freigeben);
    // The boxes keep their texts after a link is taken.
    connect(Command2, &QPushButton::clicked, this,
            [this] { seite_ += seitenbau::verweis(Text1->text(), Text2->text()); });
    Text1->setFocus();
}

QString assistent4::beitrag() const {
    // Goes by the target box's text at the moment the step is left, not by whether a link was
    // taken: any text there adds a rule, and an empty box adds nothing.
    return seitenbau::verweisende(Text1->text());
}

} // namespace tarsk
