/*
 * Hosts one document: a Dokumenttext fills the widget. Its changes mark the document as changed,
 * its key presses go to the live tag colouring, and its selection replacements open an undo step
 * that gives the selection back. At construction the start page is set and coloured in the
 * Fensterbuch's shared ablage control, and its document is then moved into Text1; after that the
 * window counts itself among the open documents. Closing goes through darfSchliessen unless
 * shut-down has asked already, and schliessenZulassen then counts the window out once. A place
 * noted by an undo step is taken later through a queued call.
 */
#include "dokument/form2.h"

#include "dokument/dateibefehle.h"
#include "dokument/dokumenttext.h"
#include "dokument/tagengine.h"
#include "gemeinsam/fehlermeldung.h"
#include "gemeinsam/fensterbuch.h"
#include "gemeinsam/hauptmodul.h"
#include "platform/controls/richedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/services.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <utility>

namespace tarsk {

Form2::Form2(QWidget *parent) : QWidget(parent) {
    auto *text = new Dokumenttext(this);
    Text1 = text;
    setObjectName(QStringLiteral("Form2"));
    Text1->setObjectName(QStringLiteral("Text1"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Text1);
    // Tracking makes mouse moves without a held button reach the filter, which passes them on as
    // mausBewegt.
    Text1->viewport()->setMouseTracking(true);
    Text1->viewport()->installEventFilter(this);
    connect(Text1, &platform::RichEdit::changed, this, [this] { geandert = true; });
    // The key comes by reference, so tasteFaerben can alter it before it goes into the text.
    connect(Text1, &platform::RichEdit::keyPressed, this,
            [this](int &key) { tasteFaerben(*this, key); });
    // Undone, what replaced a selection gives it back.
    connect(text, &Dokumenttext::auswahlWirdErsetzt, this, [this] { stellenschrittVoran(*this); });
    laden();
}

void Form2::laden() {
    platform::RichEdit *ablage = fensterbuch().ablage();
    guarded([&] { ablage->setText(seitenvorlage()); });
    guarded([&] { tagsfaerben(false); });
    // The page is coloured in the ablage and its whole document is then taken over. The ablage is
    // then emptied and its selection colour reset, ready for the next window.
    guarded([&] { Text1->adoptDocument(ablage->takeDocument()); });
    guarded([&] { ablage->setText(QString()); });
    guarded([&] { ablage->setSelColor(platform::windowTextColor()); });
    ++hm().offenedokumente;
    // Whatever the loading steps set, a fresh page starts out unchanged.
    geandert = false;
}

void Form2::resizeEvent(QResizeEvent *event) {
    // Text1 fills the window and wraps at its own width, which the layout keeps.
    QWidget::resizeEvent(event);
}

bool Form2::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Text1->viewport() && event->type() == QEvent::MouseMove)
        emit mausBewegt();
    return QWidget::eventFilter(watched, event);
}

bool Form2::darfSchliessen() {
    if (!geandert)
        return true;
    // Before the question, the window is activated and maximized, so the user sees which document
    // it is about.
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    guarded([&] {
        if (sub && fensterbuch().flaeche()) {
            fensterbuch().flaeche()->setActiveSubWindow(sub);
            sub->showMaximized();
        }
    });
    guarded([&] { emit frageKommt(); });
    const QString frage = caption() + QStringLiteral(" wurde geändert.") + u'\r' +
                          QStringLiteral("Möchten Sie die Änderungen speichern?");
    int antwort = platform::dialogs().messageBox(fensterbuch().rahmen(), frage,
                                                 platform::mb::YesNoCancel | platform::mb::Question,
                                                 apptitle);
    // If a Yes answer leads to a save that is cancelled (speichernabgebrochen), closing is refused
    // as with Cancel. Both cases put the focus back into the active document's text.
    if (antwort == platform::mb::Yes) {
        dokumentspeichern();
        if (!hm().speichernabgebrochen)
            return true;
    } else if (antwort == platform::mb::No) {
        return true;
    }
    guarded([&] { aktivesDokument().Text1->setFocus(); });
    return false;
}

void Form2::schliessenZulassen() {
    // gezaehlt_ lets the count-out happen once however often the window closes, matching the
    // single increment in laden.
    if (!gezaehlt_)
        return;
    gezaehlt_ = false;
    geandert = false;
    --hm().offenedokumente;
    emit ausgezaehlt();
}

void Form2::schliessenOhneFrage() {
    // gefragt_ makes closeEvent skip darfSchliessen. Inside an MDI frame it is the frame that gets
    // closed.
    gefragt_ = true;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
    else
        close();
}

void Form2::stelleVormerken(const Stelle &stelle) {
    // The control places the caret and scrolls after the step: the place is taken after that.
    if (!vorgemerkt_)
        QMetaObject::invokeMethod(this, &Form2::vorgemerkteStelleEinnehmen, Qt::QueuedConnection);
    vorgemerkt_ = stelle;
}

void Form2::vorgemerkteStelleEinnehmen() {
    // exchange empties vorgemerkt_, so the next note queues a fresh call. A direct call made
    // before the queued one leaves the queued one nothing to do.
    if (const std::optional<Stelle> stelle = std::exchange(vorgemerkt_, std::nullopt))
        stelle->einnehmen(*Text1);
}

void Form2::closeEvent(QCloseEvent *event) {
    // A refused close ignores the event, so neither the count nor the frame changes.
    if (!gefragt_ && !darfSchliessen()) {
        event->ignore();
        return;
    }
    schliessenZulassen();
    event->accept();
    // Closed by itself rather than through its frame: the frame goes too.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
    emit geschlossen();
}

} // namespace tarsk
