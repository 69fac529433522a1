/*
 * Shows the active document's page in an MDI child. vorschauquick writes the editor's text, with
 * CRLF appended, as a Windows-1252 file named tarsk.tmp, trying the temp folder first and then the
 * Windows directory. It then reuses or creates the Quickview child, maximises and activates it,
 * and loads the file into its HtmlView. The child follows whether it is the area's current
 * subwindow through aktivierungPruefen and emits aktiviert or deaktiviert only when that changes.
 * closeEvent marks it unloaded, emits a last deaktiviert and deletes the temp copy. Any
 * RuntimeError on the way ends in the "Fehler beim Laden" message.
 */
#include "vorschau/quickview.h"

#include "dokument/form2.h"
#include "gemeinsam/bilder.h"
#include "gemeinsam/fehlermeldung.h"
#include "gemeinsam/fensterbuch.h"
#include "gemeinsam/formnamen.h"
#include "gemeinsam/hauptmodul.h"
#include "gemeinsam/pfade.h"
#include "gemeinsam/qtext.h"
#include "gemeinsam/urlregel.h"
#include "platform/controls/htmlview.h"
#include "platform/controls/richedit.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/services/dialogs.h"
#include "platform/services/services.h"
#include "platform/text/cp1252.h"
#include "platform/text/textfile.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace tarsk {
namespace {

const QString dateiname = QStringLiteral("tarsk.tmp");

void fehlerBeimLaden() {
    platform::dialogs().messageBox(fensterbuch().rahmen(), QStringLiteral("Fehler beim Laden"),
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
    // Reached only when the temp write threw. An empty Windows directory returns "" at once, so
    // QDir never turns the bare file name into a path relative to the current folder.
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

// HTML1 has the viewer as parent, so it is deleted with the viewer; resizeEvent keeps it filling
// the widget.
Quickview::Quickview(QWidget *parent) : QWidget(parent), HTML1(new platform::HtmlView(this)) {
    setObjectName(QStringLiteral("quickview"));
    setWindowTitle(QStringLiteral("Quickviewer"));
    HTML1->setObjectName(QStringLiteral("HTML1"));
    HTML1->move(0, 0);
    connect(HTML1, &platform::HtmlView::mouseMoved, this, &Quickview::mausBewegt);
    // The activation signal is connected only if the area already exists when the viewer is built.
    if (QMdiArea *flaeche = fensterbuch().flaeche())
        connect(flaeche, &QMdiArea::subWindowActivated, this, &Quickview::aktivierungPruefen);
}

QString Quickview::tempPfad() {
    const QString ordner = platform::tempFolder();
    return ordner.isEmpty() ? QString() : QDir(ordner).filePath(dateiname);
}

void Quickview::vorschauquick() {
    Fensterbuch &buch = fensterbuch();
    if (!buch.rahmen())
        return;
    // A copy that cannot be written leaves nothing to show; an older copy would be stale.
    const QString pfad = kopieAblegen();
    if (pfad.isEmpty()) {
        fehlerBeimLaden();
        return;
    }
    try {
        // Looks up an already loaded viewer by its form name, so repeated previews reuse one
        // child. A window of another type casts to null, and a new viewer is made.
        auto *viewer = qobject_cast<Quickview *>(buch.geladenesFenster(qtext(formname::quickview)));
        if (!viewer) {
            // Created without a parent; addSubWindow puts it into a frame. That frame has
            // WA_DeleteOnClose, so closing it destroys the viewer with it.
            viewer = new Quickview;
            emit buch.viewerGeladen(viewer);
            QMdiSubWindow *sub = buch.flaeche()->addSubWindow(viewer);
            sub->setAttribute(Qt::WA_DeleteOnClose);
            sub->setWindowIcon(bilder::programmsymbol());
            buch.fensterGeladen(viewer);
        }
        // A new or a reused viewer must sit in a QMdiSubWindow; otherwise NoObject is thrown and
        // the catch below reports it as a load error.
        auto *sub = qobject_cast<QMdiSubWindow *>(viewer->parentWidget());
        if (!sub)
            throw platform::RuntimeError(platform::err::NoObject);
        sub->showMaximized();
        buch.flaeche()->setActiveSubWindow(sub);
        // Loading comes last, so the page goes into a window that is already shown and current.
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
    QMdiArea *flaeche = fensterbuch().flaeche();
    // After closeEvent, entladen_ stops this check, so the deaktiviert already sent is not
    // followed by further signals while the frame goes away.
    if (!flaeche || entladen_)
        return;
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    const bool jetzt = sub && flaeche->currentSubWindow() == sub;
    // Only a change counts. Switching from a document to the viewer gives jetzt true with aktiv_
    // false, so aktiviert is emitted; activating the viewer again while it is current emits
    // nothing.
    if (jetzt == aktiv_)
        return;
    aktiv_ = jetzt;
    if (jetzt)
        emit aktiviert();
    else
        emit deaktiviert();
}

void Quickview::closeEvent(QCloseEvent *event) {
    event->accept();
    // The flag makes this body run only once: a second close event emits nothing and deletes
    // nothing.
    if (!entladen_) {
        entladen_ = true;
        aktiv_ = false;
        emit deaktiviert();
        // Only the TEMP copy goes; one in the Windows directory stays.
        QFile::remove(tempPfad());
    }
    // Closed by itself rather than through its frame: the frame goes too.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
}

} // namespace tarsk
