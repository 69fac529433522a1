/*
 * Drives random sequences of document commands through the program's real windows and checks each
 * one against a model. Gang is the fixture. anfangen builds a fresh folder and restarts the
 * program. schritt queues the model's expected questions as scripted answers, runs one command,
 * checks that the same file dialogs and messages came in the same order, and then calls pruefen to
 * compare windows, disk, clipboard and marker bookkeeping. Each command struct draws its choices
 * when it is generated, updates the model in apply and performs the real action in run through
 * schritt, passing the model before and after. gehen hands a fresh model and the command mix to
 * RapidCheck's state checker.
 */
#pragma once

// The document commands of a random walk, each driven through kodrin's real windows with the
// scripted message boxes and file dialogs answering as the command drew at random, and checked
// after every step against the model of walkmodell.h.

#include "dialoge.h"
#include "walkmodell.h"

#include "support/walks.h"

#include "platform/text/cp1252.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTextCursor>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace walk {

class Gang : public KodrinDialogTest {
public:
    using KodrinDialogTest::bedienen;
    using KodrinTest::closeDocument;
    using KodrinTest::d;
    using KodrinTest::main;
    using KodrinTest::toolbar;
    using KodrinTest::trigger;

    // A new program on a folder of its own with three files, and a FIFO and a file the user may
    // not read beside it: the start of a walk.
    Modell anfangen() {
        // Removes the folders of the walk before this one before the counter moves on, so each
        // walk starts from nothing of an earlier one on disk.
        for (const QString &alt : {ordner(lauf), neben(lauf)})
            QDir(alt).removeRecursively();
        ++lauf;
        Modell m;
        m.ordner = ordner(lauf);
        m.fifo = neben(lauf) + QStringLiteral("/fifo.htm");
        m.geheim = neben(lauf) + QStringLiteral("/geheim.htm");
        // Root reads a file whatever its permission bits, so whether the unreadable file really
        // fails to open depends on this.
        m.root = ::geteuid() == 0;
        QDir().mkpath(m.ordner);
        QDir().mkpath(neben(lauf));
        // Three starting files: one holding marker [k1] and line ends of every form (CRLF, a lone
        // CR, a lone LF), one holding [k2] after a lone LF, and one empty.
        const std::pair<const char *, QByteArray> dateien[] = {
            {"a.htm", "<p>Gr\xfc\xdf"
                      "e \x80</p>\r\n[k1]\r\nZeile\rCR\nLF\r\n"},
            {"b.htm", "[k2]\nb"},
            {"c.htm", ""},
        };
        for (const auto &[name, bytes] : dateien) {
            testing_support::writeFile(m.pfad(QString::fromLatin1(name)), bytes);
            // The first field is false only for the empty file; the markers are counted from the
            // same bytes the program will read.
            m.platte[QString::fromLatin1(name)] = {!bytes.isEmpty(),
                                                   markenIn(QString::fromLatin1(bytes))};
        }
        // Markers 1 and 2 are already on disk, so typed and replacing markers start at 3 and never
        // repeat one.
        m.naechsteMarke = 3;
        ::mkfifo(QFile::encodeName(m.fifo).constData(), 0600);
        testing_support::writeFile(m.geheim, "geheim");
        // Only the owner's write bit remains, so opening the file for reading fails unless running
        // as root.
        QFile::setPermissions(m.geheim, QFile::WriteOwner);
        // Restarts the program so that it matches the model just built, which has no windows.
        neustarten();
        return m;
    }

    // The program ends and starts again, as a user does.
    void neustarten() {
        programmBeenden();
        programmStarten();
        // Any question raised by the restart is not held against the next step.
        d.dialogs->unscripted = 0;
    }

    // QList::value gives a null pointer for an index past the end, and aktivieren turns that into
    // a failure.
    kodrin::frmChild *fenster(size_t i) const { return main->dokumente().value(qsizetype(i)); }

    // Brings window i to the front with the focus in its text, as clicking into it does; the
    // main window is the active one again once a dialog has gone, as the windowing system makes
    // it.
    kodrin::frmChild *aktivieren(size_t i) {
        kodrin::frmChild *f = fenster(i);
        pruefe(f != nullptr, "no window " + std::to_string(i));
        // While a dialog that has just closed still holds activation, activating a document would
        // not reach the main window, so this first waits until the main window is reported active.
        if (QApplication::activeWindow() != main) {
            main->activateWindow();
            testing_support::warten([this] { return QApplication::activeWindow() == main; });
        }
        main->DokumentAktivieren(f);
        pruefe(main->aktivesDokument() == f, "window " + std::to_string(i) + " cannot be shown");
        pruefe(main->AktuellesDokument == f,
               "window " + std::to_string(i) + " does not take the text focus");
        return f;
    }

    // Runs one command: answers what the model says it asks, then checks everything.
    void schritt(const Modell &vorher, const Modell &nachher, const std::function<void()> &tun) {
        // Each window's text is taken before the step and keyed by the model's document number. A
        // save in this step must write exactly this text, and a window closed during the step is
        // gone afterwards.
        const QList<kodrin::frmChild *> offen = main->dokumente();
        // Windows pair with the model's documents by position, so the counts must agree before
        // texts can be paired.
        pruefe(offen.size() == qsizetype(vorher.doks.size()), "windows before the step");
        std::map<int, QString> texte;
        for (size_t j = 0; j < vorher.doks.size(); ++j)
            texte[vorher.doks[j].nr] = offen[qsizetype(j)]->Text1->text();
        // The disk before the step is the expectation for every file the step does not save.
        const walks::Folder platteVorher = walks::readFolder(vorher.ordner);

        testing_doubles::ScriptedDialogs &dlg = *d.dialogs;
        // Empties every record and answer queue, so that only this step's dialogs are counted and
        // answered.
        dlg.messages.clear();
        dlg.fileCalls.clear();
        dlg.messageAnswers.clear();
        dlg.fileAnswers.clear();
        dlg.unscripted = 0;
        // Queues the answers in the order the model expects the questions. File dialogs and
        // message boxes each consume their own queue in order.
        for (const Frage &f : nachher.fragen) {
            if (f.datei)
                dlg.fileAnswers.push_back(f.name);
            else
                dlg.messageAnswers.push_back(f.antwort);
        }
        tun();
        // Deletes widgets scheduled with deleteLater, so closed windows are gone from the window
        // list before it is compared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        size_t meldung = 0, datei = 0;
        for (const Frage &f : nachher.fragen) {
            if (f.datei) {
                pruefe(datei < dlg.fileCalls.size(), "a file dialog did not come");
                const testing_doubles::FileCall &call = dlg.fileCalls[datei++];
                pruefe(call.save == f.speichern, "the wrong file dialog");
                // A proposed name is checked only where the model gives one, which is the window's
                // title for a plain save.
                if (f.vorschlag)
                    pruefe(call.request.initialName == *f.vorschlag,
                           "the save dialog proposed " + call.request.initialName.toStdString());
            } else {
                pruefe(meldung < dlg.messages.size(),
                       "no message holding \"" + f.text.toStdString() + "\"");
                // Matching is by containment, because the model holds only the part of a message
                // that it depends on.
                const QString &text = dlg.messages[meldung++].text;
                pruefe(text.contains(f.text), "the message \"" + text.toStdString() +
                                                  "\" instead of one holding \"" +
                                                  f.text.toStdString() + "\"");
            }
        }
        // Fails on any message beyond those expected and names the first extra one.
        pruefe(meldung == dlg.messages.size(),
               "an unexpected message: " + (meldung < dlg.messages.size()
                                                ? dlg.messages[meldung].text.toStdString()
                                                : std::string()));
        pruefe(datei == dlg.fileCalls.size(), "an unexpected file dialog");
        pruefe(dlg.unscripted == 0, "asked something unscripted");
        // After a confirmed quit the program is started again, so the next step finds it running.
        if (nachher.beendet) {
            pruefe(!main->isVisible(), "the program did not end");
            neustarten();
        } else {
            pruefe(main->isVisible(), "the program ended");
        }
        pruefen(nachher, texte, platteVorher);
    }

    // Fails through RapidCheck, which then shrinks and prints the failing command sequence.
    static void pruefe(bool gut, const std::string &was) {
        if (!gut)
            RC_FAIL(was);
    }

private:
    // The walk's document folder, and a folder beside it for the FIFO and the unreadable file,
    // which keeps those two out of the folder compared file by file.
    QString ordner(int n) const { return path(QStringLiteral("lauf%1").arg(n)); }
    QString neben(int n) const { return path(QStringLiteral("neben%1").arg(n)); }

    // The windows, the files and the clipboard hold what the model says, and no marker is lost.
    void pruefen(const Modell &m, const std::map<int, QString> &texte,
                 const walks::Folder &platteVorher) {
        const QList<kodrin::frmChild *> offen = main->dokumente();
        pruefe(offen.size() == qsizetype(m.doks.size()), std::to_string(offen.size()) +
                                                             " windows, expected " +
                                                             std::to_string(m.doks.size()));
        for (size_t j = 0; j < m.doks.size(); ++j) {
            const kodrin::frmChild *f = offen[qsizetype(j)];
            const Dok &dok = m.doks[j];
            const std::string wer = "window " + std::to_string(j) + " ";
            pruefe(f->windowTitle() == dok.titel, wer + "is " + f->windowTitle().toStdString() +
                                                      ", expected " + dok.titel.toStdString());
            pruefe(f->Changed == dok.geaendert,
                   wer + (dok.geaendert ? "is not marked changed" : "is marked changed"));
            const QString text = f->Text1->text();
            pruefe(markenIn(text) == dok.marken,
                   wer + "holds " + zeigen(markenIn(text)) + ", expected " + zeigen(dok.marken));
            // A window is empty exactly when the model gives it neither text nor markers.
            pruefe(text.isEmpty() == (!dok.text && dok.marken.empty()),
                   wer + (text.isEmpty() ? "is empty" : "is not empty"));
            // Each document must still sit in a subwindow of the MDI area, and that subwindow must
            // not be hidden.
            auto *rahmen = qobject_cast<QMdiSubWindow *>(f->parentWidget());
            pruefe(rahmen && main->mdiArea->subWindowList().contains(rahmen) && !rahmen->isHidden(),
                   wer + "is not shown");
        }
        // Both the enabled state of mnu_Save and the visibility of the second toolbar must follow
        // befehleAn.
        pruefe(main->action(QStringLiteral("mnu_Save"))->isEnabled() == m.befehleAn &&
                   main->Toolbar2->isHidden() == !m.befehleAn,
               m.befehleAn ? "the document commands are off" : "the document commands are on");

        // Every file saved in this step must hold its window's text from before the step, encoded
        // as CP-1252.
        walks::Folder erwartet;
        for (const auto &[name, nr] : m.gespeichert)
            erwartet[name] = platform::cp1252::encode(texte.at(nr));
        // Files that were not saved keep their earlier bytes. A name the model knows that was not
        // on disk before means that the model itself is wrong.
        for (const auto &[name, inhalt] : m.platte) {
            if (erwartet.count(name))
                continue;
            const auto alt = platteVorher.find(name);
            pruefe(alt != platteVorher.end(), "the model has " + name.toStdString());
            erwartet[name] = alt->second;
        }
        const walks::Folder ist = walks::readFolder(m.ordner);
        const std::string unterschied = walks::folderDifference(erwartet, ist);
        pruefe(unterschied.empty(), unterschied);
        // Checks the markers in each file as well, decoded the same way the program reads them.
        for (const auto &[name, inhalt] : m.platte) {
            const Marken marken = markenIn(platform::cp1252::decode(ist.at(name)));
            pruefe(marken == inhalt.marken, name.toStdString() + " holds " + zeigen(marken) +
                                                ", expected " + zeigen(inhalt.marken));
        }
        const Marken ablage = markenIn(QGuiApplication::clipboard()->text());
        pruefe(ablage == m.ablage,
               "the clipboard holds " + zeigen(ablage) + ", expected " + zeigen(m.ablage));
        // verloren names a marker found nowhere that no answer of the user dropped, which is text
        // the user kept that has vanished.
        if (const auto n = m.verloren())
            RC_FAIL(marke(*n).toStdString() + " is lost: in no window, no file, not on the "
                                              "clipboard, and no answer of the user dropped it");
    }

    // Counts walks and gives each walk folders of its own; anfangen increases it.
    int lauf = 0;
};

using Befehl = rc::state::Command<Modell, Gang>;

// Maps the drawn number onto an open window. AnFenster's precondition guarantees at least one
// window, so the modulo never divides by zero. For example, k 7 with three windows picks window 1.
inline size_t welches(const Modell &m, int k) {
    return size_t(k) % m.doks.size();
}

// Draws one kind from the list, where a kind listed twice is drawn twice as often, and a number
// from 0 to 99 for Modell::ziel to use.
inline Dateiwahl wahl(std::initializer_list<Dateiwahl::Art> arten) {
    return {*rc::gen::elementOf(std::vector<Dateiwahl::Art>(arten)), *rc::gen::inRange(0, 100)};
}

// The answers of a save dialog: every kind of name, and some that fail.
inline Dateiwahl speicherWahl() {
    using A = Dateiwahl;
    // Neu, Vorhanden and Offen are listed twice, which doubles their weight.
    return wahl({A::Abbruch, A::Leer, A::Neu, A::Neu, A::Vorhanden, A::Vorhanden, A::Offen,
                 A::Offen, A::Fehlschlag, A::Fifo});
}

// An answer to a close question: yes or no, plus the save dialog's answer in case a save dialog
// comes.
inline Antwort antwort() {
    Antwort a;
    a.ja = *rc::gen::arbitrary<bool>();
    a.datei = speicherWahl();
    return a;
}

// A command on one of the open windows, drawn by number.
struct AnFenster : Befehl {
    // Commands on a window are drawn only while one is open. k stays fixed and is mapped onto
    // whatever windows exist when the command runs.
    int k = *rc::gen::inRange(0, 100);
    void checkPreconditions(const Modell &m) const override { RC_PRE(!m.doks.empty()); }
};

struct Neu : Befehl {
    bool leiste = *rc::gen::arbitrary<bool>();
    void apply(Modell &m) const override {
        m.neuerSchritt();
        // A new window is titled Keinname.HTM, and opening it turns the document commands on.
        m.doks.push_back({m.naechsteNr++, QStringLiteral("Keinname.HTM")});
        m.befehleAn = true;
    }
    void run(const Modell &s, Gang &g) const override {
        // nextState runs apply on a copy of s, which gives the model this step must end in.
        g.schritt(s, nextState(s), [&] { leiste ? g.toolbar(1, 1) : g.trigger("mnu_Neu"); });
    }
    void show(std::ostream &os) const override { os << "Neu" << (leiste ? " (toolbar)" : ""); }
};

struct Oeffnen : Befehl {
    Dateiwahl datei = [] {
        using A = Dateiwahl;
        return wahl({A::Abbruch, A::Vorhanden, A::Vorhanden, A::Vorhanden, A::Offen, A::Offen,
                     A::Fifo, A::Unlesbar, A::Fehlt});
    }();
    void apply(Modell &m) const override {
        m.neuerSchritt();
        // The open dialog is expected in every case, even when cancelled. A cancelled dialog gives
        // no name, and the model then ends the step there.
        const std::optional<QString> ziel = m.ziel(datei);
        m.fragen.push_back({true, {}, 0, ziel, false});
        if (!ziel)
            return;
        // A file of the walk's folder that the model knows opens unchanged, holding its text and
        // markers.
        if (const auto name = m.imOrdner(*ziel); name && m.platte.count(*name)) {
            const Datei &inhalt = m.platte.at(*name);
            m.doks.push_back({m.naechsteNr++, *ziel, false, inhalt.text || !inhalt.marken.empty(),
                              inhalt.text, inhalt.marken});
            m.befehleAn = true;
        } else if (*ziel == m.fifo) {
            m.doks.push_back({m.naechsteNr++, *ziel, false});
            m.befehleAn = true;
        } else if (*ziel == m.geheim) {
            m.doks.push_back({m.naechsteNr++, *ziel, true}); // commands stay as they were
        }
    }
    void run(const Modell &s, Gang &g) const override {
        g.schritt(s, nextState(s), [&] { g.trigger("mnu_Load"); });
    }
    void show(std::ostream &os) const override { os << "Oeffnen " << name(datei.art) << datei.k; }
};

struct Tippen : AnFenster {
    bool vorn = *rc::gen::arbitrary<bool>();
    void apply(Modell &m) const override {
        m.neuerSchritt();
        Dok &d = m.doks[welches(m, k)];
        // On a marker that is new to this window, ++ creates its count at 1.
        ++d.marken[m.naechsteMarke++];
        d.geaendert = true;
    }
    void run(const Modell &s, Gang &g) const override {
        g.schritt(s, nextState(s), [&] {
            kodrin::frmChild *f = g.aktivieren(welches(s, k));
            f->Text1->moveCursor(vorn ? QTextCursor::Start : QTextCursor::End);
            // Types the marker numbered by s.naechsteMarke, the same one that apply counts.
            QTest::keyClicks(f->Text1, marke(s.naechsteMarke));
        });
    }
    void show(std::ostream &os) const override {
        os << "Tippen in " << k << (vorn ? " at the start" : " at the end");
    }
};

// Another window to the front through the window list of "&Datei".
struct Aktivieren : AnFenster {
    // Only brings a window forward, so the model changes only through neuerSchritt.
    void apply(Modell &m) const override { m.neuerSchritt(); }
    void run(const Modell &s, Gang &g) const override {
        g.schritt(s, nextState(s), [&] {
            const size_t i = welches(s, k);
            QMenu *datei = g.main->menu(QStringLiteral("mnu_Datei"));
            // Emitted by hand, so that the menu fills its window list as it does when the user
            // opens it.
            emit datei->aboutToShow();
            // An entry is '&', the one-based window number, a blank and the title; for example,
            // window 0 titled a.htm is "&1 a.htm".
            const QString eintrag = QStringLiteral("&%1 %2").arg(i + 1).arg(s.doks[i].titel);
            QAction *gefunden = nullptr;
            for (QAction *a : datei->actions())
                if (a->text() == eintrag)
                    gefunden = a;
            Gang::pruefe(gefunden != nullptr, "no entry " + eintrag.toStdString());
            gefunden->trigger();
            Gang::pruefe(g.main->aktivesDokument() == g.fenster(i),
                         "the window list did not bring window " + std::to_string(i));
        });
    }
    void show(std::ostream &os) const override { os << "Aktivieren " << k; }
};

struct Speichern : AnFenster {
    bool unter = *rc::gen::arbitrary<bool>();
    Dateiwahl datei = speicherWahl();
    void checkPreconditions(const Modell &m) const override {
        AnFenster::checkPreconditions(m);
        RC_PRE(!unter || m.befehleAn); // the item is off, and no button runs it
    }
    void apply(Modell &m) const override {
        m.neuerSchritt();
        const size_t i = welches(m, k);
        const QString titel = m.doks[i].titel;
        const std::optional<QString> ziel = m.ziel(datei);
        // The model expects a save dialog in both cases, and for a plain save it expects the
        // dialog to propose the window's title.
        m.fragen.push_back(
            {true, {}, 0, ziel, true, unter ? std::nullopt : std::optional<QString>(titel)});
        // A cancelled dialog or an empty name saves nothing; otherwise the model records window i
        // as saved under that name.
        if (ziel && !ziel->isEmpty())
            m.speichern(i, *ziel, true);
    }
    void run(const Modell &s, Gang &g) const override {
        g.schritt(s, nextState(s), [&] {
            g.aktivieren(welches(s, k));
            // Save As is drawn only while its item is on. A plain save uses the menu item while
            // that is on, and the toolbar button otherwise.
            if (unter)
                g.trigger("mnu_SaveAs");
            else if (s.befehleAn)
                g.trigger("mnu_Save");
            else
                g.toolbar(1, 3);
        });
    }
    void show(std::ostream &os) const override {
        os << (unter ? "Speichern unter " : "Speichern ") << k << " as " << name(datei.art)
           << datei.k;
    }
};

struct Schliessen : AnFenster {
    Antwort a = antwort();
    void apply(Modell &m) const override {
        m.neuerSchritt();
        // Modell::schliessen plays the drawn answer to whatever the close asks.
        m.schliessen(welches(m, k), a);
    }
    void run(const Modell &s, Gang &g) const override {
        g.schritt(s, nextState(s), [&] { g.closeDocument(g.aktivieren(welches(s, k))); });
    }
    void show(std::ostream &os) const override { os << "Schliessen " << k << " " << a; }
};

// "&Ausschneiden" of a marker the window holds; with none, of nothing.
struct Ausschneiden : AnFenster {
    int welche = *rc::gen::inRange(0, 100);
    // Picks one of the window's markers in the map's key order, by welche modulo their count. For
    // example, with three markers and welche 4 it picks the second.
    std::optional<int> ziel(const Modell &m) const {
        const Marken &marken = m.doks[welches(m, k)].marken;
        if (marken.empty())
            return std::nullopt;
        auto it = marken.begin();
        std::advance(it, welche % int(marken.size()));
        return it->first;
    }
    void apply(Modell &m) const override {
        m.neuerSchritt();
        const auto n = ziel(m);
        if (!n)
            return;
        Dok &d = m.doks[welches(m, k)];
        // Cutting removes one copy, and the entry is erased at zero so that the map compares equal
        // to markenIn.
        if (--d.marken[*n] == 0)
            d.marken.erase(*n);
        d.geaendert = true;
        // The clipboard now holds only the cut marker, and what it held before is passed to
        // verwerfen as dropped by the user.
        const Marken alt = m.ablage;
        m.ablage = {{*n, 1}};
        m.verwerfen(alt);
    }
    void run(const Modell &s, Gang &g) const override {
        g.schritt(s, nextState(s), [&] {
            kodrin::frmChild *f = g.aktivieren(welches(s, k));
            // The caret goes to the end first, so where there is no marker the cut has no
            // selection and cuts nothing.
            f->Text1->moveCursor(QTextCursor::End);
            if (const auto n = ziel(s))
                f->Text1->select(int(f->Text1->text().indexOf(marke(*n))), int(marke(*n).size()));
            s.befehleAn ? g.trigger("mnu_Cut") : g.toolbar(1, 6);
        });
    }
    void show(std::ostream &os) const override { os << "Ausschneiden in " << k << " #" << welche; }
};

// "&Einfügen", or "&Rückgängig", which empties the clipboard, at the end of the text.
struct Einfuegen : AnFenster {
    bool rueckgaengig = *rc::gen::arbitrary<bool>();
    void apply(Modell &m) const override {
        m.neuerSchritt();
        // Pasting an empty clipboard leaves the window, and its changed mark, as they were.
        if (!m.ablage.empty()) {
            Dok &d = m.doks[welches(m, k)];
            dazu(d.marken, m.ablage);
            d.geaendert = true;
        }
        if (rueckgaengig)
            m.ablage.clear();
    }
    void run(const Modell &s, Gang &g) const override {
        g.schritt(s, nextState(s), [&] {
            kodrin::frmChild *f = g.aktivieren(welches(s, k));
            f->Text1->moveCursor(QTextCursor::End);
            if (rueckgaengig)
                g.toolbar(1, 9); // its item is off after a save
            else
                s.befehleAn ? g.trigger("mnu_insert") : g.toolbar(1, 8);
        });
    }
    void show(std::ostream &os) const override {
        os << (rueckgaengig ? "Rueckgaengig in " : "Einfuegen in ") << k;
    }
};

// "E&rsetzen", "&Alle": a marker the window holds replaced by a new one, which a line end of
// any form may follow; with none, a marker it does not hold.
struct ErsetzenAlle : AnFenster {
    int welche = *rc::gen::inRange(0, 100);
    // The line end typed after the new marker is drawn from: none, CRLF, a lone CR, a lone LF,
    // U+2028 or U+2029.
    QString ende =
        *rc::gen::element(QString(), QStringLiteral("\r\n"), QStringLiteral("\r"),
                          QStringLiteral("\n"), QStringLiteral("\u2028"), QStringLiteral("\u2029"));
    void checkPreconditions(const Modell &m) const override {
        AnFenster::checkPreconditions(m);
        RC_PRE(m.befehleAn);
    }
    // Gives 0 when the window holds no marker; numbering starts at 1, so 0 is a marker the window
    // cannot hold.
    int such(const Modell &m) const {
        const Marken &marken = m.doks[welches(m, k)].marken;
        if (marken.empty())
            return 0;
        auto it = marken.begin();
        std::advance(it, welche % int(marken.size()));
        return it->first;
    }
    void apply(Modell &m) const override {
        m.neuerSchritt();
        Dok &d = m.doks[welches(m, k)];
        // The new marker's number is used up even where nothing is found.
        const int alt = such(m), neu = m.naechsteMarke++;
        // wie is how often the old marker stands in the window, and the closing message reports it
        // as both the count found and the count replaced.
        const int wie = d.marken.count(alt) ? d.marken.at(alt) : 0;
        // Replace all asks no question; it ends with one message, answered Ok.
        m.frage(QStringLiteral("insgesamt %1 Mal gefunden und %1 Mal ersetzt.").arg(wie),
                platform::mb::Ok);
        if (wie == 0) {
            m.verworfen.insert(neu); // never in the text
            return;
        }
        // Every copy of the old marker becomes the new one, so the count carries over.
        d.marken.erase(alt);
        d.marken[neu] = wie;
        d.geaendert = true;
        // A non-empty line end leaves text in the window besides its markers.
        d.text = d.text || !ende.isEmpty();
        m.verwerfen({{alt, wie}}); // replaced by the user
    }
    void run(const Modell &s, Gang &g) const override {
        g.schritt(s, nextState(s), [&] {
            g.aktivieren(welches(s, k));
            const bool gezeigt =
                g.bedienen("mnu_Replace", {{}, {}, Schluss::Knopf1}, [&](kodrin::Dialogform *form) {
                    form->feld("Text1")->setText(marke(such(s)));
                    form->feld("Text2")->setText(marke(s.naechsteMarke) + ende);
                });
            Gang::pruefe(gezeigt, "no replace dialog");
        });
    }
    void show(std::ostream &os) const override {
        os << "Ersetzen Alle in " << k << " #" << welche << " + " << ende.size() << " line end";
    }
};

// "&Beenden" (menu or toolbar), answered at random, then each changed window's question.
struct Beenden : Befehl {
    bool ja = *rc::gen::arbitrary<bool>();
    bool leiste = *rc::gen::arbitrary<bool>();
    std::vector<Antwort> antworten =
        *rc::gen::container<std::vector<Antwort>>(8, rc::gen::exec([] { return antwort(); }));
    void apply(Modell &m) const override {
        m.neuerSchritt();
        // The quit question comes first, and the answer No ends the step there.
        m.frage(QStringLiteral("Wollen Sie den RERO-Dudiru wirklich beenden?"),
                ja ? platform::mb::Yes : platform::mb::No);
        if (!ja)
            return;
        // Each open window is closed in turn as the first one, with the answers used in a cycle.
        // For example, the ninth close uses the first of the eight answers again. If schliessen
        // returns false, the quit stops and the rest stay open.
        for (size_t j = 0; !m.doks.empty(); ++j)
            if (!m.schliessen(0, antworten[j % antworten.size()]))
                return;
        // The program ends only once every window is closed.
        m.beendet = true;
        const Marken ablage = m.ablage;
        m.ablage.clear();
        m.verwerfen(ablage); // the clipboard ends with the program
    }
    void run(const Modell &s, Gang &g) const override {
        g.schritt(s, nextState(s), [&] { leiste ? g.toolbar(1, 12) : g.trigger("mnu_ende"); });
    }
    void show(std::ostream &os) const override {
        os << "Beenden " << (ja ? "Ja" : "Nein") << (leiste ? " (toolbar)" : "");
        if (ja)
            for (const Antwort &a : antworten)
                os << " " << a;
    }
};

// Walks from a new program on a new folder.
inline void gehen(Gang &g) {
    // Each walk gets a fresh folder and program. The checker draws commands from this list, where
    // those listed twice come twice as often, and runs each one against g.
    Modell start = g.anfangen();
    rc::state::check(
        start, g,
        rc::state::gen::execOneOfWithArgs<Neu, Oeffnen, Oeffnen, Tippen, Tippen, Aktivieren,
                                          Speichern, Speichern, Schliessen, Schliessen,
                                          Ausschneiden, Einfuegen, ErsetzenAlle, Beenden>());
}

} // namespace walk
