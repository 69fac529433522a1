#include "hauptfenster/mdiform1.h"

#include "dokument/form2.h"
#include "dokument/fortschritt.h"
#include "gemeinsam/bilder.h"
#include "gemeinsam/fehlermeldung.h"
#include "gemeinsam/fensterbuch.h"
#include "gemeinsam/formnamen.h"
#include "gemeinsam/hauptmodul.h"
#include "gemeinsam/qtext.h"
#include "gemeinsam/werkzeugfenster.h"
#include "gemeinsam/werkzeugfensterfuehrung.h"
#include "hauptfenster/befehlsnamen.h"
#include "hauptfenster/statusleiste.h"
#include "hauptfenster/werkzeugleiste.h"
#include "infofenster/form6.h"
#include "paletten/palettenleiste.h"
#include "platform/controls/richedit.h"
#include "platform/forms/klickfeld.h"
#include "platform/forms/twips.h"
#include "platform/runtime/settings.h"
#include "platform/services/clock.h"
#include "platform/services/help.h"
#include "platform/services/services.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <set>

namespace tarsk {

namespace {
MDIForm1 *instanz = nullptr;

// The commands that need a document: shown and enabled only while one is open.
void dokumentbefehle(MDIForm1 &main, bool da) {
    for (std::string_view name : befehlsname::dokumentaktionen)
        main.action(qtext(name))->setVisible(da);
    for (std::string_view name : befehlsname::dokumentmenues)
        main.menu(qtext(name))->menuAction()->setVisible(da);
    main.leiste1->setVisible(da);
    main.leiste2->setVisible(da);
    for (const Werkzeugknopf &k : werkzeugknoepfe)
        if (k.brauchtDokument)
            main.knopf(qtext(k.name))->setEnabled(da);
}

// The loaded window of a tool-window table entry while its open flag is set, else none.
QWidget *offenesWerkzeugfenster(const MDIForm1 &main, std::size_t index) {
    if (!hm().offen[index])
        return nullptr;
    const auto &name = werkzeugfenster[index].form;
    return main.geladenesFenster(QString::fromLatin1(name.data(), qsizetype(name.size())));
}

void werkzeugfensterSichtbar(const MDIForm1 &main, bool sichtbar) {
    for (std::size_t i = 0; i < werkzeugfenster.size(); ++i)
        if (QWidget *w = offenesWerkzeugfenster(main, i))
            w->setVisible(sichtbar);
}
} // namespace

MDIForm1 *mdiForm1() {
    return instanz;
}

MDIForm1::MDIForm1(QWidget *parent) : QMainWindow(parent) {
    instanz = this;
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(apptitle);
    setWindowIcon(bilder::programmsymbol());

    auto *zentrum = new QWidget(this);
    auto *spalte = new QVBoxLayout(zentrum);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);

    leiste3 = new QWidget(zentrum);
    leiste3->setObjectName(QStringLiteral("leiste3"));
    spalte->addWidget(leiste3);

    leiste1 = new QWidget(zentrum);
    leiste1->setObjectName(QStringLiteral("leiste1"));
    leiste1->setFixedHeight(platform::twipsToPixels(390));
    leiste1->hide();
    spalte->addWidget(leiste1);

    auto *mitte = new QHBoxLayout;
    mitte->setContentsMargins(0, 0, 0, 0);
    mitte->setSpacing(0);
    leiste2 = new QWidget(zentrum);
    leiste2->setObjectName(QStringLiteral("leiste2"));
    leiste2->hide();
    mitte->addWidget(leiste2);
    area_ = new QMdiArea(zentrum);
    area_->setObjectName(QStringLiteral("mdiArea"));
    area_->setBackground(palette().brush(QPalette::Dark));
    mitte->addWidget(area_, 1);
    spalte->addLayout(mitte, 1);

    Picture14 = new QWidget(zentrum);
    Picture14->setObjectName(QStringLiteral("Picture14"));
    Picture14->setFixedHeight(platform::twipsToPixels(285));
    Label3 = new QLabel(Picture14);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4 = new Klickfeld(Picture14);
    Label4->setObjectName(QStringLiteral("Label4"));
    spalte->addWidget(Picture14);
    setCentralWidget(zentrum);

    // The scratch box and the progress box are never part of the layout.
    Text2 = new platform::RichEdit(leiste1);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->hide();
    Text2->setNeverShown();
    Pic = new Bildfeld(leiste3);
    Pic->setObjectName(QStringLiteral("Pic"));
    Pic->setGeometry(platform::twipsToPixels(6720), 4, platform::twipsToPixels(2400),
                     platform::twipsToPixels(255));
    Pic->hide();
    fensterbuch().rahmenSetzen({this, area_, Text2, Pic, [this] { return aktivesDokument(); },
                                [this] { return dokumentErzeugen(); }});
    connect(&fensterbuch(), &Fensterbuch::obenZeigen, this, &MDIForm1::ontop);
    connect(&fensterbuch(), &Fensterbuch::dokumentKommt, this, &MDIForm1::dokumentda);
    connect(&fensterbuch(), &Fensterbuch::dokumentZeigen, this, &MDIForm1::dokumentZeigen);
    viewerVerbinden();

    Label2 = new Klickfeld(leiste1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(platform::twipsToPixels(9360), 0, platform::twipsToPixels(255),
                        platform::twipsToPixels(135));
    connect(Label2, &Klickfeld::doubleClicked, this, &MDIForm1::widmungPruefen);

    // A window the user or the program activates is the active document from then on.
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
        if (sub)
            zeigen_.clear();
    });
    // Every tool window follows the main window, whether ontop made it a child or it was built
    // as one.
    Werkzeugfensterfuehrung::einrichten(this);
    menusBauen();
    werkzeugleisteBauen();
    quickhilfeBauen();
    werkzeugfensterEintragen();
    Timer2 = new QTimer(this);
    statusleisteEinrichten(*this);
    paletten = new Palettenleiste(leiste1, leiste2, this);
    connect(paletten, &Palettenleiste::selektorGeklickt, this, &MDIForm1::quickhilfeaus);
}

MDIForm1::~MDIForm1() {
    if (instanz == this)
        instanz = nullptr;
    fensterbuch().rahmenLoesen(this);
}

void MDIForm1::laden() {
    // Every global starts afresh: counters, body colours, remembered values, open flags.
    Hauptmodul &g = hm();
    g = Hauptmodul{};
    g.tagsfarbig = platform::settings::get(QStringLiteral("tarsk"), QStringLiteral("allgemein"),
                                           QStringLiteral("Color"), QStringLiteral("1"))
                       .toInt();
    keindokument();
    leiste2->setFixedWidth(platform::twipsToPixels(1185));
    paletten->selektorKlick(QStringLiteral("command13"));
    showMaximized();
    platform::clock().sleep(1000);
    if (QWidget *splash = geladenesFenster(qtext(formname::splash)))
        splash->close();
    quickhilfeEinrichten();
    // Every name the code refers to is looked up once; a missing one is reported, not fatal.
    for (const QString &name : unbekannteBefehlsnamen(*this))
        fehlermeldung(platform::RuntimeError(platform::err::InvalidCall, name));
}

void MDIForm1::keindokument() {
    dokumentbefehle(*this, false);
}

void MDIForm1::dokumentda() {
    dokumentbefehle(*this, true);
}

void MDIForm1::dokumentbefehleZeigen() {
    menu(qtext(befehlsname::bearbeiten))->menuAction()->setVisible(true);
    for (std::string_view name : befehlsname::schliessaktionen)
        action(qtext(name))->setVisible(true);
    for (const Werkzeugknopf &k : werkzeugknoepfe)
        knopf(qtext(k.name))->setVisible(true);
    knopf(qtext(befehlsname::hilfeknopf))->move(platform::twipsToPixels(6120), 0);
    leiste1->show();
    leiste2->show();
}

void MDIForm1::ontop(QWidget *zuladendeform) {
    if (!zuladendeform)
        return;
    // A window that holds the main window cannot become its child: it is only shown.
    bool kannKind = true;
    for (QWidget *w = this; w; w = w->parentWidget())
        if (w == zuladendeform)
            kannKind = false;
    const bool istKind =
        zuladendeform->parentWidget() == this && zuladendeform->windowType() == Qt::Tool;
    if (kannKind && !istKind) {
        // A tool window owned by the main window stays above it and is disabled with it.
        const QPoint ort = zuladendeform->pos();
        const Qt::WindowFlags art =
            (zuladendeform->windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool;
        zuladendeform->setParent(this, art);
        zuladendeform->move(ort);
    }
    // Shown again while open: brought to the front.
    if (zuladendeform->isVisible())
        zuladendeform->raise();
    zuladendeform->show();
    zuladendeform->activateWindow();
}

void MDIForm1::fensterGeladen(QWidget *fenster) {
    fensterbuch().fensterGeladen(fenster);
}

QWidget *MDIForm1::geladenesFenster(const QString &name) const {
    return fensterbuch().geladenesFenster(name);
}

void MDIForm1::werkzeugfensterEntladen() {
    // The flag is read afresh at each entry: closing one window may change another's.
    for (std::size_t i = 0; i < werkzeugfenster.size(); ++i) {
        if (QWidget *w = offenesWerkzeugfenster(*this, i))
            w->close();
        else
            hm().offen[i] = false;
    }
}

void MDIForm1::werkzeugfensterVerbergen() {
    werkzeugfensterSichtbar(*this, false);
}

void MDIForm1::werkzeugfensterWiederZeigen() {
    werkzeugfensterSichtbar(*this, true);
}

void MDIForm1::allesbeenden(const QString &formname) {
    if (beendenlaeuft_)
        return;
    beendenlaeuft_ = true;
    // A copy: closing a window may load or drop others.
    const std::vector<QPointer<QWidget>> fenster = fensterbuch().geladeneFenster();
    for (auto it = fenster.rbegin(); it != fenster.rend(); ++it) {
        QPointer<QWidget> w = *it;
        if (w && w->objectName() != formname)
            w->close();
    }
    // Windows whose close does not unload them still lose their flags.
    hm().offen.fill(false);
    beendet_ = true;
    // Outside the program's event loop (a window driven directly) there is nothing to end, and an
    // exit request would only end the next loop that starts.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void MDIForm1::closeEvent(QCloseEvent *event) {
    if (beendet_) {
        event->accept();
        return;
    }
    const auto offen = dokumente();
    // A save in answer to one question can leave another window of the same file changed that
    // was not changed at its turn: it is asked too.
    std::set<Form2 *> gefragt;
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (Form2 *dokument : offen) {
            if (!dokument->geandert || !gefragt.insert(dokument).second)
                continue;
            weiter = true;
            if (!dokument->darfSchliessen()) {
                event->ignore();
                return;
            }
        }
    }
    for (Form2 *dokument : offen)
        dokument->schliessenOhneFrage();
    platform::showHelp(this, QStringLiteral("tarsk.HLP"), 2, apptitle);
    allesbeenden(objectName());
    event->accept();
}

Form2 *MDIForm1::aktivesDokument() const {
    // A document shown while the main window is disabled is not activated (a disabled sub-window
    // refuses it): until the window is enabled again, the area reports no document or the one
    // before, though the new one is in front.
    if (zeigen_ && area_->subWindowList().contains(zeigen_.data()))
        return qobject_cast<Form2 *>(zeigen_->widget());
    QMdiSubWindow *sub = area_->currentSubWindow();
    if (!sub) {
        const QList<QMdiSubWindow *> verlauf =
            area_->subWindowList(QMdiArea::ActivationHistoryOrder);
        if (!verlauf.isEmpty())
            sub = verlauf.constLast();
    }
    return sub ? qobject_cast<Form2 *>(sub->widget()) : nullptr;
}

std::vector<Form2 *> MDIForm1::dokumente() const {
    std::vector<Form2 *> out;
    for (QMdiSubWindow *sub : area_->subWindowList())
        if (auto *dokument = qobject_cast<Form2 *>(sub->widget()))
            out.push_back(dokument);
    return out;
}

Form2 *MDIForm1::dokumentErzeugen() {
    auto *dokument = new Form2;
    connect(dokument, &Form2::mausBewegt, this, &MDIForm1::quickhilfeaus);
    connect(dokument, &Form2::frageKommt, this, &MDIForm1::dokumentbefehleZeigen);
    connect(dokument, &Form2::ausgezaehlt, this, [this] {
        if (hm().offenedokumente == 0)
            keindokument();
    });
    // With the last document gone, every open tool window goes too.
    connect(dokument, &Form2::geschlossen, this, [this] {
        if (hm().offenedokumente == 0)
            werkzeugfensterEntladen();
    });
    QMdiSubWindow *sub = area_->addSubWindow(dokument);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(bilder::programmsymbol());
    return dokument;
}

void MDIForm1::dokumentZeigen(Form2 *dokument) {
    auto *sub = qobject_cast<QMdiSubWindow *>(dokument->parentWidget());
    if (!sub)
        return;
    sub->showMaximized();
    area_->setActiveSubWindow(sub);
    if (isEnabled())
        zeigen_.clear();
    else
        zeigen_ = sub;
}

void MDIForm1::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && isEnabled() && zeigen_) {
        QPointer<QMdiSubWindow> sub = zeigen_;
        zeigen_.clear();
        if (area_->subWindowList().contains(sub.data()))
            area_->setActiveSubWindow(sub);
    }
}

void MDIForm1::widmungPruefen() {
    QWidget *schriften = leiste2->findChild<QWidget *>(QStringLiteral("Picture4"));
    if (hm().offenedokumente != 21 || !schriften || !schriften->isVisible())
        return;
    Form6 widmung(this);
    widmung.exec();
}

namespace {

template <class T> T *nachName(const std::map<QString, T *> &namen, const QString &name) {
    const auto it = namen.find(name);
    if (it == namen.end())
        throw platform::RuntimeError(platform::err::InvalidCall);
    return it->second;
}

} // namespace

QAction *MDIForm1::action(const QString &name) const {
    return nachName(actions_, name);
}
QMenu *MDIForm1::menu(const QString &name) const {
    return nachName(menus_, name);
}
QToolButton *MDIForm1::knopf(const QString &name) const {
    return nachName(knoepfe_, name);
}

} // namespace tarsk
