/*
 * Builds the options dialog by hand at fixed twip positions. It fills the controls from the stored
 * options when constructed and writes the options back only when OK is pressed. The colour option
 * lives in two places: in the settings store under "Color" and in hm().tagsfarbig, and both
 * loading and accepting set the latter. Cancel rejects without writing anything, but loading has
 * already refreshed tagsfarbig from the store.
 */
#include "hauptfenster/einstellungen.h"

#include "gemeinsam/fensterplatz.h"
#include "gemeinsam/hauptmodul.h"
#include "gemeinsam/optionen.h"
#include "hauptfenster/mdiform1.h"
#include "platform/forms/twips.h"
#include "platform/services/dialogs.h"
#include "platform/services/services.h"
#include "platform/window/titlebuttons.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace tarsk {

namespace {

// A control of the form: its name, caption and place.
template <class Element>
Element *element(QWidget *parent, const char *name, const QString &caption, const QRect &place) {
    // Element's constructor must take the caption and then the parent; QPushButton, QCheckBox and
    // QLabel all do.
    auto *e = new Element(caption, parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(place);
    return e;
}

QPushButton *knopf(QWidget *parent, const char *name, const QString &caption, const QRect &place) {
    auto *k = element<QPushButton>(parent, name, caption, place);
    // With autoDefault off, a focused button does not take Enter; only Command2, made default
    // below, does.
    k->setAutoDefault(false);
    return k;
}

// Pointers to the template instances let the control builders read like plain functions.
constexpr auto kaestchen = element<QCheckBox>;
constexpr auto beschriftung = element<QLabel>;

} // namespace

Einstellungen::Einstellungen(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("einstellungen"));
    setWindowTitle(QStringLiteral("Optionen"));
    platform::setTitleButtons(*this, platform::TitleButton::Close);
    setFixedSize(platform::twipsToPixels(3780), platform::twipsToPixels(2955));

    Label1 = beschriftung(this, "Label1", QStringLiteral("Browser festlegen"),
                          twips(120, 240, 2775, 255));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twips(120, 600, 2775, 315));
    Command1 = knopf(this, "Command1", QStringLiteral("..."), twips(3120, 600, 375, 315));
    Check2 = kaestchen(this, "Check2", QStringLiteral("&Tags farbig kennzeichnen"),
                       twips(120, 1200, 3375, 255));
    Check1 = kaestchen(this, "Check1", QStringLiteral("&Startbildschirm anzeigen"),
                       twips(120, 1800, 3375, 255));
    Command2 = knopf(this, "Command2", QStringLiteral("&OK"), twips(1440, 2400, 1095, 375));
    Command2->setDefault(true);
    Command3 = knopf(this, "Command3", QStringLiteral("&Abbrechen"), twips(2640, 2400, 1095, 375));

    Label2 = beschriftung(this, "Label2", QStringLiteral("Schriftart des Editors"),
                          twips(120, 1560, 2775, 255));
    Label3 = beschriftung(this, "Label3", QStringLiteral("Standard"), twips(120, 1920, 2775, 255));
    Label3->setStyleSheet(QStringLiteral("background: white"));
    Command4 = knopf(this, "Command4", QStringLiteral("..."), twips(3120, 1920, 375, 315));
    Label2->hide();
    Label3->hide();
    Command4->hide();

    connect(Command1, &QPushButton::clicked, this, &Einstellungen::browserWaehlen);
    connect(Command2, &QPushButton::clicked, this, &Einstellungen::uebernehmen);
    // Command3 rejects directly and writes nothing.
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
    laden();
}

void Einstellungen::laden() {
    Text1->setText(optionLesen(QStringLiteral("browser"), QString()));
    // A missing key reads as "1", so a fresh setup checks both boxes. Any other stored value,
    // including text that toInt turns into 0, leaves its box clear.
    const int splash = optionLesen(QStringLiteral("splash"), QStringLiteral("1")).toInt();
    hm().tagsfarbig = optionLesen(QStringLiteral("Color"), QStringLiteral("1")).toInt();
    Check1->setChecked(splash == 1);
    Check2->setChecked(hm().tagsfarbig == 1);
    // Centred across the screen; the top stays where the form was designed.
    waagerechtMittig(*this, parentWidget() ? parentWidget()->screen() : nullptr,
                     platform::twipsToPixels(1950));
}

void Einstellungen::browserWaehlen() {
    platform::FileDialogRequest anfrage;
    anfrage.title = QStringLiteral("Browser auswählen");
    anfrage.filter = QStringLiteral("*.exe;*.com|*.exe;*.com|*.*|*.*");
    // Programs here have no extension: the list opens on all files.
    anfrage.filterIndex = 2;
    anfrage.flags =
        platform::ofn::OverwritePrompt | platform::ofn::HideReadOnly | platform::ofn::PathMustExist;
    // A cancelled pick keeps the path already in the field.
    if (auto name = platform::dialogs().openFile(this, anfrage))
        Text1->setText(*name);
}

void Einstellungen::uebernehmen() {
    // Options are stored as text: the browser path as typed, possibly empty, and each box as "1"
    // or "0", the values laden tests for.
    optionSchreiben(QStringLiteral("browser"), Text1->text());
    optionSchreiben(QStringLiteral("splash"),
                    Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    optionSchreiben(QStringLiteral("Color"),
                    Check2->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // The in-memory flag changes as well, so code reading hm().tagsfarbig sees the new value
    // without rereading the store.
    hm().tagsfarbig = Check2->isChecked() ? 1 : 0;
    accept();
}

void optionen() {
    // The dialog is modal and lives on the stack. If mdiForm1() is null, the dialog has no parent
    // and laden centres it with no screen given.
    Einstellungen dialog(mdiForm1());
    dialog.exec();
}

} // namespace tarsk
