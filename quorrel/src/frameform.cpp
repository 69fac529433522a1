/*
 * The main window: three Knopftafel panels, an MDI area of EditForm windows and a status bar.
 * Every speed button and every document's befehlGewaehlt signal end in ausfuehren, which acts on
 * the active document. dokumente_ lists the windows the frame counts as documents; a sub-window's
 * widget is treated as a document only while it is in that list, and dokumentGeschlossen takes it
 * out. On each activation the menu bar swaps in the current document's menus, or the frame's own
 * Datei menu, with Fenster and Hilfe always last. The browser path is read from the settings file
 * on construction and written back only when closing goes ahead.
 */
#include "frameform.h"

#include "aboutbox.h"
#include "bilder.h"
#include "dokumenttext.h"
#include "editform.h"
#include "execfile.h"
#include "farbtabelle.h"
#include "knopftafel.h"
#include "linkform.h"
#include "programm.h"
#include "quickpageform.h"
#include "schnipseleinfuegen.h"

#include "platform/controls/memo.h"
#include "platform/mdi/arrange.h"
#include "platform/mdi/windowmenu.h"
#include "platform/runtime/profile.h"
#include "platform/services/dialogs.h"
#include "platform/services/help.h"
#include "platform/services/printing.h"
#include "platform/services/services.h"
#include "platform/text/cp1252.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quorrel {
namespace {

constexpr int helpFinder = 11;

// Pairs of description and pattern joined by "|", in the form the platform open dialog takes.
const QString oeffnenFilter() {
    return QStringLiteral("HTML Dokument|*.htm|Textdateien (*.txt)|*.txt|Alle Dateien|*.*");
}

const QString grafikFrage() {
    return QStringLiteral("Geben Sie den Namen der Grafik ein.");
}
const QString grafikTitel() {
    return QStringLiteral("Grafik einbinden");
}

} // namespace

FrameForm::FrameForm(QWidget *parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FrameForm"));
    setWindowTitle(QStringLiteral("Fenwyl ZerEvidodov"));
    setWindowIcon(bilder::programmsymbol());

    // One callback serves all three panels: a button's click hands its Befehl row to ausfuehren.
    auto ausloesen = [this](const Befehl &b) { ausfuehren(b); };
    // Knopftafel fixes its height to the given value; it lays out two rows of buttons on Panel1
    // and Panel2 and one row on Panel3.
    Panel2 = new Knopftafel(Tafel::Panel2, 61, ausloesen);
    Panel1 = new Knopftafel(Tafel::Panel1, 65, ausloesen);
    Panel3 = new Knopftafel(Tafel::Panel3, 45, ausloesen);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel3->setObjectName(QStringLiteral("Panel3"));
    mdiArea_ = new QMdiArea;
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto *mitte = new QWidget(this);
    auto *spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    // From top to bottom: Panel2, Panel1, the MDI area, which alone takes the extra height
    // (stretch 1), and Panel3.
    spalte->addWidget(Panel2);
    spalte->addWidget(Panel1);
    spalte->addWidget(mdiArea_, 1);
    spalte->addWidget(Panel3);
    setCentralWidget(mitte);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFixedHeight(28);
    QFont fett = StatusBar->font();
    fett.setBold(true);
    fett.setPointSize(10);
    StatusBar->setFont(fett);
    StatusBar->setSizeGripEnabled(false);
    setStatusBar(StatusBar);

    Executer = new TExecFile(this);
    // Built before the activation signal is connected; menuesBauen ends by showing the frame's own
    // Datei menu, so the bar is filled from the start.
    menuesBauen();
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &FrameForm::fensterAktiviert);

    BrowserPath = platform::profile::readString(einstellungsdatei(), QStringLiteral("Optionen"),
                                                QStringLiteral("BRS"));
    // No document exists yet, so this disables every speed button except bOpen.
    ButtonCheck();
}

// The client area announces its windows' going while the frame is half taken down.
FrameForm::~FrameForm() {
    // Without this, subWindowActivated would call fensterAktiviert, which reaches the buttons and
    // the menu bar of a frame that is being destroyed.
    disconnect(mdiArea_, nullptr, this, nullptr);
}

// Called once for the frame's own Neu submenu and once for each document's Neu1, so every menu has
// its own three items.
void FrameForm::neuEintraegeAnfuegen(QMenu *neu) {
    neu->addAction(QStringLiteral("&HTML Dokument"), this, &FrameForm::HTMLDokument1Click);
    neu->addAction(QStringLiteral("&Frame Indexdatei"), this, &FrameForm::FrameIndexdatei1Click);
    neu->addAction(QStringLiteral("&Quick Page"), this, &FrameForm::QuickPage1Click);
}

void FrameForm::menuesBauen() {
    Datei = new QMenu(QStringLiteral("&Datei"), this);
    neuEintraegeAnfuegen(Datei->addMenu(QStringLiteral("&Neu")));
    Datei->addAction(QStringLiteral("&Öffnen..."), this, &FrameForm::Open1Click);
    // Disabled here because this Datei menu is shown only while no document is open, and testing
    // needs an active document.
    Datei->addAction(QStringLiteral("Testen..."), this, &FrameForm::SpeedButton37Click)
        ->setEnabled(false);
    Datei->addSeparator();
    Datei->addAction(QStringLiteral("Browser einstellen"), this,
                     &FrameForm::Browsereinstellen1Click);
    // close leads to closeEvent, which asks every document first.
    Datei->addAction(QStringLiteral("Be&enden"), this, &QWidget::close);

    Fenster = new QMenu(QStringLiteral("&Fenster"), this);
    Fenster->addAction(QStringLiteral("&Tile"), this,
                       [this] { platform::mdi::tileHorizontally(*mdiArea_); });
    Fenster->addAction(QStringLiteral("&Cascade"), mdiArea_, &QMdiArea::cascadeSubWindows);
    Fenster->addAction(QStringLiteral("&Arrange icons"), this,
                       [this] { platform::mdi::arrangeIcons(*mdiArea_); });
    new platform::mdi::WindowMenu(Fenster, mdiArea_);

    Hilfe = new QMenu(QStringLiteral("&?"), this);
    Hilfe->addAction(QStringLiteral("&über"), this, [this] {
        // With no aboutBox set, the item does nothing.
        if (aboutBox)
            aboutBox->exec();
    });
    Hilfe->addAction(QStringLiteral("&Hilfe"), this, [this] {
        platform::showHelp(this, hilfedatei(), helpFinder, anwendungstitel());
    });
    menuesZeigen(nullptr);
}

// The bar is rebuilt from scratch on every call. With a document it shows that document's ten
// menus, then Fenster and Hilfe; without one it shows Datei, Fenster and Hilfe.
void FrameForm::menuesZeigen(EditForm *dokument) {
    menuBar()->clear();
    if (dokument) {
        for (QMenu *m : dokument->menues())
            menuBar()->addMenu(m);
    } else {
        menuBar()->addMenu(Datei);
    }
    menuBar()->addMenu(Fenster);
    menuBar()->addMenu(Hilfe);
}

// Sub-windows are walked in creation order and kept only when their widget is a listed EditForm. A
// window already reported closed, but not yet gone from the area, is skipped.
std::vector<EditForm *> FrameForm::dokumente() const {
    std::vector<EditForm *> liste;
    for (QMdiSubWindow *w : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
        auto *dokument = qobject_cast<EditForm *>(w->widget());
        if (dokument &&
            std::find(dokumente_.begin(), dokumente_.end(), dokument) != dokumente_.end())
            liste.push_back(dokument);
    }
    return liste;
}

EditForm *FrameForm::aktivesDokument() const {
    QMdiSubWindow *w = mdiArea_->currentSubWindow();
    if (!w)
        return nullptr;
    auto *dokument = qobject_cast<EditForm *>(w->widget());
    // The same check as in dokumente: a current sub-window that is not a listed document yields
    // nullptr.
    return std::find(dokumente_.begin(), dokumente_.end(), dokument) != dokumente_.end() ? dokument
                                                                                         : nullptr;
}

EditForm *FrameForm::neuesDokument() {
    auto *dokument = new EditForm;
    neuEintraegeAnfuegen(dokument->Neu1);
    connect(dokument, &EditForm::oeffnenGewaehlt, this, &FrameForm::Open1Click);
    connect(dokument, &EditForm::testenGewaehlt, this, &FrameForm::SpeedButton37Click);
    connect(dokument, &EditForm::browserEinstellenGewaehlt, this,
            &FrameForm::Browsereinstellen1Click);
    connect(dokument, &EditForm::beendenGewaehlt, this, &QWidget::close);
    connect(dokument, &EditForm::befehlGewaehlt, this, &FrameForm::ausfuehren);
    connect(dokument, &EditForm::druckenGewaehlt, this, &FrameForm::TextDrucken);
    connect(dokument, &EditForm::geschlossen, this, &FrameForm::dokumentGeschlossen);
    connect(dokument, &EditForm::gespeichert, this, &FrameForm::dateiGeschrieben);
    // Listed before the sub-window is added and activated: activation runs fensterAktiviert, which
    // ignores any widget not in dokumente_.
    dokumente_.emplace_back(dokument);
    QMdiSubWindow *fenster = mdiArea_->addSubWindow(dokument);
    fenster->resize(435, 341);
    fenster->show();
    mdiArea_->setActiveSubWindow(fenster);
    // Called directly as well, so the buttons and menus switch whether or not the area reported
    // the activation.
    fensterAktiviert(fenster);
    // The editor gets the keyboard focus, so typing can start at once.
    dokument->Editor->setFocus();
    return dokument;
}

// A listed document enables the buttons and shows its menus. A non-document sub-window, while
// documents remain, changes nothing.
void FrameForm::fensterAktiviert(QMdiSubWindow *fenster) {
    EditForm *dokument = fenster ? qobject_cast<EditForm *>(fenster->widget()) : nullptr;
    if (dokument && std::find(dokumente_.begin(), dokumente_.end(), dokument) != dokumente_.end()) {
        ButtonOn();
        menuesZeigen(dokument);
        return;
    }
    // No current window while a dialog or another program is in front: nothing changes.
    if (dokumente().empty()) {
        ButtonOFF();
        menuesZeigen(nullptr);
    }
}

void FrameForm::dokumentGeschlossen(EditForm *dokument) {
    // Also drops entries whose QPointer has gone null because their window was already destroyed.
    std::erase_if(dokumente_,
                  [dokument](const QPointer<EditForm> &d) { return d.isNull() || d == dokument; });
    // Once the last document is gone, the frame falls back to its no-document state: only bOpen is
    // enabled and the Datei menu is shown.
    if (dokumente_.empty()) {
        ButtonOFF();
        menuesZeigen(nullptr);
    }
}

// The same file may be open in several windows. A window whose file another one has just
// replaced with other bytes than its own text would give counts as changed, so that it does not
// close without asking.
void FrameForm::dateiGeschrieben(EditForm *dokument) {
    // canonicalFilePath is empty when the file does not exist. Then only an identical FileName
    // counts as the same file; otherwise two spellings of one path also match.
    const QString datei = QFileInfo(dokument->FileName).canonicalFilePath();
    // Encoded at most once, and only when another window of the same file turns up.
    std::optional<QByteArray> geschrieben;
    for (EditForm *anderes : dokumente()) {
        // Skipped: the writer itself, untitled windows, and windows whose name neither equals the
        // writer's nor resolves to the same canonical path.
        if (anderes == dokument || anderes->FileName == untitled() ||
            (anderes->FileName != dokument->FileName &&
             (datei.isEmpty() || QFileInfo(anderes->FileName).canonicalFilePath() != datei)))
            continue;
        if (!geschrieben)
            geschrieben = platform::cp1252::encode(dokument->Editor->text());
        // Compared as the encoded bytes that would go to the file, not as QString text.
        if (platform::cp1252::encode(anderes->Editor->text()) != *geschrieben)
            anderes->Editor->setModified(true);
    }
}

void FrameForm::ButtonCheck() {
    if (dokumente().empty())
        ButtonOFF();
    else
        ButtonOn();
}

// Panel1's buttons first, then Panel2's, then Panel3's; labels are not included.
std::vector<QToolButton *> FrameForm::speedButtons() const {
    std::vector<QToolButton *> alle;
    for (Knopftafel *tafel : {Panel1, Panel2, Panel3})
        alle.insert(alle.end(), tafel->knoepfe().begin(), tafel->knoepfe().end());
    return alle;
}

// A linear search by object name; nullptr when no button has that name.
QToolButton *FrameForm::knopf(const QString &name) const {
    for (QToolButton *k : speedButtons())
        if (k->objectName() == name)
            return k;
    return nullptr;
}

void FrameForm::ButtonOn() {
    for (QToolButton *k : speedButtons())
        k->setEnabled(true);
}

void FrameForm::ButtonOFF() {
    for (QToolButton *k : speedButtons())
        k->setEnabled(false);
    // bOpen stays usable so that a file can be opened with no document present.
    knopf(QStringLiteral("bOpen"))->setEnabled(true);
}

void FrameForm::ShowHint(const QString &hint) {
    StatusBar->showMessage(hint);
}

// Status tips, sent while the pointer is over a button with a hint, go to ShowHint; the event is
// taken here and not passed on to QMainWindow.
bool FrameForm::event(QEvent *event) {
    if (event->type() == QEvent::StatusTip) {
        ShowHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

// The dialog starts on the name chosen last; a cancelled dialog leaves that name as it was.
std::optional<QString> FrameForm::oeffnenDialog(const QString &filter, const QString &endung) {
    platform::FileDialogRequest anfrage;
    anfrage.filter = filter;
    anfrage.defaultExtension = endung;
    anfrage.initialName = letzterName_;
    anfrage.flags = platform::ofn::HideReadOnly;
    auto pfad = platform::dialogs().openFile(this, anfrage);
    if (pfad)
        letzterName_ = *pfad;
    return pfad;
}

void FrameForm::Open1Click() {
    // The window is created before loading, so a failed load has to close it again.
    if (auto pfad = oeffnenDialog(oeffnenFilter(), QStringLiteral("htm"))) {
        EditForm *dokument = neuesDokument();
        // A window that could not take the file does not stay.
        if (!dokument->LoadEditorFile(*pfad))
            dokument->ohneFrageSchliessen();
    }
    // Runs even when the dialog was cancelled or the load failed, so the buttons match the
    // documents that remain.
    ButtonCheck();
}

void FrameForm::vorlageOeffnen(const QStringList &zeilen) {
    EditForm *dokument = neuesDokument();
    // The caret moves to the end of the new, empty editor, so the template is inserted there.
    dokument->Editor->setSelStart(dokument->Editor->textLength());
    schnipselEinfuegen(*dokument->Editor, angefuegt(zeilen));
    ButtonCheck();
}

void FrameForm::HTMLDokument1Click() {
    vorlageOeffnen(htmlDokumentVorlage());
}

void FrameForm::FrameIndexdatei1Click() {
    vorlageOeffnen(frameIndexVorlage());
}

void FrameForm::QuickPage1Click() {
    // These four colours are reset before every showing of the dialog; the other QuickWerte fields
    // keep their values.
    Quick.bgColor = QStringLiteral("#FFFFFF");
    Quick.linkColor = QStringLiteral("#0000FF");
    Quick.vLinkColor = QStringLiteral("#800080");
    Quick.aLinkColor = QStringLiteral("#FF0000");
    // Nothing opens when there is no Quick Page dialog or it was not accepted.
    if (!quickPageForm || quickPageForm->exec() != QDialog::Accepted)
        return;
    vorlageOeffnen(quickPageZeilen(Quick));
}

// The confirmed colour is remembered even when farbText finds no name for it, so the next dialog
// opens on that colour.
void FrameForm::FarbeHex(QString &text) {
    platform::ColorDialogRequest anfrage;
    anfrage.initial = farbe_;
    const auto farbe = platform::dialogs().chooseColor(this, anfrage);
    if (!farbe)
        return;
    farbe_ = *farbe;
    if (const auto gefunden = farbText(*farbe))
        text = *gefunden;
}

void FrameForm::grafikEinfuegen(EditForm &dokument) {
    const QString name =
        platform::dialogs().inputText(this, grafikFrage(), grafikTitel(), QString());
    // An empty answer inserts nothing.
    if (!name.isEmpty())
        schnipselEinfuegen(*dokument.Editor, "<IMG SRC=\"" + name + "\" alt=\"\">");
}

// Without a graphic, an address "a.htm" and text "Start" give <a href="a.htm">Start</a>. With one,
// an image tag takes the place of the text, and the name is asked for with "*.gif,*.jpg" as the
// preset answer.
void FrameForm::linkEinfuegen(EditForm &dokument, bool mitGrafik) {
    if (!linkForm || linkForm->exec() != QDialog::Accepted)
        return;
    const QString anfang = "<a href=\"" + linkForm->adresse() + "\">";
    if (!mitGrafik) {
        schnipselEinfuegen(*dokument.Editor, anfang + linkForm->Text->text() + "</a>");
        return;
    }
    const QString name = platform::dialogs().inputText(this, grafikFrage(), grafikTitel(),
                                                       QStringLiteral("*.gif,*.jpg"));
    schnipselEinfuegen(*dokument.Editor, anfang + "<img src=\"" + name + "\"></a>");
}

// Cancelling keeps the previous BrowserPath. The chosen path also becomes letzterName_, which the
// next open dialog starts on.
void FrameForm::Browsereinstellen1Click() {
    // The open dialog, borrowed: the next open shows its own filter and extension again.
    if (auto pfad =
            oeffnenDialog(QStringLiteral("Browser|*.exe|Alle Dateien|*"), QStringLiteral("exe")))
        BrowserPath = *pfad;
}

// The browser gets the file on disk: edits not saved yet are not in it.
void FrameForm::SpeedButton37Click() {
    // With no browser set, the user is told, then asked to choose one; the test itself does not
    // run, so the button has to be pressed again.
    if (BrowserPath.isEmpty()) {
        platform::dialogs().messageBox(
            this, QStringLiteral("Sie müssen zuerst den Browser auswählen"),
            platform::mb::OkOnly | platform::mb::Exclamation, QStringLiteral("Browser wählen..."));
        Browsereinstellen1Click();
        return;
    }
    EditForm *dokument = aktivesDokument();
    if (!dokument)
        return;
    // An untitled document has no file to show: Save as is offered, and the test again needs
    // another press.
    if (dokument->FileName == untitled()) {
        platform::dialogs().messageBox(
            this, QStringLiteral("Sie müssen Ihre Datei zuerst abspeichern."),
            platform::mb::OkOnly | platform::mb::Information, QStringLiteral("Information"));
        dokument->Saveas1Click();
        return;
    }
    // The browser is launched with the document's file name as its single argument.
    Executer->CommandLine = BrowserPath;
    Executer->Parameters = QStringList{dokument->FileName};
    Executer->Execute();
}

// All lines go into one print job; a failed job reports an error here.
void FrameForm::TextDrucken(const QStringList &lines) {
    platform::Printing &drucker = platform::printing();
    const bool gedruckt = drucker.runJob([&] {
        for (const QString &line : lines)
            drucker.printWrapped(line, 17);
    });
    if (!gedruckt)
        platform::dialogs().messageBox(this, QStringLiteral("Fehler beim Drucken."),
                                       platform::mb::OkOnly | platform::mb::Critical,
                                       QStringLiteral("Fehler"));
}

void FrameForm::ausfuehren(const Befehl &befehl) {
    // Opening is handled before the document check, since it must work while no document is open.
    if (befehl.art == Art::Oeffnen) {
        Open1Click();
        return;
    }
    EditForm *dokument = aktivesDokument();
    // Every other command acts on the active document and is dropped when there is none.
    if (!dokument)
        return;
    switch (befehl.art) {
    case Art::Schnipsel:
        schnipselEinfuegen(*dokument->Editor, QString::fromUtf8(befehl.text));
        break;
    case Art::Farbe: {
        // Without a colour of the table "color toHEX" has nothing to put in: the text stays.
        QString farbe;
        FarbeHex(farbe);
        // The row's text comes first, then the colour text, which may be empty; when both are
        // empty, nothing is inserted.
        const QString text = QString::fromUtf8(befehl.text) + farbe;
        if (!text.isEmpty())
            schnipselEinfuegen(*dokument->Editor, text);
        break;
    }
    case Art::Grafik:
        grafikEinfuegen(*dokument);
        break;
    case Art::Link:
    case Art::Bildlink:
        linkEinfuegen(*dokument, befehl.art == Art::Bildlink);
        break;
    // The same path as the Testen button, with its checks for a browser and a saved file.
    case Art::Testen:
        SpeedButton37Click();
        break;
    case Art::Speichern:
        dokument->Save1Click();
        break;
    case Art::Drucken:
        dokument->Print1Click();
        break;
    case Art::Ausschneiden:
        dokument->Editor->cut();
        break;
    case Art::Kopieren:
        dokument->Editor->copy();
        break;
    case Art::Einfuegen:
        dokument->Editor->paste();
        break;
    case Art::Loeschen:
        dokument->loeschen();
        break;
    default:
        break;
    }
}

void FrameForm::closeEvent(QCloseEvent *event) {
    // A copy of the list is taken, because closing the documents changes what dokumente returns.
    const std::vector<EditForm *> offen = dokumente();
    for (EditForm *dokument : offen) {
        // Each document is asked in turn; a single refusal cancels the whole close before any
        // window is closed. Documents asked earlier may already have saved.
        if (!dokument->CloseQuery()) {
            event->ignore();
            return;
        }
    }
    // Every document has agreed, so each is closed without being asked a second time.
    for (EditForm *dokument : offen)
        dokument->ohneFrageSchliessen();
    // Settings are written only when the frame really closes.
    platform::profile::writeString(einstellungsdatei(), QStringLiteral("Optionen"),
                                   QStringLiteral("BRS"), BrowserPath);
    event->accept();
}

} // namespace quorrel
