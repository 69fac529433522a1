/*
 * Builds wizard step three, a paragraph of text with bold, italic and blink boxes. `beitrag`
 * passes the edit's text through `Tagdialog::mehrzeilig` and the three boxes to
 * `seitenbau::absatz`, and the base appends the resulting paragraph and rule when the step is
 * left.
 */
#include "assistenten/assistent3.h"

#include "assistenten/seitenbau.h"
#include "rahmen/tagdialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tarsk {

assistent3::assistent3(QString &seite, QWidget *parent)
    : Assistentschritt(QStringLiteral("assistent3"), QStringLiteral("HTML-Assistent Schritt 3"),
                       QStringLiteral("&Weiter"), seite, parent),
      Text1(new QPlainTextEdit(this)), Check1(new QCheckBox(QStringLiteral("Fett"), this)),
      Check2(new QCheckBox(QStringLiteral("Kursiv"), this)),
      Check3(new QCheckBox(QStringLiteral("Blinken"), this)) {
    Text1->setObjectName(QStringLiteral("Text1"));
    Check1->setObjectName(QStringLiteral("Check1"));
    Check2->setObjectName(QStringLiteral("Check2"));
    Check3->setObjectName(QStringLiteral("Check3"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the check boxes instead of being typed into the text.
    Text1->setTabChangesFocus(true);
    Text1->setFixedSize(300, 120);

    fett(QStringLiteral("Text"));
    spalte()->addWidget(Text1);
    auto *arten = new QHBoxLayout;
    for (QCheckBox *c : {Check1, Check2, Check3})
        arten->addWidget(c);
    arten->addStretch(1);
    spalte()->addLayout(arten);
    Text1->setFocus();
}

QString assistent3::beitrag() const {
    // Example: "Hi" with bold and blink gives "<p><blink><b>Hi</b></blink></p>" followed by a
    // break and a rule; with no box checked it is "<p>Hi</p>" with the same tail, and an empty
    // text still gives "<p></p>".
    return seitenbau::absatz(Tagdialog::mehrzeilig(Text1), Check1->isChecked(), Check2->isChecked(),
                             Check3->isChecked());
}

} // namespace tarsk
