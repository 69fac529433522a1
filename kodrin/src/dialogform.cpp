/*
 * Builds a modal dialog from a template: each frame becomes a group box laid out on a grid, and
 * each button becomes a push button in a right-aligned row below. Fields are found again by the
 * template names set as their object names, and buttons by their place in the template. A button
 * stores its value in the shared Bestaetigt. A value of 0, Esc and the close box all go through
 * reject, which stores 0.
 */
#include "dialogform.h"

#include "dialogvorlagen.h"
#include "editmodul.h"

#include "platform/controls/plainedit.h"
#include "platform/window/titlebuttons.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace kodrin {

namespace {

// The 16 by 16 mark beside a field: a file icon when bild is set, otherwise a framed square filled
// with muster read as an RGB colour.
QWidget *beiwerk(const Dialogfeld &f, QWidget *parent) {
    auto *label = new QLabel(parent);
    if (f.bild) {
        label->setPixmap(parent->style()->standardIcon(QStyle::SP_FileIcon).pixmap(16, 16));
    } else {
        label->setFixedSize(16, 16);
        label->setFrameShape(QFrame::Box);
        label->setAutoFillBackground(true);
        QPalette farben = label->palette();
        farben.setColor(QPalette::Window, QColor::fromRgb(QRgb(f.muster)));
        label->setPalette(farben);
    }
    return label;
}

// Lays a frame out on a four-column grid. Notes and check boxes span columns 0 to 2. A text box
// takes columns 1 and 2 beside its label, or all three columns on the row below the label when
// labelOben is set, or when it has no label. Column 3 holds the field's mark.
QGroupBox *rahmenBauen(const Dialograhmen &r, QWidget *parent) {
    auto *box = new QGroupBox(QString::fromUtf8(r.titel), parent);
    auto *raster = new QGridLayout(box);
    int zeile = 0;
    for (const Dialogfeld &f : r.felder) {
        const QString label = QString::fromUtf8(f.label);
        if (f.art == Dialogfeld::Hinweis) {
            raster->addWidget(new QLabel(label, box), zeile++, 0, 1, 3);
        } else if (f.art == Dialogfeld::Haken) {
            auto *haken = new QCheckBox(label, box);
            haken->setObjectName(QString::fromUtf8(f.name));
            raster->addWidget(haken, zeile++, 0, 1, 3);
        } else {
            auto *zeileFeld = new QLineEdit(box);
            zeileFeld->setObjectName(QString::fromUtf8(f.name));
            // The old text boxes took far more than Qt's default of 32767 characters.
            zeileFeld->setMaxLength(std::numeric_limits<int>::max());
            int spalte = 0;
            if (!label.isEmpty()) {
                auto *l = new QLabel(label, box);
                l->setBuddy(zeileFeld);
                raster->addWidget(l, zeile, 0);
                if (r.labelOben)
                    ++zeile;
                else
                    spalte = 1;
            }
            raster->addWidget(zeileFeld, zeile, spalte, 1, 3 - spalte);
            // With bild unset, a negative muster means the field gets no mark.
            if (f.bild || f.muster >= 0)
                raster->addWidget(beiwerk(f, box), zeile, 3);
            ++zeile;
        }
    }
    raster->setColumnStretch(1, 1);
    return box;
}

} // namespace

Dialogform::Dialogform(const Dialogvorlage &vorlage, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QString::fromUtf8(vorlage.name));
    setWindowTitle(QString::fromUtf8(vorlage.caption));
    platform::setTitleButtons(*this, platform::TitleButton::Close);
    auto *spalte = new QVBoxLayout(this);
    for (const Dialograhmen &r : vorlage.rahmen)
        spalte->addWidget(rahmenBauen(r, this));
    auto *reihe = new QHBoxLayout;
    reihe->addStretch(1);
    for (const Dialogknopf &k : vorlage.knoepfe) {
        auto *knopf = new QPushButton(QString::fromUtf8(k.caption), this);
        knopf->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromUtf8(k.name)).arg(k.index));
        knopf->setAutoDefault(false);
        // Auto default is off, so focusing another button does not make it take Enter; only the
        // button with index 0 is the default and answers Enter.
        knopf->setDefault(k.index == 0);
        const int wert = k.wert;
        connect(knopf, &QPushButton::clicked, this, [this, wert] {
            if (wert == 0) {
                reject();
                return;
            }
            editmodul::Bestaetigt = wert;
            accept();
        });
        reihe->addWidget(knopf);
        knoepfe_.append(knopf);
    }
    spalte->addLayout(reihe);
    // The template's size is divided by 15, so 4800 becomes 320, then grown in either dimension to
    // the size hint where the contents need more; the result is fixed.
    const QSize entwurf(vorlage.breite / 15, vorlage.hoehe / 15);
    setFixedSize(entwurf.expandedTo(sizeHint()));
    editmodul::FormZentrieren(this);
}

QLineEdit *Dialogform::feld(const char *name) const {
    return findChild<QLineEdit *>(QString::fromUtf8(name));
}

QCheckBox *Dialogform::haken(const char *name) const {
    return findChild<QCheckBox *>(QString::fromUtf8(name));
}

QPushButton *Dialogform::knopf(int index) const {
    return knoepfe_.value(index);
}

QString Dialogform::getrimmt(const char *name) const {
    // Only spaces are stripped, not tabs: "  a b  " gives "a b". The name must belong to a text
    // box, since feld's result is used unchecked.
    const QString text = feld(name)->text();
    qsizetype anfang = 0, ende = text.size();
    while (anfang < ende && text.at(anfang) == u' ')
        ++anfang;
    while (ende > anfang && text.at(ende - 1) == u' ')
        --ende;
    return text.mid(anfang, ende - anfang);
}

void Dialogform::auswahlEintragen(const char *name, const platform::PlainEdit &text) {
    const int laenge = text.selLength();
    // An empty selection, or one longer than auswahlHoechstens characters, leaves the box as it
    // is.
    if (laenge > 0 && laenge <= auswahlHoechstens)
        feld(name)->setText(text.selText());
}

void Dialogform::reject() {
    editmodul::Bestaetigt = 0;
    QDialog::reject();
}

} // namespace kodrin
