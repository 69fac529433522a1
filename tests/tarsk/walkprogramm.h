/*
 * Runs the real main window through the steps a walk plans on the model, then checks that the two
 * agree. Each step goes in order: the walk fills a Protokoll on the Modell, antworten queues its
 * answers into the dialog doubles, a command or key step runs, and nachlaufen drains the event
 * loop. Then meldungenPruefen and pruefen compare boxes, file dialogs, folder, windows and
 * markers. The dokumente map ties model ids to windows, so zuordnen must run right after each
 * command that makes a window. After Beenden, neuStarten tears the window down and starts a fresh
 * one on the same folder.
 */
#pragma once

// The program a walk drives: tarsk's real main window under the offscreen platform, in a folder
// of its own, with scripted dialogs; and the check after every step that it is as the model says.

#include "walkmodell.h"

#include "support/doubles.h"
#include "support/files.h"
#include "support/settings.h"

#include "dokument/form2.h"
#include "gemeinsam/hauptmodul.h"
#include "gemeinsam/werkzeugfenster.h"
#include "hauptfenster/mdiform1.h"
#include "hauptfenster/statusleiste.h"
#include "platform/controls/richedit.h"
#include "platform/services/busycursor.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <string>

namespace walk {

// UTF-8 bytes of a text, for the failure messages.
inline std::string s(const QString &text) {
    return text.toStdString();
}

// Owns one main window at a time; copies are deleted because aufraeumen deletes main, and two
// copies would delete it twice.
class Programm {
public:
    // The start files reach the disk before the window is made, so the model from anfangsmodell
    // matches the folder from the first check on.
    Programm() {
        for (const auto &[name, bytes] : anfangsdateien())
            testing_support::writeFile(ordner.filePath(name), bytes);
        starten();
    }
    ~Programm() { aufraeumen(); }
    Programm(const Programm &) = delete;
    Programm &operator=(const Programm &) = delete;

    // A fresh model on the temporary folder's path, holding the start files.
    Modell anfangsmodell() const {
        Modell m;
        m.ordner = ordner.path();
        m.dateien = anfangsdateien();
        return m;
    }

    // Triggers the main window's action of that name, as its menu entry would, then drains the
    // event loop before any check.
    void befehl(const char *name) {
        main->action(QString::fromLatin1(name))->trigger();
        nachlaufen();
    }

    // What the command left to the event loop, closed windows deleted.
    static void nachlaufen() {
        QApplication::processEvents();
        // Deferred deletions are sent explicitly, so windows the command closed are destroyed and
        // their QPointer entries turn null before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The window just made is the model's document `id`.
    void zuordnen(int id) {
        tarsk::Form2 *neu = main->aktivesDokument();
        // No active window, or one already tied to another id, means the command made no new
        // window.
        if (!neu)
            RC_FAIL("no active document after the command");
        for (const auto &[andere, fenster] : dokumente)
            if (fenster.data() == neu)
                RC_FAIL("the active document is document " + std::to_string(andere));
        // A QPointer, so the entry turns null if the program deletes that window.
        dokumente[id] = neu;
    }

    // Picked from the Fenster menu, as the user does: its entries are numbered in the order the
    // windows were made.
    void aktivieren(int id) {
        tarsk::Form2 *ziel = dokumente.at(id);
        if (!ziel)
            RC_FAIL("the window of document " + std::to_string(id) + " is gone");
        const QList<QMdiSubWindow *> fenster = main->mdiArea()->subWindowList();
        // The entry number is the window's place in the MDI area's list plus one: the third window
        // gives "&3 " plus its caption.
        const qsizetype nummer =
            fenster.indexOf(qobject_cast<QMdiSubWindow *>(ziel->parentWidget()));
        RC_ASSERT(nummer >= 0);
        QMenu *menu = main->menu(QStringLiteral("fenster"));
        // Emitted first, so the menu's entries are filled before they are searched.
        emit menu->aboutToShow();
        const QString eintrag = QStringLiteral("&%1 %2").arg(nummer + 1).arg(ziel->caption());
        QAction *gewaehlt = nullptr;
        for (QAction *a : menu->actions())
            if (a->text() == eintrag)
                gewaehlt = a;
        if (!gewaehlt)
            RC_FAIL("no entry \"" + s(eintrag) + "\" in the Fenster menu");
        gewaehlt->trigger();
        // Lets the activation take effect before the active document is checked.
        QApplication::processEvents();
        if (main->aktivesDokument() != ziel)
            RC_FAIL("the Fenster menu did not bring " + s(ziel->caption()) + " to the front");
    }

    void schliessfeld(int id) {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(dokumente.at(id)->parentWidget()))
            sub->close();
        nachlaufen();
    }

    void hauptfensterSchliessen() {
        main->close();
        nachlaufen();
    }

    void tippen(int id, bool amAnfang, const QString &marke) {
        platform::RichEdit *text1 = dokumente.at(id)->Text1;
        // Ctrl+Home or Ctrl+End puts the caret at the very start or end, the two places the model
        // can compute.
        QTest::keyClick(text1, amAnfang ? Qt::Key_Home : Qt::Key_End, Qt::ControlModifier);
        // Each character is sent as text with Qt::Key_unknown, so "ä" and "€", which have no key
        // of their own, arrive as typed text.
        for (QChar c : marke)
            QTest::sendKeyEvent(QTest::Click, text1, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // The answers the model gave, ready for the program's questions.
    void antworten(const Protokoll &p) {
        // Queued before the step, since the program takes them in order as it asks;
        // meldungenPruefen later requires both queues to be empty.
        for (int a : p.antworten)
            d.dialogs->messageAnswers.push_back(a);
        for (const auto &a : p.dateiantworten)
            d.dialogs->fileAnswers.push_back(a);
    }

    // The program ended: every window is gone. It is started again on the same folder.
    void neuStarten() {
        if (main->isVisible())
            RC_FAIL("the main window is still shown after Beenden");
        if (!main->dokumente().empty())
            RC_FAIL("a document window is left after Beenden");
        // Both checks come before aufraeumen, which closes and deletes whatever was left.
        aufraeumen();
        starten();
    }

    // What the step showed, as the model says.
    void meldungenPruefen(const Protokoll &p);
    // The folder, the windows and the markers, as the model says.
    void pruefen(const Modell &m);

    // Removed together with its files when the Programm is destroyed, after the destructor has
    // deleted main.
    QTemporaryDir ordner;
    // Replaced in starten, so each start of the program gets its own scripted dialogs.
    testing_doubles::Doubles d{};
    tarsk::MDIForm1 *main = nullptr;
    std::map<int, QPointer<tarsk::Form2>> dokumente;

private:
    void starten() {
        // Cleared before the window is made, so every start begins from the same settings.
        testing_support::clearSettings();
        d = testing_doubles::Doubles::install();
        main = new tarsk::MDIForm1;
        main->laden();
    }

    void aufraeumen() {
        if (main) {
            // Each window is marked unchanged first, so closing the main window raises no save
            // question with no answer queued for it.
            for (tarsk::Form2 *doc : main->dokumente())
                doc->geandert = false;
            main->close();
            delete main;
            main = nullptr;
        }
        nachlaufen();
        // Runs after nachlaufen, once the old windows are gone, and before starten makes the next
        // main window.
        tarsk::fensterfabrikenLeeren();
        tarsk::werkzeugfensterEintragen();
        dokumente.clear();
    }

    void fensterPruefen(const Modell &m);
};

inline void Programm::meldungenPruefen(const Protokoll &p) {
    const auto &gezeigt = d.dialogs->messages;
    // Runs to the longer of the two lists, so both a missing box and an extra one fail, each at
    // its position.
    for (std::size_t i = 0; i < std::max(gezeigt.size(), p.meldungen.size()); ++i) {
        if (i >= gezeigt.size())
            RC_FAIL("not shown: \"" + s(p.meldungen[i].text) + "\"");
        if (i >= p.meldungen.size())
            RC_FAIL("shown unasked: \"" + s(gezeigt[i].text) + "\"");
        const Meldung &soll = p.meldungen[i];
        // An empty expected text stands for a failure's description: any non-empty text passes, an
        // empty one fails. Every box must carry the title Pelmo.
        if ((soll.text.isEmpty() ? gezeigt[i].text.isEmpty() : gezeigt[i].text != soll.text) ||
            gezeigt[i].style != soll.style || gezeigt[i].title != QStringLiteral("Pelmo"))
            RC_FAIL("shown \"" + s(gezeigt[i].text) + "\" (style " +
                    std::to_string(gezeigt[i].style) + ", title " + s(gezeigt[i].title) +
                    "), expected \"" + s(soll.text) + "\" (style " + std::to_string(soll.style) +
                    ")");
    }
    const auto &dialoge = d.dialogs->fileCalls;
    // One entry per file dialog; the model records false for an open dialog and true for a save
    // dialog.
    if (dialoge.size() != p.speicherdialoge.size())
        RC_FAIL(std::to_string(dialoge.size()) + " file dialogs shown, expected " +
                std::to_string(p.speicherdialoge.size()));
    for (std::size_t i = 0; i < dialoge.size(); ++i) {
        RC_ASSERT(dialoge[i].save == p.speicherdialoge[i]);
        // Asks before an existing file is replaced.
        RC_ASSERT(dialoge[i].request.flags == 2054);
    }
    // No dialog ran without a scripted answer and every queued answer was used, so the program
    // asked exactly as many questions as the model.
    RC_ASSERT(d.dialogs->unscripted == 0);
    RC_ASSERT(d.dialogs->messageAnswers.empty());
    RC_ASSERT(d.dialogs->fileAnswers.empty());
    // Cleared only after every check passed, so the next step compares only its own boxes.
    d.dialogs->messages.clear();
    d.dialogs->fileCalls.clear();
}

inline void Programm::fensterPruefen(const Modell &m) {
    const std::vector<tarsk::Form2 *> offen = main->dokumente();
    // Windows are compared with the model's doks by position, so the program must list them in the
    // model's order.
    if (offen.size() != m.doks.size())
        RC_FAIL(std::to_string(offen.size()) + " documents open, expected " +
                std::to_string(m.doks.size()));
    RC_ASSERT(tarsk::hm().offenedokumente == int(m.doks.size()));
    for (std::size_t i = 0; i < offen.size(); ++i) {
        const Dok &soll = m.doks[i];
        tarsk::Form2 *ist = offen[i];
        // Place i must hold the very window zuordnen tied to that id, so a reordered or replaced
        // window fails here.
        if (!dokumente.count(soll.id) || dokumente.at(soll.id).data() != ist)
            RC_FAIL("window " + std::to_string(i + 1) + " is not document " +
                    std::to_string(soll.id));
        const std::string wer =
            "document " + std::to_string(soll.id) + " (" + s(soll.caption) + ")";
        if (ist->caption() != soll.caption)
            RC_FAIL(wer + " is captioned " + s(ist->caption()));
        if (ist->Text1->text() != soll.text)
            RC_FAIL(wer + " holds \"" + s(ist->Text1->text()) + "\", expected \"" + s(soll.text) +
                    "\"");
        if (ist->geandert != soll.geandert)
            RC_FAIL(wer + (soll.geandert ? " is not marked changed" : " is marked changed"));
        // dateispeichernunter is expected exactly while the model's document has no file.
        RC_ASSERT(ist->dateispeichernunter == soll.ohneDatei);
        auto *sub = qobject_cast<QMdiSubWindow *>(ist->parentWidget());
        if (!sub || sub->isHidden())
            RC_FAIL(wer + " has no window to show");
    }
    // The status bar names the active document and whether it changed.
    tarsk::statusAktualisieren();
    tarsk::Form2 *aktiv = main->aktivesDokument();
    if (offen.empty()) {
        RC_ASSERT(main->Label3->text() == QStringLiteral("Kein Dokument geladen"));
    } else {
        if (std::find(offen.begin(), offen.end(), aktiv) == offen.end())
            RC_FAIL("no open document is the active one");
        // A changed "unbenannt1" reads "unbenannt1 geändert".
        const QString status =
            aktiv->caption() +
            (aktiv->geandert ? QStringLiteral(" geändert") : QStringLiteral(" nicht geändert"));
        if (main->Label3->text() != status)
            RC_FAIL("the status bar reads \"" + s(main->Label3->text()) + "\", expected \"" +
                    s(status) + "\"");
    }
    // The Fenster menu lists every window, in the order they were made, the active one checked.
    QMenu *menu = main->menu(QStringLiteral("fenster"));
    emit menu->aboutToShow();
    std::vector<QAction *> eintraege;
    // Only checkable actions count as window entries; the menu's other actions are skipped.
    for (QAction *a : menu->actions())
        if (a->isCheckable())
            eintraege.push_back(a);
    if (eintraege.size() != offen.size())
        RC_FAIL("the Fenster menu lists " + std::to_string(eintraege.size()) + " windows, " +
                std::to_string(offen.size()) + " are open");
    for (std::size_t i = 0; i < offen.size(); ++i) {
        // Entry i reads "&", then i+1, a space and the caption: "&1 unbenannt1" for the first
        // window.
        const QString soll = QStringLiteral("&%1 %2").arg(i + 1).arg(offen[i]->caption());
        if (eintraege[i]->text() != soll)
            RC_FAIL("the Fenster menu lists \"" + s(eintraege[i]->text()) + "\", expected \"" +
                    s(soll) + "\"");
        RC_ASSERT(eintraege[i]->isChecked() == (offen[i] == aktiv));
    }
    // The speichern action and leiste1 are visible only while a document is open.
    RC_ASSERT(main->action(QStringLiteral("speichern"))->isVisible() == !offen.empty());
    RC_ASSERT(main->leiste1->isVisible() == !offen.empty());
}

inline void Programm::pruefen(const Modell &m) {
    RC_ASSERT(main->isEnabled());
    RC_ASSERT(!platform::hourglassShown());
    // The disk is compared first, as bytes read back from the folder; a non-empty difference text
    // becomes the failure message.
    const std::string platte = walks::folderDifference(m.dateien, walks::readFolder(ordner.path()));
    if (!platte.empty())
        RC_FAIL(platte);
    fensterPruefen(m);
    // Every marker typed is on disk or in an open document, unless the user let it go.
    const walks::Folder dateien = walks::readFolder(ordner.path());
    // Each marker is searched as text in the windows and as kodieren bytes on disk, the same
    // search the model's irgendwo makes.
    for (const QString &marke : m.marken) {
        bool da = false;
        for (tarsk::Form2 *doc : main->dokumente())
            da = da || doc->Text1->text().contains(marke);
        for (const auto &[name, bytes] : dateien)
            da = da || bytes.contains(kodieren(marke));
        if (!da)
            RC_FAIL("\"" + s(marke) + "\" is lost: in no file and no open document");
    }
}

} // namespace walk
