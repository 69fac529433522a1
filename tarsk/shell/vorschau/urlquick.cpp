#include "vorschau/urlquick.h"

#include "gemeinsam/fensterbuch.h"
#include "gemeinsam/fensterplatz.h"
#include "gemeinsam/hauptmodul.h"
#include "gemeinsam/urlregel.h"
#include "platform/forms/twips.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/services/dialogs.h"
#include "platform/services/services.h"
#include "platform/window/titlebuttons.h"
#include "vorschau/quickview1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace tarsk {
namespace {

using platform::twipsToPixels;

const QString htmlfilter = QStringLiteral("Html-Dateien|*.htm;*.html;*.ht3");
constexpr int dateidialogflags = 3078;
constexpr int feldhoehe = 315;  // twips
constexpr int knopfhoehe = 375; // twips

} // namespace

Urlquick::Urlquick(QWidget *parent)
    : QDialog(parent), Label1(new QLabel(QStringLiteral("Typ"), this)),
      combo1(new QLineEdit(QStringLiteral("file://"), this)),
      Label2(new QLabel(QStringLiteral("Server"), this)), Text1(new QLineEdit(this)),
      Label3(new QLabel(QStringLiteral("Port"), this)), Text2(new QLineEdit(this)),
      Label4(new QLabel(QStringLiteral("Verzeichnis/Dateiname"), this)), Text3(new QLineEdit(this)),
      Label5(new QLabel(QStringLiteral("URL"), this)),
      Text4(new QLineEdit(QStringLiteral("file://"), this)),
      Command3(new QPushButton(QStringLiteral("..."), this)),
      Command1(new QPushButton(QStringLiteral("&OK"), this)),
      Command2(new QPushButton(QStringLiteral("&Abbrechen"), this)) {
    setObjectName(QStringLiteral("urlquick"));
    setWindowTitle(QStringLiteral("URL laden"));
    platform::setTitleButtons(*this, platform::TitleButton::Close);
    // The size is fixed, so the absolute twip geometries set below never need a resize handler.
    setFixedSize(twipsToPixels(4830), twipsToPixels(2715));

    const std::pair<QWidget *, const char *> namen[] = {
        {Label1, "Label1"},    {combo1, "combo1"}, {Label2, "Label2"},     {Text1, "Text1"},
        {Label3, "Label3"},    {Text2, "Text2"},   {Label4, "Label4"},     {Text3, "Text3"},
        {Label5, "Label5"},    {Text4, "Text4"},   {Command3, "Command3"}, {Command1, "Command1"},
        {Command2, "Command2"}};
    // Each widget gets its object name from the table.
    for (const auto &[widget, name] : namen)
        widget->setObjectName(QString::fromLatin1(name));

    // Scheme, server and port are never shown: the address is always a local file's.
    combo1->setReadOnly(true);
    for (QWidget *verborgen : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(combo1),
                               static_cast<QWidget *>(Label2), static_cast<QWidget *>(Text1),
                               static_cast<QWidget *>(Label3), static_cast<QWidget *>(Text2)})
        verborgen->hide();

    // Only the visible widgets get a geometry; twips converts a whole rectangle.
    Label4->setGeometry(twips(120, 120, 2775, 255));
    Text3->setGeometry(twips(120, 480, 2775, feldhoehe));
    Command3->setGeometry(twips(3360, 480, 495, feldhoehe));
    Label5->setGeometry(twips(120, 1080, 2775, 255));
    Text4->setGeometry(twips(120, 1560, 4575, feldhoehe));
    Command1->setGeometry(twips(2520, 2160, 1095, knopfhoehe));
    Command2->setGeometry(twips(3720, 2160, 1095, knopfhoehe));

    // Only OK answers Enter, and only once it is enabled.
    Command1->setDefault(true);
    Command1->setEnabled(false);
    Command2->setAutoDefault(false);
    Command3->setAutoDefault(false);

    // The hidden fields can change only through code, but any such change still recomposes the
    // address.
    for (QLineEdit *teil : {combo1, Text1, Text2})
        connect(teil, &QLineEdit::textChanged, this, &Urlquick::zusammensetzen);
    // When zusammensetzen changes Text4, Text4's own handler runs next and sets OK again from
    // Text4's text, so Text4 has the last word on the button.
    connect(Text3, &QLineEdit::textChanged, this, [this] {
        Command1->setEnabled(!Text3->text().isEmpty());
        zusammensetzen();
    });
    // Text4 can also be edited directly; a later path edit overwrites that text.
    connect(Text4, &QLineEdit::textChanged, this,
            [this] { Command1->setEnabled(!Text4->text().isEmpty()); });
    connect(Command3, &QPushButton::clicked, this, &Urlquick::dateiWaehlen);
    connect(Command1, &QPushButton::clicked, this, &Urlquick::ok);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    bildschirmMittig(*this);
    Text3->setFocus();
}

void Urlquick::urlladen() {
    // A stack object: exec blocks until OK or Cancel, and the dialog is destroyed on return.
    Urlquick dialog(fensterbuch().rahmen());
    dialog.exec();
}

void Urlquick::zusammensetzen() {
    Text4->setText(
        adresseZusammensetzen(combo1->text(), Text1->text(), Text2->text(), Text3->text()));
}

void Urlquick::dateiWaehlen() {
    try {
        platform::FileDialogRequest request;
        request.filter = htmlfilter;
        request.flags = dateidialogflags;
        request.defaultExtension = QStringLiteral("*.htm;*.html;*.ht3");
        // The last chosen name is offered again, so the dialog reopens on it.
        request.initialName = dateiname_;
        if (auto name = platform::dialogs().openFile(this, request))
            dateiname_ = *name;
    } catch (const platform::RuntimeError &) {
        // a failing dialog changes nothing
    }
    // This runs even after a cancelled or failed dialog, so Text3 then shows the last chosen name,
    // which is empty before any choice.
    Text3->setText(dateiname_);
}

void Urlquick::ok() {
    const QString url = Text4->text();
    // accept() hides the dialog before the viewer is shown; exec returns only after this handler
    // finishes.
    accept();
    Quickview1::urlLaden(url);
}

} // namespace tarsk
