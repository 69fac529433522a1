/*
 * Builds the dedication dialog: a fixed size given in twips, a boxed frame with two centred lines
 * of enlarged text, and a default OK button that accepts. Centring and Esc handling come from
 * Hinweisdialog.
 */
#include "infofenster/form6.h"

#include "platform/forms/twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarsk {

Form6::Form6(QWidget *parent) : Hinweisdialog(parent) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Gewidmet"));
    setFixedSize(platform::twipsToPixels(3855), platform::twipsToPixels(2145));
    auto *spalte = new QVBoxLayout(this);
    auto *rahmen = new QFrame(this);
    rahmen->setFrameShape(QFrame::Box);
    auto *zeilen = new QVBoxLayout(rahmen);
    // Each call adds one label to the frame, with its own copy of the font set to the given point
    // size.
    auto zeile = [&](const QString &text, double punkte) {
        auto *label = new QLabel(text, rahmen);
        QFont font = label->font();
        font.setPointSizeF(punkte);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        zeilen->addWidget(label);
    };
    zeile(QStringLiteral("Für alle, die Seiten"), 13.5);
    zeile(QStringLiteral("noch von Hand schreiben"), 12);
    // Stretch 1 gives the frame all spare height; the button keeps its natural height.
    spalte->addWidget(rahmen, 1);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    // As the default button, OK is pressed by Enter.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    spalte->addWidget(ok);
}

} // namespace tarsk
