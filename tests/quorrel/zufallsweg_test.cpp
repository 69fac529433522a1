// Random walks through the document commands of the real frame: new documents, open, type,
// switch windows, save, save as, close and quit, every question and file dialog answered at
// random, checked after every step against the model of wegmodell.h.

#include "fixture.h"

#include "quickpageform.h"
#include "ueberschreibdialoge.h"
#include "wegmodell.h"

#include "support/walks.h"

#include <QDir>
#include <QPushButton>

using namespace quorrel;
using namespace wegmodell;

namespace {

// The system under test of the state walks: it drives the real frame through menus, buttons and
// keys, and each command's run calls its helpers. The command then compares the frame with the
// model through pruefen.
class ZufallswegTest : public QuorrelTest {
public:
    using QuorrelTest::flush;
    using QuorrelTest::frame;
    using QuorrelTest::klick;

    // The scripted dialogs are installed before the frame is built. vorbereiten fills the pointer
    // kept here, and pruefen reads it.
    void beforeFrame() override { dialoge = UeberschreibDialoge::installieren(d); }

    // A fresh start of every walk: no window, the folder holding only its first files.
    Modell anfang() {
        // Windows are closed without a question first, so leftovers of the last walk neither ask
        // anything nor use up scripted answers.
        for (EditForm *dok : frame->dokumente())
            dok->ohneFrageSchliessen();
        flush();
        // A walk that ended with Beenden leaves the frame hidden, and it is shown again here.
        wiederStarten();
        // The whole folder is emptied, hidden and system entries included, so that files saved by
        // an earlier walk cannot show up in the disk comparison.
        for (const QFileInfo &eintrag : QDir(dir.path())
                                            .entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                           QDir::Hidden | QDir::System)) {
            if (eintrag.isDir())
                QDir(eintrag.filePath()).removeRecursively();
            else
                QFile::remove(eintrag.filePath());
        }
        Modell m;
        m.ordnerPfad = dir.path();
        // The page Quick Page builds from the dialog's fields, which no step changes.
        if (quickPageText_.isNull()) {
            quickPage(true);
            RC_ASSERT(frame->dokumente().size() == 1u);
            quickPageText_ = frame->dokumente().front()->Editor->text();
            frame->dokumente().front()->ohneFrageSchliessen();
            flush();
        }
        m.quickPageText = quickPageText_;
        // The model's disk starts with exactly these three files, and pruefen compares it byte for
        // byte with the folder.
        m.platte = {{"a.htm", "<p>a</p>\n"}, {"b.htm", "b\r\n\xE4"}, {"sperre.txt", "sperre"}};
        for (const auto &[name, bytes] : m.platte)
            writeFile(name, bytes);
        // A subfolder that is not in m.platte, which Oeffnen may pick as a name.
        QDir(dir.path()).mkdir(ordner);
        return m;
    }

    // The program started again after it closed.
    void wiederStarten() {
        // Returning early while the frame is still visible makes this harmless after any step that
        // did not quit.
        if (frame->isVisible())
            return;
        frame->show();
        frame->activateWindow();
        // The frame must hold focus, or the key clicks of tippen would go nowhere.
        RC_ASSERT(QTest::qWaitForWindowActive(frame));
    }

    // The model's expected answers are loaded and the records of the last step are cleared.
    // pruefen later demands every queue empty and unscripted at zero, so a step must ask exactly
    // the questions the model predicts.
    void vorbereiten(const Protokoll &p) {
        dialoge->messages.clear();
        dialoge->fileCalls.clear();
        dialoge->ueberschreibFragen.clear();
        dialoge->unscripted = 0;
        dialoge->messageAnswers = p.meldungAntworten;
        dialoge->fileAnswers = p.dateiAntworten;
        dialoge->ueberschreibAntworten = p.ueberschreibAntworten;
    }

    EditForm *fenster(const Modell &m, int id) {
        const std::vector<EditForm *> doks = frame->dokumente();
        // Model windows and frame->dokumente() are matched by position, both kept in opening
        // order. For example, ids [3,5] against documents [A,B] map id 5 to B.
        for (size_t i = 0; i < m.fenster.size() && i < doks.size(); ++i)
            if (m.fenster[i].id == id)
                return doks[i];
        RC_FAIL("no window for id " + std::to_string(id));
        return nullptr;
    }

    // Makes the window current, as a click on it does.
    void aktivieren(EditForm *dok) {
        // The window is switched only when needed; the assert checks that the switch took effect.
        if (frame->aktivesDokument() != dok)
            frame->mdiArea()->setActiveSubWindow(dok->unterfenster());
        RC_ASSERT(frame->aktivesDokument() == dok);
    }

    void tippen(EditForm *dok, const QString &text) {
        // Ctrl+End puts the cursor at the end, so the text is appended just as the model's
        // `f->text += getippt()` expects.
        QTest::keyClick(dok->Editor, Qt::Key_End, Qt::ControlModifier);
        // ASCII letters and digits go out with their upper-case key code, so 'm' becomes Qt::Key_M
        // with text "m". Every other character, such as 'ä', goes out as Key_unknown carrying only
        // its text.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, dok->Editor,
                                c.isLetterOrNumber() && c.unicode() < 0x80
                                    ? Qt::Key(QChar(c).toUpper().unicode())
                                    : Qt::Key_unknown,
                                QString(c), Qt::NoModifier);
    }

    // "&Quick Page", its dialog confirmed or cancelled.
    void quickPage(bool ok) {
        // The handler either confirms with the form's BitBtn1 or rejects the dialog.
        imDialog([this, ok](QDialog *dialog) {
            if (ok)
                frame->quickPageForm->BitBtn1->click();
            else
                dialog->reject();
        });
        befehl("&Datei|&Neu|&Quick Page");
    }

    // The window list of the menu "&Fenster", as it shows when opened.
    QStringList fensterliste() {
        // Emitting aboutToShow makes the frame rebuild its window list as an opened menu would.
        // Only the checkable actions are window entries.
        emit frame->Fenster->aboutToShow();
        QStringList eintraege;
        for (QAction *a : frame->Fenster->actions())
            if (a->isCheckable())
                eintraege << a->text();
        return eintraege;
    }

    // After a flush, the model's own rules are checked first. Then the frame is compared with the
    // model: window count, each window's file, title, text, changed flag and visibility, the
    // window list, the active window, enabled buttons and menus, the disk, the messages and
    // overwrite questions, and the scripted answers, which must all be used up.
    void pruefen(const Modell &m) {
        flush();
        const std::string regel = regelfehler(m);
        if (!regel.empty())
            RC_FAIL("the model's rules: " + regel);
        RC_ASSERT(frame->isVisible());
        const std::vector<EditForm *> doks = frame->dokumente();
        RC_ASSERT(doks.size() == m.fenster.size());
        QStringList liste;
        for (size_t i = 0; i < doks.size(); ++i) {
            const Fenster &f = m.fenster[i];
            EditForm *dok = doks[i];
            const std::string wer = "window " + std::to_string(f.id) + ": ";
            if (dok->FileName != f.datei)
                RC_FAIL(wer + "file " + dok->FileName.toStdString() + ", expected " +
                        f.datei.toStdString());
            RC_ASSERT(dok->unterfenster()->windowTitle() == titelVon(f.datei));
            // Only the last 120 characters are printed, which keeps failures readable while still
            // showing the typed marks at the end.
            if (dok->Editor->text() != f.text)
                RC_FAIL(wer + "holds \"" + dok->Editor->text().right(120).toStdString() +
                        "\", expected \"" + f.text.right(120).toStdString() + "\"");
            if (dok->Editor->modified() != f.geaendert)
                RC_FAIL(wer + (f.geaendert ? "should count as changed" : "should be unchanged"));
            RC_ASSERT(dok->unterfenster()->isVisible());
            // The window at index 0 titled "x" is expected in the menu as "&1 x".
            liste << QStringLiteral("&%1 %2").arg(i + 1).arg(titelVon(f.datei));
        }
        RC_ASSERT(fensterliste() == liste);
        // With no active window in the model, as after a close, any window may be active as long
        // as one remains.
        if (m.aktiv)
            RC_ASSERT(frame->aktivesDokument() == fenster(m, *m.aktiv));
        else if (!doks.empty())
            RC_ASSERT(frame->aktivesDokument() != nullptr);
        // With no documents open, only bOpen may be enabled and only three menus may show.
        if (doks.empty()) {
            RC_ASSERT(freigegeben() == QStringList{"bOpen"});
            RC_ASSERT(menuTitel() == QStringList({"&Datei", "&Fenster", "&?"}));
        } else {
            RC_ASSERT(freigegeben().size() == alleKnoepfe());
            RC_ASSERT(menuTitel().contains("&Bearbeiten"));
        }

        const std::string platte = walks::folderDifference(m.platte, walks::readFolder(dir.path()));
        if (!platte.empty())
            RC_FAIL("disk: " + platte);

        std::vector<Meldung> gezeigt;
        for (const auto &call : dialoge->messages)
            gezeigt.push_back({call.text, call.title});
        // Messages must match in order, both text and title.
        if (gezeigt != m.protokoll.meldungen) {
            std::string text = "messages shown:";
            for (const Meldung &g : gezeigt)
                text += " [" + g.text.toStdString() + "]";
            text += "; expected:";
            for (const Meldung &g : m.protokoll.meldungen)
                text += " [" + g.text.toStdString() + "]";
            RC_FAIL(text);
        }
        RC_ASSERT(dialoge->ueberschreibFragen == m.protokoll.ueberschreibFragen);
        RC_ASSERT(dialoge->unscripted == 0);
        RC_ASSERT(dialoge->messageAnswers.empty());
        RC_ASSERT(dialoge->fileAnswers.empty());
        RC_ASSERT(dialoge->ueberschreibAntworten.empty());
    }

    // The frame's command that a step runs.
    void befehl(const QString &pfad) {
        // The path names menu levels split by '|'; an unknown entry fails the walk.
        QAction *a = eintrag(pfad);
        if (!a)
            RC_FAIL("no menu item " + pfad.toStdString());
        a->trigger();
    }

    UeberschreibDialoge *dialoge = nullptr;

private:
    QString quickPageText_;
};

using Befehl = rc::state::Command<Modell, ZufallswegTest>;

// An unset name stands for a cancelled dialog.
std::string zeigen(const std::optional<QString> &name) {
    return name ? name->toStdString() : std::string("Abbrechen");
}

// For example, a.htm with ueberschreiben false and danach v7.htm shows as "a.htm (Nein, then
// v7.htm)".
std::string zeigen(const Dateiwahl &w) {
    std::string text = zeigen(w.name);
    text += w.ueberschreiben ? " (Ja" : " (Nein";
    return text + ", then " + zeigen(w.danach) + ")";
}

// Any answer other than Yes or No shows as Abbrechen.
const char *antwortText(int antwort) {
    return antwort == platform::mb::Yes ? "Ja" : antwort == platform::mb::No ? "Nein" : "Abbrechen";
}

// The names a save dialog is answered with: files there are and files there are not, one below
// a regular file, the file of an open window, a new name; or the dialog is cancelled.
Dateiwahl waehleDatei(const Modell &s0, int nummer) {
    // An empty pick leaves wahl.name unset, which is a cancelled dialog.
    std::vector<std::string> namen = {
        "", "a.htm", "b.htm", "c.txt", "s2.htm", "sperre.txt", gesperrt.toStdString()};
    // The files of open windows are added, so a save can aim at a file another window holds.
    for (const Fenster &f : s0.fenster)
        if (const auto name = nameIm(s0, f.datei))
            namen.push_back(name->toStdString());
    // The step number makes this name new for each step, for example "w7.htm".
    namen.push_back("w" + std::to_string(nummer) + ".htm");
    const std::string name = *rc::gen::elementOf(namen);
    Dateiwahl wahl;
    if (!name.empty())
        wahl.name = QString::fromStdString(name);
    // ueberschreiben is the answer to the overwrite question. danach is an optional second name,
    // for example "v7.htm".
    wahl.ueberschreiben = *rc::gen::arbitrary<bool>();
    if (*rc::gen::arbitrary<bool>())
        wahl.danach = QStringLiteral("v%1.htm").arg(nummer);
    return wahl;
}

int waehleFenster(const Modell &s0) {
    // With no window the command is discarded, so steps that need a window are only generated when
    // one exists.
    RC_PRE(!s0.fenster.empty());
    // The upper bound of inRange is exclusive, so every index is a valid window.
    return s0.fenster[*rc::gen::inRange<size_t>(0, s0.fenster.size())].id;
}

// Yes and No each come 4 times in 9, Cancel once in 9.
int waehleAntwort() {
    return *rc::gen::weightedElement<int>(
        {{4, platform::mb::Yes}, {4, platform::mb::No}, {1, platform::mb::Cancel}});
}

// zaehler moves past the number just used, so the next step draws a fresh one; std::max keeps it
// from going back. For example, zaehler 5 with nummer 5 becomes 6.
void naechsteNummer(Modell &m, int nummer) {
    m.zaehler = std::max(m.zaehler, nummer + 1);
}

// A new document is expected as an untitled window holding the template text. It counts as changed
// and becomes active.
struct Neu : Befehl {
    bool frames = *rc::gen::arbitrary<bool>();

    void apply(Modell &m) const override {
        // Each step starts with an empty protocol, so only its own messages and answers are
        // expected.
        m.protokoll = {};
        const int id = m.naechsteId++;
        m.fenster.push_back({id, untitled, vorlagenText(frames), true});
        m.aktiv = id;
    }
    void run(const Modell &s0, ZufallswegTest &sut) const override {
        const Modell m = nextState(s0);
        sut.vorbereiten(m.protokoll);
        sut.befehl(frames ? "&Datei|&Neu|&Frame Indexdatei" : "&Datei|&Neu|&HTML Dokument");
        sut.pruefen(m);
    }
    void show(std::ostream &os) const override {
        os << "Neu " << (frames ? "Frame Indexdatei" : "HTML Dokument");
    }
};

struct QuickPage : Befehl {
    bool ok = *rc::gen::arbitrary<bool>();

    void apply(Modell &m) const override {
        m.protokoll = {};
        // A cancelled Quick Page leaves every window and the active one as they were.
        if (!ok)
            return;
        const int id = m.naechsteId++;
        m.fenster.push_back({id, untitled, m.quickPageText, true});
        m.aktiv = id;
    }
    void run(const Modell &s0, ZufallswegTest &sut) const override {
        const Modell m = nextState(s0);
        sut.vorbereiten(m.protokoll);
        sut.quickPage(ok);
        sut.pruefen(m);
    }
    void show(std::ostream &os) const override { os << "Quick Page " << (ok ? "OK" : "Abbrechen"); }
};

struct Oeffnen : Befehl {
    QString name;

    // The candidates are files that exist, a missing file, the subfolder, gesperrt, and every file
    // the model has on disk, so files saved during the walk get opened too. Names that repeat are
    // drawn more often.
    explicit Oeffnen(const Modell &s0) {
        std::vector<std::string> namen = {"a.htm",
                                          "b.htm",
                                          "fehlt.htm",
                                          "sperre.txt",
                                          ordner.toStdString(),
                                          gesperrt.toStdString()};
        for (const auto &[datei, bytes] : s0.platte)
            namen.push_back(datei.toStdString());
        name = QString::fromStdString(*rc::gen::elementOf(namen));
    }
    void apply(Modell &m) const override {
        m.protokoll = {};
        // The open dialog is answered with the full path. A file the model has on disk opens as an
        // unchanged window with its bytes as read; any other name brings an error message answered
        // with Ok, and the model then names no active window.
        m.protokoll.dateiAntworten.push_back(m.voll(name));
        if (m.platte.count(name)) {
            const int id = m.naechsteId++;
            m.fenster.push_back({id, m.voll(name), gelesen(m.platte[name]), false});
            m.aktiv = id;
        } else {
            meldung(m, QStringLiteral("Kann Datei %1 nicht öffnen").arg(m.voll(name)),
                    wegmodell::anwendungstitel(), platform::mb::Ok);
            m.aktiv.reset();
        }
    }
    void run(const Modell &s0, ZufallswegTest &sut) const override {
        const Modell m = nextState(s0);
        sut.vorbereiten(m.protokoll);
        sut.klick("bOpen");
        sut.pruefen(m);
    }
    void show(std::ostream &os) const override { os << "Oeffnen " << name.toStdString(); }
};

// Types a space, one of three non-ASCII characters or nothing, and a mark unique to the step. For
// example, nummer 4 with zeichen 1 types " ämk4.".
struct Tippen : Befehl {
    int ziel;
    int nummer;
    int zeichen = *rc::gen::inRange(0, 4);

    explicit Tippen(const Modell &s0) : ziel(waehleFenster(s0)), nummer(s0.zaehler) {}

    QString marke() const { return QStringLiteral("mk%1.").arg(nummer); }
    QString getippt() const {
        static const QString davor[] = {"", QStringLiteral("ä"), QStringLiteral("€"),
                                        QStringLiteral("∞")};
        return u' ' + davor[zeichen] + marke();
    }

    void checkPreconditions(const Modell &s0) const override { RC_PRE(s0.hat(ziel)); }
    void apply(Modell &m) const override {
        m.protokoll = {};
        naechsteNummer(m, nummer);
        Fenster *f = m.finde(ziel);
        f->text += getippt();
        f->geaendert = true;
        // Every typed mark is recorded in the model.
        m.marken.insert(marke());
        m.aktiv = ziel;
    }
    void run(const Modell &s0, ZufallswegTest &sut) const override {
        const Modell m = nextState(s0);
        sut.vorbereiten(m.protokoll);
        // The window is looked up in s0, since the step has not yet changed the frame.
        EditForm *dok = sut.fenster(s0, ziel);
        sut.aktivieren(dok);
        sut.tippen(dok, getippt());
        sut.pruefen(m);
    }
    void show(std::ostream &os) const override {
        os << "Tippen \"" << getippt().toStdString() << "\" in " << ziel;
    }
};

// Through the window list of the menu "&Fenster".
struct Aktivieren : Befehl {
    int ziel;

    explicit Aktivieren(const Modell &s0) : ziel(waehleFenster(s0)) {}

    void checkPreconditions(const Modell &s0) const override { RC_PRE(s0.hat(ziel)); }
    void apply(Modell &m) const override {
        m.protokoll = {};
        m.aktiv = ziel;
    }
    void run(const Modell &s0, ZufallswegTest &sut) const override {
        const Modell m = nextState(s0);
        sut.vorbereiten(m.protokoll);
        // stelle is the window's index. Its menu entry starts with "&stelle+1 ", so ids [2,7] with
        // ziel 7 give stelle 1 and the prefix "&2 ". The trailing space keeps "&1 " from matching
        // "&10 ".
        size_t stelle = 0;
        while (s0.fenster[stelle].id != ziel)
            ++stelle;
        // The list is rebuilt first so that its entries are current.
        sut.fensterliste();
        QAction *eintrag = nullptr;
        for (QAction *a : sut.frame->Fenster->actions())
            if (a->text().startsWith(QStringLiteral("&%1 ").arg(stelle + 1)))
                eintrag = a;
        RC_ASSERT(eintrag != nullptr);
        eintrag->trigger();
        sut.pruefen(m);
    }
    void show(std::ostream &os) const override { os << "Aktivieren " << ziel; }
};

struct Speichern : Befehl {
    int ziel;
    // knopf chooses between the toolbar button and the menu entry.
    bool knopf = *rc::gen::arbitrary<bool>();
    int nummer;
    Dateiwahl wahl;

    explicit Speichern(const Modell &s0)
        : ziel(waehleFenster(s0)), nummer(s0.zaehler), wahl(waehleDatei(s0, nummer)) {}

    void checkPreconditions(const Modell &s0) const override { RC_PRE(s0.hat(ziel)); }
    void apply(Modell &m) const override {
        m.protokoll = {};
        naechsteNummer(m, nummer);
        speichern(m, *m.finde(ziel), wahl);
        m.aktiv = ziel;
    }
    void run(const Modell &s0, ZufallswegTest &sut) const override {
        const Modell m = nextState(s0);
        sut.vorbereiten(m.protokoll);
        // The window is made current first, since both Speichern and its button act on the current
        // window.
        sut.aktivieren(sut.fenster(s0, ziel));
        if (knopf)
            sut.klick("bSave");
        else
            sut.befehl("&Datei|&Speichern");
        sut.pruefen(m);
    }
    void show(std::ostream &os) const override {
        os << "Speichern " << ziel << (knopf ? " (Knopf)" : " (Menü)") << ", Dialog "
           << zeigen(wahl);
    }
};

struct SpeichernAls : Befehl {
    int ziel;
    int nummer;
    Dateiwahl wahl;

    explicit SpeichernAls(const Modell &s0)
        : ziel(waehleFenster(s0)), nummer(s0.zaehler), wahl(waehleDatei(s0, nummer)) {}

    void checkPreconditions(const Modell &s0) const override { RC_PRE(s0.hat(ziel)); }
    void apply(Modell &m) const override {
        m.protokoll = {};
        naechsteNummer(m, nummer);
        speichernAls(m, *m.finde(ziel), wahl);
        m.aktiv = ziel;
    }
    void run(const Modell &s0, ZufallswegTest &sut) const override {
        const Modell m = nextState(s0);
        sut.vorbereiten(m.protokoll);
        sut.aktivieren(sut.fenster(s0, ziel));
        sut.befehl("&Datei|Speichern &als...");
        sut.pruefen(m);
    }
    void show(std::ostream &os) const override {
        os << "SpeichernAls " << ziel << ", Dialog " << zeigen(wahl);
    }
};

// "&Schließen" of the current window, or the close box of any window.
struct Schliessen : Befehl {
    int ziel;
    // The menu closes the window after making it current; the close box closes it without
    // activating it.
    bool menue = *rc::gen::arbitrary<bool>();
    int antwort = waehleAntwort();
    int nummer;
    Dateiwahl wahl;

    explicit Schliessen(const Modell &s0)
        : ziel(waehleFenster(s0)), nummer(s0.zaehler), wahl(waehleDatei(s0, nummer)) {}

    void checkPreconditions(const Modell &s0) const override { RC_PRE(s0.hat(ziel)); }
    void apply(Modell &m) const override {
        m.protokoll = {};
        naechsteNummer(m, nummer);
        bool nein = false;
        // schliessfrage tells whether the window closes; nein reports how, and entfernen needs
        // that.
        if (schliessfrage(m, *m.finde(ziel), antwort, wahl, nein)) {
            entfernen(m, ziel, nein);
            m.aktiv.reset();
        } else {
            // A refused close through the menu leaves the just activated window current. Through
            // the close box nothing is activated, so the model names no window.
            m.aktiv = menue ? std::optional(ziel) : std::nullopt;
        }
    }
    void run(const Modell &s0, ZufallswegTest &sut) const override {
        const Modell m = nextState(s0);
        sut.vorbereiten(m.protokoll);
        EditForm *dok = sut.fenster(s0, ziel);
        if (menue) {
            sut.aktivieren(dok);
            sut.befehl("&Datei|&Schließen");
        } else {
            dok->unterfenster()->close();
        }
        sut.pruefen(m);
    }
    void show(std::ostream &os) const override {
        os << "Schliessen " << ziel << (menue ? " (Menü)" : " (Schließfeld)") << ", "
           << antwortText(antwort) << ", Dialog " << zeigen(wahl);
    }
};

// "Be&enden" or the frame's close box: each window's question in turn.
struct Beenden : Befehl {
    bool menue = *rc::gen::arbitrary<bool>();
    int nummer;
    std::vector<std::pair<int, Dateiwahl>> antworten;

    explicit Beenden(const Modell &s0) : nummer(s0.zaehler) {
        // Half as often as a command listed once: walks that end early see few windows.
        RC_PRE(*rc::gen::arbitrary<bool>());
        // One answer and one file choice are drawn per window present at generation. Numbers
        // nummer+i keep the new names apart: nummer 3 with two windows gives w3.htm and w4.htm,
        // and zaehler becomes 5.
        for (size_t i = 0; i < s0.fenster.size(); ++i)
            antworten.emplace_back(waehleAntwort(), waehleDatei(s0, nummer + int(i)));
    }

    void apply(Modell &m) const override {
        m.protokoll = {};
        naechsteNummer(m, nummer + int(antworten.size()));
        // Ids are copied first, so the loop asks the windows in the order they had at the start.
        std::vector<int> ids;
        for (const Fenster &f : m.fenster)
            ids.push_back(f.id);
        for (size_t i = 0; i < ids.size(); ++i) {
            // Should there be more windows than drawn answers, the extra ones are answered No with
            // an empty Dateiwahl.
            const auto [antwort, wahl] =
                i < antworten.size() ? antworten[i] : std::pair(int(platform::mb::No), Dateiwahl{});
            bool nein = false;
            // The first refusal stops quitting; the remaining windows are not asked and the
            // program stays open.
            if (!schliessfrage(m, *m.finde(ids[i]), antwort, wahl, nein)) {
                m.aktiv.reset();
                return;
            }
        }
        // Every window agreed: a text that is no longer in its file was dropped by the
        // user's own answer, Nein or a later save of the same file.
        const std::vector<Fenster> geschlossen = std::move(m.fenster);
        // A moved-from vector is valid but unspecified, so it is cleared before use.
        m.fenster.clear();
        for (const Fenster &f : geschlossen)
            verwerfen(m, f.text);
        m.aktiv.reset();
        m.protokoll.beendet = true;
    }
    void run(const Modell &s0, ZufallswegTest &sut) const override {
        const Modell m = nextState(s0);
        sut.vorbereiten(m.protokoll);
        if (menue)
            sut.befehl("&Datei|Be&enden");
        else
            sut.frame->close();
        // After the flush, the frame must be hidden exactly when the model quit. It is then shown
        // again, because pruefen requires it visible.
        sut.flush();
        RC_ASSERT(sut.frame->isVisible() != m.protokoll.beendet);
        sut.wiederStarten();
        sut.pruefen(m);
    }
    void show(std::ostream &os) const override {
        os << "Beenden" << (menue ? " (Menü)" : " (Rahmen)");
        for (const auto &[antwort, wahl] : antworten)
            os << "; " << antwortText(antwort) << ", Dialog " << zeigen(wahl);
    }
};

void wandern(ZufallswegTest &sut) {
    // Each walk runs from a fresh anfang(). Commands listed twice or three times are drawn that
    // much more often among the fourteen entries, and execOneOfWithArgs passes the current state
    // to constructors that take it.
    rc::state::check(
        sut.anfang(), sut,
        rc::state::gen::execOneOfWithArgs<Neu, QuickPage, Oeffnen, Oeffnen, Tippen, Tippen, Tippen,
                                          Aktivieren, Speichern, SpeichernAls, SpeichernAls,
                                          Schliessen, Schliessen, Beenden>());
}

} // namespace

// Four tests of 50 walks each, every one from its own seed, so that each stays short on a busy
// machine; RC_PARAMS walks thousands.
TEST_F(ZufallswegTest, Dokumentbefehle1) {
    walks::check([this] { wandern(*this); }, 50, 30);
}

TEST_F(ZufallswegTest, Dokumentbefehle2) {
    walks::check([this] { wandern(*this); }, 50, 30);
}

TEST_F(ZufallswegTest, Dokumentbefehle3) {
    walks::check([this] { wandern(*this); }, 50, 30);
}

TEST_F(ZufallswegTest, Dokumentbefehle4) {
    walks::check([this] { wandern(*this); }, 50, 30);
}
