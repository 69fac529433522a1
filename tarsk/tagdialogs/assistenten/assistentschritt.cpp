/*
 * Supplies the frame that each page wizard step builds on: a fixed-size dialog whose subclasses
 * add controls to one column above a single default button. That button appends the subclass's
 * `beitrag` to the page string, which is held by reference, and then accepts. `reject` and Esc do
 * nothing, so accepting is the only way `zeigen` returns true. Helpers make bold captions and
 * buttons that never take Enter, and they run the open and colour dialogs into a box or a colour
 * sample.
 */
#include "assistenten/assistentschritt.h"

#include "gemeinsam/mnemonikwache.h"
#include "gemeinsam/pfade.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/services/dialogs.h"
#include "platform/services/services.h"
#include "platform/window/titlebuttons.h"
#include "rahmen/farbwahl.h"
#include "rahmen/feldlaenge.h"
#include "rahmen/tagdialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <optional>

namespace tarsk {

Assistentschritt::Assistentschritt(const QString &form, const QString &caption,
                                   const QString &weiter, QString &seite, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      Command1(new QPushButton(weiter, this)), seite_(seite) {
    setObjectName(form);
    setWindowTitle(caption);
    platform::setTitleButtons(*this, platform::TitleButton::None);
    Mnemonikwache::bewachen(*this);
    auto *aussen = new QVBoxLayout(this);
    // A fixed-size constraint makes the dialog follow its contents and keeps the user from
    // resizing it.
    aussen->setSizeConstraint(QLayout::SetFixedSize);
    spalte_ = new QVBoxLayout;
    aussen->addLayout(spalte_);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(Command1);
    aussen->addLayout(knoepfe);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Enter anywhere presses this button; `knopf` turns auto-default off on the other buttons so
    // they never take it over.
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, [this] {
        // The part is appended before `accept`, so when `zeigen` returns true the caller's page
        // already holds it; the page string must outlive the step.
        seite_ += beitrag();
        accept();
    });
}

bool Assistentschritt::zeigen() {
    ohneLaengengrenze(*this);
    // The size has to be final before centring. Example: a 400 by 300 dialog on a 1920 by 1080
    // screen at the origin moves to 760, 390.
    adjustSize();
    // Falls back to the primary screen while the dialog has none; if there is no screen at all,
    // the dialog stays where it is.
    const QScreen *bildschirm = screen() ? screen() : QGuiApplication::primaryScreen();
    if (bildschirm) {
        const QRect g = bildschirm->geometry();
        move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
    }
    return exec() == QDialog::Accepted;
}

QLabel *Assistentschritt::fett(const QString &text) {
    auto *label = new QLabel(text, this);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    spalte_->addWidget(label);
    return label;
}

QPushButton *Assistentschritt::knopf(const char *name, const QString &text) {
    auto *k = new QPushButton(text, this);
    k->setObjectName(QString::fromLatin1(name));
    k->setAutoDefault(false);
    return k;
}

void Assistentschritt::grafikWaehlen(QLineEdit *feld, int flags) {
    std::optional<QString> pfad;
    try {
        platform::FileDialogRequest anfrage;
        anfrage.flags = flags;
        // A dialog that fails is swallowed and leaves the box untouched; a cancelled one yields no
        // path.
        pfad = platform::dialogs().openFile(this, anfrage);
    } catch (const platform::RuntimeError &) {
        return;
    }
    if (pfad)
        feld->setText(dateinameauspfad(*pfad));
}

void Assistentschritt::farbeWaehlen(QLabel *probe) {
    std::optional<QColor> farbe;
    try {
        platform::ColorDialogRequest anfrage;
        anfrage.flags = 4;
        farbe = platform::dialogs().chooseColor(this, anfrage);
    } catch (const platform::RuntimeError &) {
        return;
    }
    // An invalid colour is ignored, just like a cancel.
    if (farbe && farbe->isValid())
        probenfarbeSetzen(probe, Probe::Hintergrund, *farbe);
}

void Assistentschritt::keyPressEvent(QKeyEvent *event) {
    // Esc is swallowed here, before the dialog's own key handling sees it.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

} // namespace tarsk
