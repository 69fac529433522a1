/*
 * Builds the about dialog: a sunken, filled panel with the drawn program picture, product name and
 * version, above an OK button that accepts the dialog. The dialog is centred again each time it is
 * shown.
 */
#include "aboutbox.h"

#include "bilder.h"
#include "programm.h"

#include "platform/window/titlebuttons.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorrel {

AboutBox::AboutBox(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Info"));
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    platform::setTitleButtons(*this, platform::TitleButton::Close);

    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette farben = panel->palette();
    // The panel background takes the palette's tooltip base colour, so it follows the style rather
    // than a fixed colour.
    farben.setColor(QPalette::Window, farben.color(QPalette::ToolTipBase));
    panel->setPalette(farben);

    ProgramIcon = new QLabel(panel);
    ProgramIcon->setPixmap(bilder::programmbild(QSize(143, 123)));
    // The label is fixed at the picture's own size, 143 x 123, so the layout neither stretches nor
    // clips it.
    ProgramIcon->setFixedSize(143, 123);
    ProductName = new QLabel(QStringLiteral("FENWYL ZerEvidodov"), panel);
    schriftUndFarbe(ProductName, QStringLiteral("VAG Round"), 16, QPalette::WindowText, Qt::red);
    Version = new QLabel(QStringLiteral("Version 1.1"), panel);

    auto *innen = new QVBoxLayout(panel);
    innen->addWidget(ProgramIcon, 0, Qt::AlignHCenter);
    innen->addWidget(ProductName, 0, Qt::AlignHCenter);
    innen->addWidget(Version, 0, Qt::AlignHCenter);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *aussen = new QVBoxLayout(this);
    aussen->addWidget(panel);
    aussen->addWidget(OKButton, 0, Qt::AlignHCenter);
    // SetFixedSize holds the dialog at its layout's size hint, so it cannot be resized.
    aussen->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutBox::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Centring comes after the base show, once the window has its final size.
    zentrieren(this);
}

} // namespace quorrel
