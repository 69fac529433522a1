/*
 * Builds the about box. The program picture at 48 pixels sits beside the product name at 13.5
 * points, with a description line below. A centred default OK button accepts. Its size is then
 * fixed to what the layout asks for.
 */
#include "infofenster/infos.h"

#include "gemeinsam/bilder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarsk {

Infos::Infos(QWidget *parent) : Hinweisdialog(parent) {
    setObjectName(QStringLiteral("Infos"));
    setWindowTitle(QStringLiteral("Info"));
    auto *spalte = new QVBoxLayout(this);
    auto *zeile = new QHBoxLayout;
    auto *symbol = new QLabel(this);
    symbol->setPixmap(bilder::programmbild(48));
    zeile->addWidget(symbol);
    auto *produkt = new QLabel(QStringLiteral("Pelmo 1.0"), this);
    produkt->setObjectName(QStringLiteral("Label1"));
    QFont gross = produkt->font();
    gross.setPointSizeF(13.5);
    produkt->setFont(gross);
    produkt->setAlignment(Qt::AlignCenter);
    // Stretch 1 lets the name take all width beyond the picture.
    zeile->addWidget(produkt, 1);
    spalte->addLayout(zeile);
    auto *text = new QLabel(QStringLiteral("HTML-Editor für Seiten im Quelltext"), this);
    text->setAlignment(Qt::AlignCenter);
    spalte->addWidget(text);
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    spalte->addWidget(ok, 0, Qt::AlignCenter);
    // Must come after every widget is added, or the size hint would not cover them.
    setFixedSize(sizeHint());
}

} // namespace tarsk
