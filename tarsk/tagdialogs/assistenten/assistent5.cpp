/*
 * Builds the last wizard step, which asks for the footer's mail address and name; its default
 * button reads "&Fertig". `beitrag` hands both boxes to `seitenbau::fuss`, whose text closes the
 * body and the page.
 */
#include "assistenten/assistent5.h"

#include "assistenten/seitenbau.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tarsk {

assistent5::assistent5(QString &seite, QWidget *parent)
    : Assistentschritt(QStringLiteral("assistent5"), QStringLiteral("HTML-Assistent Schritt 5"),
                       QStringLiteral("&Fertig"), seite, parent),
      Text1(new QLineEdit(this)), Text2(new QLineEdit(this)) {
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2->setObjectName(QStringLiteral("Text2"));
    Text1->setMinimumWidth(260);

    fett(QStringLiteral("Fusszeile"));
    spalte()->addWidget(new QLabel(QStringLiteral("eMailadresse"), this));
    spalte()->addWidget(Text1);
    spalte()->addWidget(new QLabel(QStringLiteral("Name"), this));
    spalte()->addWidget(Text2);
    Text1->setFocus();
}

QString assistent5::beitrag() const {
    // The address gets the "mailto:" prefix and becomes the link target, and the name becomes the
    // link's label.
    return seitenbau::fuss(Text1->text(), Text2->text());
}

} // namespace tarsk
