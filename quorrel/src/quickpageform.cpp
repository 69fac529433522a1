/*
 * Builds the Quick Page dialog, which gathers a page's title, background picture, author, e-mail,
 * body text, keywords and short description, plus four colours, into a QuickWerte owned by the
 * caller. werte_ is a reference, so that struct must live as long as the dialog. A colour swatch
 * writes its value into the struct as soon as a colour is picked through the farbeHex callback.
 * The text fields are copied over only when OK is clicked. Each showing paints the swatches in
 * fixed colours and centres the dialog, while the text fields keep what was typed.
 */
#include "quickpageform.h"

#include "dokumenttext.h"
#include "farbfeld.h"
#include "programm.h"

#include "platform/text/lineends.h"
#include "platform/window/titlebuttons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quorrel {
namespace {

// The & letter in the text becomes a shortcut that moves the focus to the buddy field.
QLabel *beschriftung(const char *text, QWidget *buddy, QWidget *parent) {
    auto *l = new QLabel(QString::fromUtf8(text), parent);
    l->setBuddy(buddy);
    return l;
}

} // namespace

QuickPageForm::QuickPageForm(QuickWerte &werte, std::function<void(QString &)> farbeHex,
                             QWidget *parent)
    : QDialog(parent), werte_(werte), farbeHex_(std::move(farbeHex)) {
    setObjectName(QStringLiteral("QuickPageForm"));
    setWindowTitle(QStringLiteral("Quick Page"));
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    platform::setTitleButtons(*this, platform::TitleButton::Close);
    setFixedSize(440, 414);

    auto *kopf = new QLabel(
        QStringLiteral("Hier können Sie einige Grundeinstellung für Ihre WEB Site vornehmen:"),
        this);
    kopf->setAlignment(Qt::AlignHCenter);
    kopf->setWordWrap(true);
    // The label's own family is passed in, so only the pixel height and the text colour change.
    schriftUndFarbe(kopf, kopf->font().family(), 13, QPalette::WindowText, Qt::blue);
    QFont fett = kopf->font();
    fett.setBold(true);
    // The copied font already carries the 13-pixel size from schriftUndFarbe, so bolding it keeps
    // that height.
    kopf->setFont(fett);

    eTitel = eingabefeld("eTitel", this);
    eTitel->setText(QStringLiteral("My Homepage"));
    lbackcolor = new Farbfeld(QStringLiteral("lbackcolor"), this);
    lLinkcolor = new Farbfeld(QStringLiteral("lLinkcolor"), this);
    llinkklickcolor = new Farbfeld(QStringLiteral("llinkklickcolor"), this);
    lLinkvisit = new Farbfeld(QStringLiteral("lLinkvisit"), this);
    eBackground = eingabefeld("eBackground", this);
    eAutor = eingabefeld("eAutor", this);
    eEmail = eingabefeld("eEmail", this);
    mText = new QPlainTextEdit(this);
    mText->setObjectName(QStringLiteral("mText"));
    // Lines stay as typed, with no soft breaks, and both scroll bars are always shown.
    mText->setLineWrapMode(QPlainTextEdit::NoWrap);
    mText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next field instead of entering a tab character, so the dialog can be
    // tabbed through.
    mText->setTabChangesFocus(true);
    mText->setPlainText(QStringLiteral("Diese Seite wird betreut durch\n"));
    ekeywords = eingabefeld("ekeywords", this);
    eContents = eingabefeld("eContents", this);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    connect(BitBtn1, &QPushButton::clicked, this, &QuickPageForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    // Pairs each swatch with the field of werte_ it sets. Each lambda copies its pair, whose
    // pointers stay valid because the swatches are children of the dialog and werte_ outlives it.
    const struct {
        Farbfeld *feld;
        QString *wert;
    } felder[] = {{lbackcolor, &werte_.bgColor},
                  {lLinkcolor, &werte_.linkColor},
                  {llinkklickcolor, &werte_.aLinkColor},
                  {lLinkvisit, &werte_.vLinkColor}};
    for (const auto &f : felder)
        connect(f.feld, &Farbfeld::geklickt, this, [this, f] { farbeWaehlen(f.feld, *f.wert); });

    auto *r = new QGridLayout(this);
    r->setVerticalSpacing(3);
    r->addWidget(kopf, 0, 0, 1, 4);
    r->addWidget(beschriftung("&Titel:", eTitel, this), 1, 0);
    r->addWidget(eTitel, 1, 1, 1, 3);
    r->addWidget(beschriftung("Hintergrundfarbe:", lbackcolor, this), 2, 0);
    r->addWidget(lbackcolor, 2, 1);
    r->addWidget(beschriftung("Linkfarbe:", lLinkcolor, this), 2, 2);
    r->addWidget(lLinkcolor, 2, 3);
    r->addWidget(beschriftung("angeklickte Link:", llinkklickcolor, this), 3, 0);
    r->addWidget(llinkklickcolor, 3, 1);
    r->addWidget(beschriftung("besuchtes Link:", lLinkvisit, this), 3, 2);
    r->addWidget(lLinkvisit, 3, 3);
    r->addWidget(beschriftung("&Hintergrundbild:", eBackground, this), 4, 0);
    r->addWidget(eBackground, 4, 1, 1, 3);
    r->addWidget(beschriftung("A&utor:", eAutor, this), 5, 0);
    r->addWidget(eAutor, 5, 1, 1, 3);
    r->addWidget(beschriftung("Ihre E&mail Adresse:", eEmail, this), 6, 0);
    r->addWidget(eEmail, 6, 1, 1, 3);
    r->addWidget(beschriftung("Te&xt:", mText, this), 7, 0, Qt::AlignTop);
    r->addWidget(mText, 7, 1, 1, 3);
    auto *such = new QLabel(QStringLiteral("Angaben für Suchmaschinen:"), this);
    such->setFont(fett);
    r->addWidget(such, 8, 0, 1, 4);
    r->addWidget(beschriftung("Such&worte(durch Komma trennen):", ekeywords, this), 9, 0, 1, 2);
    r->addWidget(ekeywords, 9, 2, 1, 2);
    r->addWidget(beschriftung("&Inhalt (kurze Inhaltsbeschreibung):", eContents, this), 10, 0, 1,
                 2);
    r->addWidget(eContents, 10, 2, 1, 2);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(BitBtn1);
    knoepfe->addWidget(BitBtn2);
    knoepfe->addStretch();
    r->addLayout(knoepfe, 11, 0, 1, 4);
    // Only the text row takes extra height.
    r->setRowStretch(7, 1);
}

// The colours are fixed values and are not read back from werte_, so every showing paints the
// swatches white, blue, red and purple again.
void QuickPageForm::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    lbackcolor->setFarbe(QColor(0xFF, 0xFF, 0xFF));
    lLinkcolor->setFarbe(QColor(0x00, 0x00, 0xFF));
    llinkklickcolor->setFarbe(QColor(0xFF, 0x00, 0x00));
    lLinkvisit->setFarbe(QColor(0x80, 0x00, 0x80));
    zentrieren(this);
    BitBtn1->setFocus();
}

// When farbeHex_ leaves the text empty, no colour was chosen, and the value and the swatch both
// keep their previous state.
void QuickPageForm::farbeWaehlen(Farbfeld *feld, QString &wert) {
    QString text;
    farbeHex_(text);
    if (text.isEmpty())
        return;
    wert = text;
    feld->setFarbe(QColor(text));
}

void QuickPageForm::BitBtn1Click() {
    werte_.titel = eTitel->text();
    werte_.hintergrund = eBackground->text();
    werte_.autor = eAutor->text();
    werte_.email = eEmail->text();
    // toPlainText ends lines with LF alone, so the text goes through crlfEverywhere before it is
    // stored.
    werte_.text = platform::crlfEverywhere(mText->toPlainText());
    werte_.stichworte = ekeywords->text();
    werte_.inhalt = eContents->text();
    // Accepted only after all texts are copied, so the caller finds them filled once exec returns.
    // Cancel copies no text, but colours already picked stay in werte_.
    accept();
}

} // namespace quorrel
