/*
 * Shows one URL composer row as a modal dialog. Each edit of the scheme combo, server, port or
 * path composes a URL into the last field. The body row copies every composed URL into
 * bodyhintergrundgrafik, stores all its fields on OK and restores them at the next opening; the
 * base row stores only the URL on OK. OK also writes the URL into the opener's field, if that
 * field still exists, and accepts.
 */
#include "url/urleingabe.h"

#include "gemeinsam/fensterplatz.h"
#include "gemeinsam/hauptmodul.h"
#include "gemeinsam/qtext.h"
#include "gemeinsam/urlregel.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/window/titlebuttons.h"
#include "rahmen/feldlaenge.h"
#include "url/urlzeilen.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace tarsk {

urleingabe::urleingabe(const UrlZeile &zeile, QLineEdit *ziel, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      zeile_(zeile), ziel_(ziel) {
    setObjectName(qtext(zeile.name));
    setWindowTitle(qtext(zeile.caption));
    platform::setTitleButtons(*this, platform::TitleButton::Close);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    // The scheme is taken exactly as typed: no completion from the list.
    Combo1->setCompleter(nullptr);
    Combo1->addItems(urlSchemata(zeile));
    // No scheme is preselected: index -1 and an empty edit text leave the combo blank until a
    // scheme is typed or picked.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setFixedWidth(60);
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text4 = new QLineEdit(this);
    Text4->setObjectName(QStringLiteral("Text4"));
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("&Abbrechen"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAutoDefault(false);

    auto *raster = new QGridLayout(this);
    raster->addWidget(new QLabel(QStringLiteral("Typ"), this), 0, 0);
    raster->addWidget(new QLabel(QStringLiteral("Server"), this), 0, 1);
    raster->addWidget(new QLabel(QStringLiteral("Port"), this), 0, 2);
    raster->addWidget(Combo1, 1, 0);
    raster->addWidget(Text1, 1, 1);
    raster->addWidget(Text2, 1, 2);
    raster->addWidget(new QLabel(QStringLiteral("Verzeichnis/Dateiname"), this), 2, 0, 1, 3);
    raster->addWidget(Text3, 3, 0, 1, 3);
    raster->addWidget(new QLabel(QStringLiteral("URL"), this), 4, 0, 1, 3);
    raster->addWidget(Text4, 5, 0, 1, 3);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(Command1);
    knoepfe->addWidget(Command2);
    raster->addLayout(knoepfe, 6, 0, 1, 3);
    raster->setColumnMinimumWidth(1, 160);
    raster->setSizeConstraint(QLayout::SetFixedSize);

    // The URL field itself is not connected, so text typed there stays until the next edit of
    // another field composes over it.
    connect(Combo1, &QComboBox::editTextChanged, this, &urleingabe::zusammensetzen);
    for (QLineEdit *feld : {Text1, Text2, Text3})
        connect(feld, &QLineEdit::textChanged, this, &urleingabe::zusammensetzen);
    connect(Command1, &QPushButton::clicked, this, &urleingabe::ok);
    connect(Command2, &QPushButton::clicked, this, &urleingabe::reject);

    ohneLaengengrenze(*this);
    adjustSize();
    // Centres on the opener's screen; without an opener, nullptr is passed.
    bildschirmMittig(*this, parent ? parent->screen() : nullptr);

    if (zeile.extra == UrlExtra::body) {
        // Each restore is a change and composes, as typing would.
        const Hauptmodul &g = hm();
        Text2->setText(g.body1port);
        Text3->setText(g.body1pfad);
        Combo1->setEditText(g.body1typ);
        Text1->setText(g.body1server);
    }
}

bool urleingabe::zeigen(QWidget *opener, std::string_view name, QLineEdit *ziel) {
    const UrlZeile *zeile = urlZeile(name);
    // An unknown name throws before any window is built.
    if (!zeile)
        throw platform::RuntimeError(platform::err::InvalidCall);
    // exec blocks until OK, Abbrechen, Esc or the close box ends the dialog. zeile_ refers into
    // the static urlzeilen table, so the reference stays valid.
    urleingabe fenster(*zeile, ziel, opener);
    return fenster.exec() == QDialog::Accepted;
}

void urleingabe::zusammensetzen() {
    const QString url = urlZusammensetzen(Combo1->currentText(), Text1->text(), Text2->text(),
                                          Text3->text(), zeile_.weltweit);
    if (zeile_.extra == UrlExtra::body)
        hm().bodyhintergrundgrafik = url;
    Text4->setText(url);
}

void urleingabe::ok() {
    Hauptmodul &g = hm();
    if (zeile_.extra == UrlExtra::body) {
        // OK stores the URL again as the URL field shows it, including any text typed straight
        // into it, together with the four fields for the next opening.
        g.bodyhintergrundgrafik = Text4->text();
        g.body1port = Text2->text();
        g.body1pfad = Text3->text();
        g.body1typ = Combo1->currentText();
        g.body1server = Text1->text();
    } else if (zeile_.extra == UrlExtra::base) {
        g.baseurl = Text4->text();
    }
    // ziel_ is a QPointer, so a target field destroyed while the dialog was open is null here and
    // is skipped.
    if (ziel_)
        ziel_->setText(Text4->text());
    accept();
}

} // namespace tarsk
