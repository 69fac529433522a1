#include "vorschau/quickview.h"

#include "dokument/form2.h"
#include "gemeinsam/fehlermeldung.h"
#include "gemeinsam/formnamen.h"
#include "gemeinsam/hauptmodul.h"
#include "gemeinsam/pfade.h"
#include "gemeinsam/qtext.h"
#include "gemeinsam/urlregel.h"
#include "hauptfenster/befehlsnamen.h"
#include "hauptfenster/bilder.h"
#include "hauptfenster/mdiform1.h"
#include "hauptfenster/werkzeugleiste.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "platform/forms/twips.h"
#include "platform/htmlview.h"
#include "platform/richedit.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "platform/system.h"
#include "platform/textfile.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

namespace tarsk {
namespace {

const QString dateiname = QStringLiteral("tarsk.tmp");

constexpr int hilfeknopfLinksViewer = 1200; // twips
constexpr int hilfeknopfLinksEditor = 6120;

// The editing commands and bars: gone while a page is viewed, back in the editor, the help
// button moved along.
void bearbeitungZeigen(MDIForm1 &main, bool zeigen) {
    main.menu(qtext(befehlsname::bearbeiten))->menuAction()->setVisible(zeigen);
    for (std::string_view name : befehlsname::bearbeitungsaktionen)
        main.action(qtext(name))->setVisible(zeigen);
    for (const Werkzeugknopf &k : werkzeugknoepfe)
        if (k.brauchtDokument)
            main.knopf(qtext(k.name))->setVisible(zeigen);
    main.knopf(qtext(befehlsname::hilfeknopf))
        ->move(platform::twipsToPixels(zeigen ? hilfeknopfLinksEditor : hilfeknopfLinksViewer), 0);
    main.leiste1->setVisible(zeigen);
    main.leiste2->setVisible(zeigen);
}

void fehlerBeimLaden() {
    platform::dialogs().messageBox(mdiForm1(), QStringLiteral("Fehler beim Laden"),
                                   platform::mb::Exclamation, apptitle);
}

void kopieSchreiben(const QString &pfad) {
    const QString text = aktivesDokument().Text1->text() + QStringLiteral("\r\n");
    platform::textfile::saveAtomic(pfad, platform::cp1252::encode(text),
                                   platform::textfile::Links::Replace);
}

// Writes the copy in the TEMP folder, else in the Windows directory; "" when neither works.
QString kopieAblegen() {
    try {
        kopieSchreiben(Quickview::tempPfad());
        return Quickview::tempPfad();
    } catch (const platform::RuntimeError &) {
    }
    try {
        const QString verzeichnis = windowsverzeichnis();
        if (verzeichnis.isEmpty())
            return {};
        const QString pfad = QDir(verzeichnis).filePath(dateiname);
        kopieSchreiben(pfad);
        return pfad;
    } catch (const platform::RuntimeError &) {
        return {};
    }
}

} // namespace

Quickview::Quickview(QWidget *parent) : QWidget(parent), HTML1(new platform::HtmlView(this)) {
    setObjectName(QStringLiteral("quickview"));
    setWindowTitle(QStringLiteral("Quickviewer"));
    HTML1->setObjectName(QStringLiteral("HTML1"));
    HTML1->move(0, 0);
    connect(HTML1, &platform::HtmlView::mouseMoved, this, [] {
        if (MDIForm1 *main = mdiForm1())
            main->quickhilfeaus();
    });
    if (MDIForm1 *main = mdiForm1())
        connect(main->mdiArea(), &QMdiArea::subWindowActivated, this,
                &Quickview::aktivierungPruefen);
}

QString Quickview::tempPfad() {
    const QString ordner = platform::tempFolder();
    return ordner.isEmpty() ? QString() : QDir(ordner).filePath(dateiname);
}

void Quickview::vorschauquick() {
    MDIForm1 *main = mdiForm1();
    if (!main)
        return;
    // A copy that cannot be written leaves nothing to show; an older copy would be stale.
    const QString pfad = kopieAblegen();
    if (pfad.isEmpty()) {
        fehlerBeimLaden();
        return;
    }
    try {
        auto *viewer =
            qobject_cast<Quickview *>(main->geladenesFenster(qtext(formname::quickview)));
        if (!viewer) {
            viewer = new Quickview;
            QMdiSubWindow *sub = main->mdiArea()->addSubWindow(viewer);
            sub->setAttribute(Qt::WA_DeleteOnClose);
            sub->setWindowIcon(bilder::programmsymbol());
            main->fensterGeladen(viewer);
        }
        auto *sub = qobject_cast<QMdiSubWindow *>(viewer->parentWidget());
        if (!sub)
            throw platform::RuntimeError(platform::err::NoObject);
        sub->showMaximized();
        main->mdiArea()->setActiveSubWindow(sub);
        viewer->HTML1->load(dateiAdresse(pfad));
    } catch (const platform::RuntimeError &) {
        fehlerBeimLaden();
    }
}

void Quickview::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    HTML1->resize(width(), height());
}

// Activate and Deactivate follow the area's current child; focus moving to another top-level
// window (a message box, the HTML viewer) changes nothing.
void Quickview::aktivierungPruefen() {
    MDIForm1 *main = mdiForm1();
    if (!main || entladen_)
        return;
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    const bool jetzt = sub && main->mdiArea()->currentSubWindow() == sub;
    if (jetzt == aktiv_)
        return;
    aktiv_ = jetzt;
    if (jetzt)
        aktivieren();
    else
        deaktivieren();
}

void Quickview::aktivieren() {
    MDIForm1 *main = mdiForm1();
    guarded([&] { main->Label3->setText(QStringLiteral("Lade Winsock")); });
    if (hm().offenedokumente == 0) {
        // Closing from inside the area's activation would pull the child out from under it.
        QTimer::singleShot(0, this, [this] {
            MDIForm1 *main = mdiForm1();
            if (!main || hm().offenedokumente != 0)
                return;
            if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
                sub->close();
            else
                close();
            main->keindokument();
        });
    } else {
        guarded([&] {
            bearbeitungZeigen(*main, false);
            main->Label3->setText(QStringLiteral("Quickviewer"));
        });
    }
    guarded([&] { main->werkzeugfensterVerbergen(); });
}

void Quickview::deaktivieren() {
    MDIForm1 *main = mdiForm1();
    if (!main)
        return;
    guarded([&] { main->werkzeugfensterWiederZeigen(); });
    guarded([&] { bearbeitungZeigen(*main, true); });
}

void Quickview::closeEvent(QCloseEvent *event) {
    event->accept();
    if (!entladen_) {
        entladen_ = true;
        aktiv_ = false;
        deaktivieren();
        // Only the TEMP copy goes; one in the Windows directory stays.
        QFile::remove(tempPfad());
    }
    // Closed by itself rather than through its frame: the frame goes too.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
}

} // namespace tarsk
