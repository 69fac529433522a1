#include "hauptfenster/statusleiste.h"

#include "dokument/form2.h"
#include "dokument/tagengine.h"
#include "gemeinsam/fehlermeldung.h"
#include "gemeinsam/hauptmodul.h"
#include "gemeinsam/qtext.h"
#include "hauptfenster/befehlsnamen.h"
#include "hauptfenster/mdiform1.h"
#include "platform/controls/richedit.h"
#include "platform/forms/klickfeld.h"
#include "platform/forms/twips.h"
#include "platform/services/clock.h"
#include "platform/services/services.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QToolButton>

#include <optional>

namespace tarsk {

namespace {

// An error box inside a tick runs its own event loop, in which the timer fires again.
bool tickLaeuft = false;

// Whether the clipboard holds a text, asked once per change of the clipboard: every read of
// another program's text asks that program, and one that answers only once would be used up by
// the ticks.
std::optional<bool> ablageHatText;

// Our own text costs nobody an answer; of another program's only its formats are asked (a list
// that program gives freely), so that its text is left to the paste.
bool hatText(const QClipboard &clipboard) {
    if (clipboard.ownsClipboard())
        return !clipboard.text().isEmpty();
    const QMimeData *inhalt = clipboard.mimeData();
    return inhalt && inhalt->hasText();
}

void ablageGeaendert() {
    ablageHatText.reset();
    statusAktualisieren();
}

} // namespace

void statusleisteEinrichten(MDIForm1 &main) {
    // Status text at the left, the clock kept 230 twips from the right end.
    auto *zeile = new QHBoxLayout(main.Picture14);
    zeile->setContentsMargins(platform::twipsToPixels(30), 0, platform::twipsToPixels(230), 0);
    zeile->setSpacing(0);
    zeile->addWidget(main.Label3);
    zeile->addStretch(1);
    zeile->addWidget(main.Label4);

    main.Timer2->setInterval(500);
    QObject::connect(main.Timer2, &QTimer::timeout, &main, &statusAktualisieren);
    QObject::connect(main.Label4, &Klickfeld::doubleClicked, &main, &zeitstempel);
    main.Timer2->start();
    // Paste follows the clipboard at once: a text copied elsewhere is pasted straight away, not
    // only after the next tick has enabled the command.
    ablageHatText.reset();
    if (const QClipboard *clipboard = QGuiApplication::clipboard())
        QObject::connect(clipboard, &QClipboard::dataChanged, &main, &ablageGeaendert);
}

bool quickviewerAktiv() {
    MDIForm1 *main = mdiForm1();
    QMdiSubWindow *sub = main ? main->mdiArea()->currentSubWindow() : nullptr;
    return sub && sub->widget() && sub->widget()->objectName() == QStringLiteral("quickview");
}

// The date as a German system writes it, whatever the locale of this machine.
QString uhrzeitText() {
    const QDateTime jetzt = platform::clock().now();
    return QLocale().toString(jetzt.date(), QLocale::ShortFormat) + QStringLiteral("   ") +
           jetzt.time().toString(QStringLiteral("hh:mm:ss"));
}

void statusAktualisieren() {
    MDIForm1 *main = mdiForm1();
    if (!main || tickLaeuft)
        return;
    tickLaeuft = true;
    struct Ende {
        ~Ende() { tickLaeuft = false; }
    } ende;

    guarded([&] {
        if (hm().offenedokumente == 0) {
            main->Label3->setText(QStringLiteral("Kein Dokument geladen"));
        } else if (!quickviewerAktiv()) {
            const Form2 &dokument = aktivesDokument();
            main->Label3->setText(dokument.caption() + (dokument.geandert
                                                            ? QStringLiteral(" geändert")
                                                            : QStringLiteral(" nicht geändert")));
        }
    });
    guarded([&] { main->Label4->setText(uhrzeitText()); });
    // A clipboard that cannot be read leaves Paste as it is, unreported.
    if (const QClipboard *clipboard = QGuiApplication::clipboard()) {
        if (!ablageHatText)
            ablageHatText = hatText(*clipboard);
        main->action(qtext(befehlsname::einfugen))->setEnabled(*ablageHatText);
    }
    guarded([&] {
        if (hm().offenedokumente == 0 || quickviewerAktiv())
            return;
        const bool markiert = !aktivesDokument().Text1->selText().isEmpty();
        for (std::string_view name : befehlsname::markierungsaktionen)
            main->action(qtext(name))->setEnabled(markiert);
    });
    guarded([&] {
        if (!main->menu(qtext(befehlsname::bearbeiten))->menuAction()->isVisible())
            return;
        for (const befehlsname::Bearbeitenknopf &b : befehlsname::bearbeitenknoepfe)
            main->knopf(qtext(b.knopf))->setEnabled(main->action(qtext(b.menuepunkt))->isEnabled());
    });
}

void zeitstempel() {
    MDIForm1 *main = mdiForm1();
    if (!main || hm().offenedokumente == 0 || quickviewerAktiv())
        return;
    tagseinfuegen(QStringLiteral("<!--Dokument erstellt am ") + main->Label4->text() +
                  QStringLiteral("-->"));
}

} // namespace tarsk
