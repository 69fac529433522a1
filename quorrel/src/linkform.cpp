/*
 * Builds the link dialog: an editable scheme box, a host field and an editable ending box in one
 * row, with a field for the link text below them. OK accepts and Abbrechen rejects the dialog, and
 * reading the fields is left to the caller. adresse joins the three parts exactly as they stand,
 * so an empty scheme or ending adds nothing.
 */
#include "linkform.h"

#include "programm.h"

#include "platform/window/titlebuttons.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorrel {
namespace {

// Returns an editable combo box whose line edit comes from eingabefeld, so a long paste is kept
// whole; it starts with no entry chosen and an empty edit text.
QComboBox *auswahl(const char *name, const QStringList &eintraege, QWidget *parent) {
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setEditable(true);
    box->setLineEdit(eingabefeld(name, box));
    // What is typed goes into the link: ".co" must not become ".com" from the list.
    box->setCompleter(nullptr);
    // Typed text is never added to the list, so the list stays the fixed set of choices passed in.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(eintraege);
    // Index -1 with an empty edit text leaves the box blank at start rather than showing an entry
    // of the list.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    return box;
}

} // namespace

LinkForm::LinkForm(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LinkForm"));
    setWindowTitle(QStringLiteral("Link zu..."));
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    platform::setTitleButtons(*this, platform::TitleButton::Close);
    setFixedSize(398, 174);

    Protokoll = auswahl(
        "Protokoll",
        {"", "file://", "http://", "ftp://", "telnet://", "gopher://", "news:", "mailto:"}, this);
    Host = eingabefeld("Host", this);
    Ext = auswahl("Ext", {"", ".de", ".com", ".edu", ".gov", ".mil", ".org", ".net"}, this);
    Text = eingabefeld("Text", this);

    bLink = new QPushButton(QStringLiteral("OK"), this);
    bLink->setObjectName(QStringLiteral("bLink"));
    bLink->setDefault(true);
    BitBtn1 = new QPushButton(QStringLiteral("Abbrechen"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    connect(bLink, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);

    auto *raster = new QGridLayout(this);
    raster->addWidget(new QLabel(QStringLiteral("Geben Sie die Link-Adresse ein:"), this), 0, 0, 1,
                      3);
    raster->addWidget(new QLabel(QStringLiteral("Protokoll:"), this), 1, 0);
    raster->addWidget(Protokoll, 2, 0);
    raster->addWidget(Host, 2, 1);
    raster->addWidget(Ext, 2, 2);
    raster->addWidget(new QLabel(QStringLiteral("Verweistext:"), this), 3, 0);
    raster->addWidget(Text, 3, 1, 1, 2);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(bLink);
    knoepfe->addWidget(BitBtn1);
    raster->addLayout(knoepfe, 4, 0, 1, 3);
    // Only column 1, the host field, takes the extra width.
    raster->setColumnStretch(1, 1);
}

QString LinkForm::adresse() const {
    return Protokoll->currentText() + Host->text() + Ext->currentText();
}

} // namespace quorrel
