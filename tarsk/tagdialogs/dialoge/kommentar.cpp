#include "dialoge/kommentar.h"

#include "rahmen/snippet.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarsk {

Kommentar::Kommentar() : Tagdialog(QStringLiteral("kommentar"), QStringLiteral("Kommentar")) {
    Label1 = new QLabel(QStringLiteral("Kommentar"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMinimumWidth(300);
    Label1->setBuddy(Text1);
    felder()->addWidget(Label1);
    felder()->addWidget(Text1);
    Text1->setFocus();
}

std::optional<QString> Kommentar::snippet() {
    return Snippet(QStringLiteral("<!--"))
        .literal(Text1->text())
        .literal(QStringLiteral("-->"))
        .text();
}

} // namespace tarsk
