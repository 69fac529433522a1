/*
 * Builds and runs the main window: a menu bar from the menu table, two toolbars from their tables,
 * a status bar, and an area holding the document windows. Every menu item and toolbar button
 * reaches the same name-to-function table, befehle_, so a command behaves the same from either.
 * Offen shows the document-only commands and the side toolbar, and keinDokument hides them again.
 * Commands that need a document look it up when they run and do nothing without one.
 */
#include "frmedit.h"

#include "dialogbefehle.h"
#include "einfuegetexte.h"
#include "frmchild.h"
#include "knopfbilder.h"
#include "menubaum.h"
#include "textsuche.h"
#include "werkzeugleisten.h"

#include "platform/controls/plainedit.h"
#include "platform/mdi/windowmenu.h"
#include "platform/services/dialogs.h"
#include "platform/services/help.h"
#include "platform/services/services.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace kodrin {

namespace {

// Divides by 15, so twips(1140) is 76.
constexpr int twips(int value) {
    return value / 15;
}

const QString produkt = QStringLiteral("RERO-Dudiru 2.01d");

// The items that exist only while documents are open.
const char *const dokumentBefehle[] = {"mnu_Save", "mnu_SaveAs", "mnu_PrintDialog", "mnu_Edit",
                                       "mnu_Find", "mnu_extra",  "mnu_Format",      "mnu_element"};

} // namespace

frmEdit::frmEdit(QWidget *parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmEdit"));
    setWindowTitle(produkt);
    setWindowIcon(QIcon(programmBild(32)));
    // This gives position 76, 120 and size 446 by 321 pixels.
    setGeometry(twips(1140), twips(1800), twips(6690), twips(4815));
    // Kept with a trailing slash so a file name can be appended directly.
    ProgrammPfad = QCoreApplication::applicationDirPath();
    if (!ProgrammPfad.endsWith(u'/'))
        ProgrammPfad += u'/';

    mdiArea = new QMdiArea(this);
    setCentralWidget(mdiArea);
    connect(mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *fenster) {
        // Only windows holding a document count; fenster is null when no window is active.
        if (auto *dokument = fenster ? qobject_cast<frmChild *>(fenster->widget()) : nullptr)
            aktiviert(dokument);
    });

    // The order matters: commands connect to actions that menusBauen created, and keinDokument
    // hides a toolbar and disables actions that must already exist.
    menusBauen();
    befehleVerbinden();
    werkzeugleistenBauen();
    statusleisteBauen();
    keinDokument();
}

frmEdit::~frmEdit() = default;

// Reads the menu table in order. A menu must come before its items, since an item's parent is
// looked up among the menus built so far, and a separator needs a parent menu.
void frmEdit::menusBauen() {
    QList<QKeySequence> tasten;
    for (const Menueintrag &e : menubaum()) {
        const QString eltern = QString::fromUtf8(e.eltern);
        QMenu *oben = eltern.isEmpty() ? nullptr : menus_.value(eltern);
        if (e.art == Menueintrag::Trenner) {
            oben->addSeparator();
            continue;
        }
        const QString name = QString::fromUtf8(e.name);
        const QString caption = QString::fromUtf8(e.caption);
        QAction *action;
        if (e.art == Menueintrag::Menue) {
            QMenu *m = oben ? oben->addMenu(caption) : menuBar()->addMenu(caption);
            m->setObjectName(name);
            menus_.insert(name, m);
            action = m->menuAction();
        } else {
            action = oben ? oben->addAction(caption) : menuBar()->addAction(caption);
        }
        action->setObjectName(name);
        // Every shortcut in the table is collected and handed to the text control's
        // reserveShortcuts once all of them are known.
        if (*e.taste) {
            action->setShortcut(QKeySequence(QString::fromLatin1(e.taste)));
            tasten.append(action->shortcut());
        }
        if (e.haken) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        action->setEnabled(!e.startAus);
        actions_.insert(name, action);
    }
    // Made checkable, though left unchecked, so formatWaehlen can tick either item of the pair.
    action(QStringLiteral("mnu_noHtm"))->setCheckable(true);
    platform::PlainEdit::reserveShortcuts(tasten);
    // The window list under mnu_Datei shows only the sub windows of open documents, and activates
    // one through DokumentAktivieren, which skips closed documents.
    auto *liste = new platform::mdi::WindowMenu(menu(QStringLiteral("mnu_Datei")), mdiArea);
    liste->setWindows([this] {
        QList<QMdiSubWindow *> fenster;
        for (frmChild *dokument : dokumente())
            if (auto *w = qobject_cast<QMdiSubWindow *>(dokument->parentWidget()))
                fenster.append(w);
        return fenster;
    });
    liste->setActivate(
        [this](QMdiSubWindow *w) { DokumentAktivieren(qobject_cast<frmChild *>(w->widget())); });
}

void frmEdit::befehleVerbinden() {
    // Each name must match an action built from the menu table, since that action is looked up by
    // this name below.
    const std::pair<const char *, std::function<void()>> befehle[] = {
        {"mnu_Neu", [this] { mnu_Neu(); }},
        {"mnu_Load", [this] { mnu_Load(); }},
        {"mnu_Save", [this] { mnu_Save(); }},
        {"mnu_SaveAs", [this] { mnu_SaveAs(); }},
        {"mnu_doku", [this] { mnu_doku(); }},
        {"mnu_PrintDialog", [this] { mnu_PrintDialog(); }},
        {"mnu_PrinterConfig", [this] { mnu_PrinterConfig(); }},
        {"mnu_ende", [this] { mnu_ende(); }},
        {"mnu_hilfe", [this] { mnu_hilfe(); }},
        {"mnu_HTM", [this] { formatWaehlen(true); }},
        {"mnu_noHtm", [this] { formatWaehlen(false); }},
        {"mnu_Undo", [this] { mnu_Undo(); }},
        {"mnu_Cut", [this] { mnu_Cut(); }},
        {"mnu_Copy", [this] { mnu_Copy(); }},
        {"mnu_insert", [this] { mnu_insert(); }},
        {"mnu_delcopy", [this] { mnu_delcopy(); }},
        {"mnu_Mark", [this] { mnu_Mark(); }},
        {"mnu_Unmark", [this] { mnu_Unmark(); }},
        {"mnu_anker", dialogBefehl(editmodul::AnkerEinfuegen)},
        {"mnu_Link", dialogBefehl(editmodul::LinkEinfuegen)},
        {"mnu_email", dialogBefehl(editmodul::EmailEinfuegen)},
        {"mnu_grund", dialogBefehl(editmodul::GrundEinstellen)},
        {"mnu_Suchen", dialogBefehl(editmodul::TextSuchen)},
        {"mnu_Replace", dialogBefehl(editmodul::TextErsetzen)},
    };
    for (const auto &[name, befehl] : befehle)
        befehle_.insert(QString::fromUtf8(name), befehl);
    // Each insertion entry adds a command under its own menu name.
    for (const Einfuegung &e : einfuegungen())
        befehle_.insert(e.menu, [this, &e] { einfuegen(e); });
    // Connects each command to the action of the same name; toolbarKlick reads the same map.
    for (auto it = befehle_.cbegin(); it != befehle_.cend(); ++it) {
        const auto befehl = it.value();
        connect(actions_.value(it.key()), &QAction::triggered, this, [befehl] { befehl(); });
    }
}

std::function<void()> frmEdit::dialogBefehl(void (*befehl)(frmEdit &, frmChild &)) {
    // The active document is looked up when the command runs, not when the command is made, and
    // nothing happens without one.
    return [this, befehl] {
        if (frmChild *dokument = aktivesDokument())
            befehl(*this, *dokument);
    };
}

void frmEdit::werkzeugleistenBauen() {
    const std::pair<QToolBar **, const std::vector<Knopf> *> leisten[] = {
        {&Toolbar1, &toolbar1Knoepfe()}, {&Toolbar2, &toolbar2Knoepfe()}};
    // Toolbar 1 goes at the top and toolbar 2 on the left. Each button is numbered from 1 with
    // separators counted, matching its place in the table, and a click passes the bar and that
    // number to toolbarKlick.
    for (int leiste = 0; leiste < 2; ++leiste) {
        auto *bar = new QToolBar(this);
        *leisten[leiste].first = bar;
        bar->setObjectName(leiste == 0 ? QStringLiteral("Toolbar1") : QStringLiteral("Toolbar2"));
        bar->setMovable(false);
        bar->setIconSize(QSize(16, 16));
        addToolBar(leiste == 0 ? Qt::TopToolBarArea : Qt::LeftToolBarArea, bar);
        int index = 0;
        for (const Knopf &k : *leisten[leiste].second) {
            ++index;
            auto *a = new QAction(this);
            if (!k.tip) {
                a->setSeparator(true);
            } else {
                a->setIcon(knopfBild(QString::fromUtf8(k.menu)));
                a->setToolTip(QString::fromUtf8(k.tip));
                connect(a, &QAction::triggered, this,
                        [this, leiste, index] { toolbarKlick(leiste + 1, index); });
            }
            // Separators are kept too, so knoepfe_ keeps the table's numbering.
            knoepfe_[leiste].append(a);
        }
    }
    Toolbar1->addActions(knoepfe_[0]);
    // The side bar gets one widget holding a grid of its buttons, not the actions themselves.
    Toolbar2->addWidget(zweiSpalten(knoepfe_[1]));
    // The toolbars are fixed parts of the window, not something the user hides.
    Toolbar1->toggleViewAction()->setEnabled(false);
    Toolbar2->toggleViewAction()->setEnabled(false);
    // The window has no context menu, so a right click on a bar offers no list of bars.
    setContextMenuPolicy(Qt::NoContextMenu);
}

QWidget *frmEdit::zweiSpalten(const QList<QAction *> &knoepfe) {
    // The side bar is two buttons wide, as it was laid out; a separator starts a new group.
    auto *feld = new QWidget;
    auto *raster = new QGridLayout(feld);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->setSpacing(1);
    int zeile = 0, spalte = 0;
    // Example with buttons A, B, C, a separator, D: A and B fill row 0, and C sits at row 1,
    // column 0. The separator moves on to row 2 and spans both columns, and D starts row 3 at
    // column 0.
    for (QAction *a : knoepfe) {
        if (a->isSeparator()) {
            if (spalte)
                ++zeile;
            auto *linie = new QFrame(feld);
            linie->setFrameShape(QFrame::HLine);
            linie->setFrameShadow(QFrame::Sunken);
            raster->addWidget(linie, zeile++, 0, 1, 2);
            spalte = 0;
            continue;
        }
        auto *knopf = new QToolButton(feld);
        knopf->setDefaultAction(a);
        knopf->setAutoRaise(true);
        knopf->setIconSize(QSize(16, 16));
        raster->addWidget(knopf, zeile, spalte);
        spalte = 1 - spalte;
        if (!spalte)
            ++zeile;
    }
    // Stretch below the last row pushes the buttons to the top.
    raster->setRowStretch(zeile + 1, 1);
    return feld;
}

void frmEdit::statusleisteBauen() {
    statusBild_ = new QLabel(this);
    statusBild_->setPixmap(programmBild(16));
    statusBild_->setAlignment(Qt::AlignCenter);
    statusBild_->setMinimumWidth(twips(847));
    statusText_ = new QLabel(produkt + QStringLiteral("  © 1997 RERO-Software"), this);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(statusBild_);
    statusBar()->addWidget(statusText_);
    statusBar()->setSizeGripEnabled(false);
}

QAction *frmEdit::action(const QString &name) const {
    return actions_.value(name);
}

QMenu *frmEdit::menu(const QString &name) const {
    return menus_.value(name);
}

QAction *frmEdit::knopf(int leiste, int index) const {
    // Bars and buttons count from 1; anything outside the range gives nullptr.
    if (leiste < 1 || leiste > 2 || index < 1 || index > knoepfe_[leiste - 1].size())
        return nullptr;
    return knoepfe_[leiste - 1].at(index - 1);
}

void frmEdit::toolbarKlick(int leiste, int index) {
    // The document whose text last took focus is made active again first, so the command works on
    // it; a null or closed document is ignored here.
    DokumentAktivieren(AktuellesDokument);
    const auto &tabelle = leiste == 1 ? toolbar1Knoepfe() : toolbar2Knoepfe();
    // Separators and numbers outside the table run nothing.
    if (index < 1 || index > int(tabelle.size()) || !tabelle[index - 1].menu)
        return;
    const auto befehl = befehle_.value(QString::fromUtf8(tabelle[index - 1].menu));
    // A name missing from befehle_ gives an empty function, which is not called.
    if (befehl)
        befehl();
}

void frmEdit::starten() {
    show();
    // Lets the window draw before the modal greeting blocks.
    QCoreApplication::processEvents();
    informationZeigen();
}

void frmEdit::informationZeigen() {
    // Lines after the first are indented by 25 spaces, and lines are broken with CR LF.
    const QString einzug(25, u' ');
    const QString text = QStringLiteral("RERO-Dudiru Version 1.0d\r\n") + einzug +
                         QStringLiteral("HTML-Format\r\n\r\n") + einzug +
                         QStringLiteral("für Windows95(32-bit)\r\n\r\n") +
                         QStringLiteral("1997 RERO-Software, Freeware");
    platform::dialogs().messageBox(this, text, platform::mb::OkOnly | platform::mb::Information,
                                   QStringLiteral("Über...."));
}

void frmEdit::Offen() {
    Toolbar2->setVisible(true);
    // Enables the commands listed in dokumentBefehle and shows the side bar; keinDokument undoes
    // both.
    for (const char *name : dokumentBefehle)
        action(QString::fromUtf8(name))->setEnabled(true);
}

void frmEdit::keinDokument() {
    Toolbar2->setVisible(false);
    for (const char *name : dokumentBefehle)
        action(QString::fromUtf8(name))->setEnabled(false);
}

QList<frmChild *> frmEdit::dokumente() const {
    QList<frmChild *> offene;
    // Skips documents already deleted, whose pointer is null, and those already closed.
    for (const QPointer<frmChild> &d : Dokumente)
        if (d && d->offen)
            offene.append(d);
    return offene;
}

frmChild *frmEdit::aktivesDokument() const {
    QMdiSubWindow *fenster = mdiArea->currentSubWindow();
    auto *dokument = fenster ? qobject_cast<frmChild *>(fenster->widget()) : nullptr;
    // Null when no sub window is current, when it holds no document, or when the document has
    // closed.
    return dokument && dokument->offen ? dokument : nullptr;
}

void frmEdit::DokumentAktivieren(frmChild *dokument) {
    if (!dokument || !dokument->offen)
        return;
    if (auto *fenster = qobject_cast<QMdiSubWindow *>(dokument->parentWidget()))
        mdiArea->setActiveSubWindow(fenster);
    dokument->setFocus();
}

void frmEdit::aktiviert(frmChild *dokument) {
    // The window title is taken as the file name, and Undo is enabled exactly when the document
    // has changed.
    dokument->DateiName = dokument->windowTitle();
    undoErlauben(dokument->Changed);
}

void frmEdit::textFokus(frmChild *dokument) {
    // Remembered so that toolbarKlick can return to this document.
    AktuellesDokument = dokument;
}

void frmEdit::undoErlauben(bool an) {
    action(QStringLiteral("mnu_Undo"))->setEnabled(an);
}

void frmEdit::bearbeitenMenueZeigen(const QPoint &global) {
    menu(QStringLiteral("mnu_Edit"))->popup(global);
}

void frmEdit::mnu_ende() {
    const int antwort = platform::dialogs().messageBox(
        this, QStringLiteral("Wollen Sie den RERO-Dudiru wirklich beenden?"),
        platform::mb::Question | platform::mb::YesNo, QStringLiteral("Programm beenden"));
    // Only Yes closes, and closeEvent may still refuse.
    if (antwort == platform::mb::Yes)
        close();
}

void frmEdit::closeEvent(QCloseEvent *event) {
    // Closes the documents one by one, and each window's close may ask about saving. The first
    // document that stays open stops the loop: documents before it stay closed, and those after it
    // are not asked.
    for (frmChild *dokument : dokumente()) {
        auto *fenster = qobject_cast<QMdiSubWindow *>(dokument->parentWidget());
        if (fenster)
            fenster->close();
        if (dokument->offen) {
            // A document that could not be saved keeps the program running.
            event->ignore();
            return;
        }
    }
    event->accept();
}

void frmEdit::mnu_hilfe() {
    platform::showHelp(this, QStringLiteral("HTML.HLP"), 3, produkt);
}

void frmEdit::formatWaehlen(bool htm) {
    // Ticks exactly one item of the pair: mnu_HTM for true, mnu_noHtm for false.
    action(QStringLiteral("mnu_HTM"))->setChecked(htm);
    action(QStringLiteral("mnu_noHtm"))->setChecked(!htm);
}

} // namespace kodrin
