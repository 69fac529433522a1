// Random walks through the document commands of the real main window, checked after every step
// against the model of documentwalk.h.
#include "fixture.h"

#include "documentwalk.h"

#include "support/walks.h"

#include "filepanel.h"
#include "templatepanel.h"

#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <deque>
#include <sstream>

#include <unistd.h>

using namespace documentwalk;

namespace {

// The names the file dialogs answer with: files of the walk's folder, some there from the
// start, some not yet, one the user may not write (root may), and one below a plain file, where
// every save fails.
const char *const names[] = {"a.htm", "b.htm", "c.htm",          "d.htm",
                             "e.htm", "r.htm", "datei.txt/x.htm"};
// The number of dialog names. As an index into `names` it also stands for a cancelled file dialog,
// and `inRange(0, nameCount)` never yields it.
constexpr int nameCount = int(std::size(names));

// Builds the model of the walk's starting folder, matching what `walk` writes to disk. `datei.txt`
// is a plain file, so the name `datei.txt/x.htm` lies below it. Only `r.htm` is made read-only.
Model startModel(const QString &folder) {
    Model m;
    m.folder = folder;
    m.files = {{"a.htm", "alpha"},
               {"b.htm", "beta"},
               {"c.htm", "gamma"},
               {"r.htm", "rho"},
               {"datei.txt", "kein"}};
    m.readOnly = {"r.htm"};
    // With an effective user id of 0 the process can write `r.htm` despite its permissions, so the
    // model must expect saves there to succeed.
    m.writesReadOnly = ::geteuid() == 0;
    return m;
}

// Turns program and model strings into the `std::string` that the difference report streams.
std::string show(const QString &text) {
    return text.toStdString();
}

} // namespace

// Fixture that drives a real `wendrit::TMain` window through random command walks and checks it
// against the model after every command.
class DocumentWalkTest : public WendritTest {
public:
    // The program under the walk, restarted whenever a quit ends it.
    struct Sut {
        // The test, through which the main window, its accessor and the dialog and launcher
        // doubles are reached.
        DocumentWalkTest &t;
        QString folder;
        // Answers for this step's message boxes, taken from the front one per box; once empty,
        // every further box gets Cancel.
        std::deque<Choice> choices;
        // Each message box the program raised in this step, with the editor text at that moment,
        // compared with the model's `step.asked`.
        std::vector<Asked> asked;
        // Count of file dialog calls when the step began, so only this step's dialogs are counted
        // against `step.namesUsed`.
        std::size_t fileCallsBefore = 0;
        // Entries of the exit dialog's list as the Quit timer found them, before any were
        // unchecked.
        QStringList exitListed;
        // Set the first time the Quit timer sees the exit dialog visible, so the dialog is
        // answered once and `compare` knows it appeared.
        bool exitShown = false;

        // The handler is installed after the first start and routes every message box of the
        // program to `answer`.
        Sut(DocumentWalkTest &test, const QString &f) : t(test), folder(f) {
            start();
            t.d.dialogs->onMessage = [this](const testing_doubles::MessageCall &call) {
                answer(call);
            };
        }
        // Removes the handler before the window goes, so no later box calls into a destroyed
        // `Sut`.
        ~Sut() {
            t.d.dialogs->onMessage = nullptr;
            t.closeMain();
        }

        // Opens a fresh main window on the walk's folder. It is used at construction and again
        // after a step in which the program ended.
        void start() {
            t.closeMain();
            // Removing the settings file keeps a restarted window from reading settings written by
            // the previous window.
            QFile::remove(wendrit::settingsFilePath());
            t.main = new wendrit::TMain({});
            t.main->show();
            t.tmain().filePanel()->setFolder(folder);
            t.tmain().vpanel()->setFolder(folder);
            // The browser path that `compare` expects at the front of every launch.
            t.tmain().settings().HTMLVIEWER = QStringLiteral("/usr/bin/browser");
        }

        // Every message box takes the next answer, given as the box asks it.
        void answer(const testing_doubles::MessageCall &call) {
            // Recorded before answering, so the editor text is that shown while the question was
            // asked.
            asked.push_back({call.text, call.title, call.style, t.text()});
            // The low three bits of the style select the button set, which is compared with the
            // `platform::mb` kinds below.
            const int kind = call.style & 7;
            const Choice c = choices.empty() ? Choice::Cancel : choices.front();
            if (!choices.empty())
                choices.pop_front();
            // Boxes with only an OK button get Ok whatever was queued. For OK/Cancel boxes Yes
            // means Ok and anything else means Cancel. For Yes/No/Cancel boxes, a queued No gives
            // `platform::mb::No`.
            int value = platform::mb::Ok;
            if (kind == platform::mb::YesNoCancel)
                value = c == Choice::Yes  ? platform::mb::Yes
                        : c == Choice::No ? platform::mb::No
                                          : platform::mb::Cancel;
            else if (kind == platform::mb::OkCancel)
                value = c == Choice::Yes ? platform::mb::Ok : platform::mb::Cancel;
            // The value goes to the front of the double's answer queue, which `begin` empties at
            // the start of each step.
            t.d.dialogs->messageAnswers.push_front(value);
        }

        // Resets all per-step state before `drive`. Each name becomes a full path in the folder,
        // so `b.htm` becomes `folder + "/b.htm"`, and `std::nullopt` stays a cancelled dialog.
        // Launcher calls and the exit dialog record are cleared too, so `compare` sees only this
        // step.
        void begin(const std::vector<Choice> &given, const std::vector<std::optional<QString>> &n) {
            choices.assign(given.begin(), given.end());
            asked.clear();
            t.d.dialogs->messageAnswers.clear();
            t.d.dialogs->fileAnswers.clear();
            for (const auto &name : n)
                t.d.dialogs->fileAnswers.push_back(
                    name ? std::optional<QString>(folder + u'/' + *name) : std::nullopt);
            fileCallsBefore = t.d.dialogs->fileCalls.size();
            t.d.launcher->calls.clear();
            exitShown = false;
            exitListed.clear();
        }

        // Forwarded so commands can reach the window's panels and forms through `Sut`.
        wendrit::TMainAccess tmain() const { return t.tmain(); }
        void trigger(const char *name) { t.trigger(name); }

        // Keyboard shortcuts only reach an active window. This waits until the main window is
        // active and fails the walk if it never becomes so.
        void activate() {
            t.main->activateWindow();
            RC_ASSERT(
                testing_support::warten([this] { return QApplication::activeWindow() == t.main; }));
        }

        // What differs between the program and the model after the step, or nothing.
        std::string compare(const Model &before, const Model &after, const Step &step) {
            std::ostringstream out;
            // The questions, with the text on the screen while each was asked.
            if (asked.size() != step.asked.size())
                out << "asked " << asked.size() << " questions, expected " << step.asked.size()
                    << "\n";
            // Questions are compared pairwise over the shorter of the two lists. A surplus on the
            // model's side shows only in the count line above; a surplus on the program's side is
            // listed below.
            for (std::size_t i = 0; i < std::min(asked.size(), step.asked.size()); ++i) {
                const Asked &a = asked[i], &e = step.asked[i];
                // For boxes with the critical style the program's text only has to begin with the
                // model's text; every other box must match exactly.
                const bool text = e.style & critical ? a.text.startsWith(e.text) : a.text == e.text;
                if (!text || a.title != e.title || a.style != e.style || a.shownText != e.shownText)
                    out << "question " << i << ": \"" << show(a.text) << "\" (" << show(a.title)
                        << ") over \"" << show(a.shownText) << "\", expected \"" << show(e.text)
                        << "\" (" << show(e.title) << ") over \"" << show(e.shownText) << "\"\n";
            }
            for (std::size_t i = std::min(asked.size(), step.asked.size()); i < asked.size(); ++i)
                out << "also asked: \"" << show(asked[i].text) << "\"\n";
            // The file dialogs opened during this step must equal the number of names the model
            // used; a cancelled dialog counts as one.
            const std::size_t fileCalls = t.d.dialogs->fileCalls.size() - fileCallsBefore;
            if (fileCalls != std::size_t(step.namesUsed))
                out << fileCalls << " file dialogs, expected " << step.namesUsed << "\n";
            // The exit dialog must have appeared exactly when the model expects a non-empty exit
            // list, and then with the same entries in the same order.
            if (exitShown != !step.exitList.isEmpty() || (exitShown && exitListed != step.exitList))
                out << "exit dialog listed " << show(exitListed.join(u',')) << ", expected "
                    << show(step.exitList.join(u',')) << "\n";
            QStringList browsed;
            for (const testing_doubles::LaunchCall &call : t.d.launcher->calls)
                browsed << call.program + u' ' + call.arguments.join(u' ');
            QStringList expectedBrowsed;
            for (const QString &page : step.browsed)
                expectedBrowsed << QStringLiteral("/usr/bin/browser file://") + page;
            if (browsed != expectedBrowsed)
                out << "browser started with " << show(browsed.join(u',')) << ", expected "
                    << show(expectedBrowsed.join(u',')) << "\n";
            // A hidden main window counts as an ended program. Ending without the model expecting
            // it, or the reverse, is reported.
            if (t.main->isVisible() == step.ended)
                out << (step.ended ? "the program did not end\n" : "the program ended\n");
            // After an ended step a new window is started, so `check` compares that fresh window
            // with the model's state after the step.
            if (step.ended)
                start();
            check(after, out);
            // Every marker typed is on disk, in a changed document, or given up by an answer.
            for (int marker : alive(before))
                if (!alive(after).count(marker) && !step.droppable.count(marker) &&
                    !before.givenUp.count(marker))
                    out << "marker mk" << marker << " lost unasked\n";
            return out.str();
        }

        // Compares the whole visible state with the model: the files on disk, the entry list and
        // selection, the file name, the text, the status panels, the title, the document records
        // and both file panels.
        void check(const Model &m, std::ostringstream &out) {
            // `Step` is built on a copy with no answers, used only to ask which entry, document
            // and file name the model shows, so `m` stays untouched.
            Model copy = m;
            Step look(copy, {}, {});
            const walks::Folder expected(m.files.begin(), m.files.end());
            // An empty difference means the folder on disk holds exactly the model's files with
            // the model's bytes.
            const std::string disk = walks::folderDifference(expected, walks::readFolder(folder));
            if (!disk.empty())
                out << disk << "\n";
            QStringList paths;
            for (const Doc &d : m.listed)
                paths << d.path;
            // The dropdown must list the paths of the model's open documents in the model's order.
            if (t.entries() != paths)
                out << "list " << show(t.entries().join(u',')) << ", expected "
                    << show(paths.join(u',')) << "\n";
            if (t.tmain().dropdown()->currentIndex() != look.shownEntry())
                out << "entry " << t.tmain().dropdown()->currentIndex() << " selected, expected "
                    << look.shownEntry() << "\n";
            const Doc &shown = look.shownDoc();
            if (t.tmain().Dateiname() != look.dateiname())
                out << "shows " << show(t.tmain().Dateiname()) << ", expected "
                    << show(look.dateiname()) << "\n";
            if (t.text() != shown.text)
                out << "text \"" << show(t.text()) << "\", expected \"" << show(shown.text)
                    << "\"\n";
            // The first panel shows the count of open files, for example `Offene Dateien :3` when
            // three documents are listed.
            if (t.panel(0) != QString("Offene Dateien :%1").arg(m.listed.size()))
                out << show(t.panel(0)) << "\n";
            // The fourth panel reflects whether the shown document is changed.
            if (t.panel(3) != (shown.changed ? "Geändert" : "Nicht geändert"))
                out << show(t.panel(3)) << ", expected changed " << shown.changed << "\n";
            const QString title = t.main->windowTitle();
            // With no file name the title need only start with the program's name; otherwise it
            // must be exactly the file's name followed by the suffix, for example `a.htm - RERO
            // Dudiru`.
            if (look.dateiname().isEmpty()
                    ? !title.startsWith("RERO Dudiru")
                    : title != QFileInfo(look.dateiname()).fileName() + " - RERO Dudiru")
                out << "title " << show(title) << "\n";
            checkRecords(m, look, out);
            // Both panels list the folder's files as they are.
            QStringList files;
            // The model's file names in its own order, including `datei.txt`, which both panels
            // are expected to list just as they are.
            for (const auto &[name, bytes] : m.files)
                files << name;
            QStringList inPanel;
            wendrit::FilePanel &panel = *t.tmain().filePanel();
            for (int i = 0; i < panel.FileList->count(); ++i)
                inPanel << panel.FileList->item(i)->text();
            // The file panel must also still point at the walk's folder.
            if (panel.folder() != folder || inPanel != files)
                out << "file panel " << show(panel.folder()) << ": " << show(inPanel.join(u','))
                    << "\n";
            if (t.tmain().vpanel()->vfiles() != files)
                out << "templates " << show(t.tmain().vpanel()->vfiles().join(u',')) << "\n";
        }

        // One record for each document open, and each entry leads to its own.
        void checkRecords(const Model &m, Step &look, std::ostringstream &out) {
            // Record 0 belongs to the unnamed document; every other record is matched by its file
            // name.
            wendrit::DocumentList &list = t.tmain().list();
            // One record for the unnamed document, one for each listed document, and one for a
            // deleted document while the model still holds it: two listed plus a deleted one
            // expect 4.
            const std::size_t expected = 1 + m.listed.size() + (m.deleted ? 1 : 0);
            if (list.size() != expected) {
                out << list.size() << " records, expected " << expected << "\n";
                // With a wrong count the records cannot be paired with the model, so the
                // per-record checks are skipped.
                return;
            }
            const std::size_t current = list.currentIndex();
            // Record 0 must be current exactly when the model shows the unnamed document.
            if ((current == 0) != (m.shown == Shown::Unnamed))
                out << "record " << current << " current\n";
            for (std::size_t r = 0; r < list.size(); ++r) {
                const wendrit::DocumentRecord &record = list.at(r);
                const Doc *doc = nullptr;
                // The deleted document is matched before the listed ones; `listedIndex` gives a
                // negative value for a path the model does not list.
                if (r == 0)
                    doc = &m.unnamed;
                else if (m.deleted && m.deleted->path == record.fileName)
                    doc = &*m.deleted;
                else if (const int i = look.listedIndex(record.fileName); i >= 0)
                    doc = &m.listed[std::size_t(i)];
                if (!doc) {
                    out << "record of " << show(record.fileName) << " not open\n";
                    continue;
                }
                // Duplicates are looked for only among earlier named records, so each pair is
                // reported once, from its later record.
                for (std::size_t other = 1; other < r; ++other)
                    if (list.at(other).fileName == record.fileName)
                        out << "two records of " << show(record.fileName) << "\n";
                if (record.modified != doc->changed)
                    out << "record of " << show(record.fileName) << " changed " << record.modified
                        << "\n";
                // The current record's text is not compared here; `check` compares the editor's
                // text with the shown document instead.
                if (r != current && record.text != doc->text)
                    out << "record of " << show(record.fileName) << " holds \"" << show(record.text)
                        << "\"\n";
                // The original text is compared for every record, the current one included.
                if (record.originalText != doc->original)
                    out << "record of " << show(record.fileName) << " keeps \""
                        << show(record.originalText) << "\" as original, expected \""
                        << show(doc->original) << "\"\n";
            }
        }
    };

protected:
    // Each test starts with no main window; `Sut` opens its own.
    void SetUp() override {
        WendritTest::SetUp();
        closeMain();
    }

    // `delete` on a null pointer does nothing, so this is safe to call repeatedly. Processing
    // events and then deferred deletes makes objects queued with `deleteLater` disappear before
    // the next window is made.
    void closeMain() {
        delete main;
        main = nullptr;
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void walk(int sequences, int steps);

    // Numbers the sequences so that each one works in its own folder: `w1`, `w2`, and so on.
    int walked_ = 0;
};

namespace {

using Sut = DocumentWalkTest::Sut;

// A value over the whole range, whatever the walk's length: RapidCheck scales ranges by the size
// it passes, which is the number of steps here.
template <class T> T any(rc::Gen<T> gen) {
    // Pinning the size to `rc::kNominalSize` keeps, for example, `inRange(0, nameCount + 1)`
    // reaching every index, even in a short walk.
    return *rc::gen::resize(rc::kNominalSize, std::move(gen));
}

// A command with the answers its questions and file dialogs get, generated with it so that a
// failing walk is shrunk and replayed with them.
struct WalkCommand : rc::state::Command<Model, Sut> {
    // Between 0 and 4 answers, each of them Yes, No or Cancel.
    std::vector<Choice> choices;
    std::vector<int> nameIndexes; // into `names`, nameCount for a cancelled dialog

    // One or two file dialog answers are drawn, each a name index or the cancelled value
    // `nameCount`.
    WalkCommand()
        : choices(any(rc::gen::container<std::vector<Choice>>(
              any(rc::gen::inRange(0, 5)),
              rc::gen::element(Choice::Yes, Choice::No, Choice::Cancel)))),
          nameIndexes(any(rc::gen::container<std::vector<int>>(
              any(rc::gen::inRange(1, 3)), rc::gen::inRange(0, nameCount + 1)))) {}

    // Half the time the first name is that of a document open (where one is), another than the
    // one shown where there is one: the case where two documents could come to share a file.
    int openName = any(rc::gen::inRange(0, 6));

    // Turns the indexes into names, with `nameCount` becoming a cancelled dialog. When `openName`
    // is 0, 1 or 2 and a document is open, the first name is replaced by an open document's name,
    // not the shown one if others exist. With `a.htm` and `b.htm` listed and `b.htm` shown,
    // `others` is `[a.htm]`, and `openName` 2 picks `a.htm`.
    std::vector<std::optional<QString>> fileAnswers(const Model &m) const {
        std::vector<std::optional<QString>> out;
        for (int i : nameIndexes)
            out.push_back(i < nameCount ? std::optional<QString>(names[i]) : std::nullopt);
        QStringList open, others;
        for (const Doc &d : m.listed) {
            // Only the file name is kept, since `begin` puts the folder in front of it again.
            open << QFileInfo(d.path).fileName();
            if (!(m.shown == Shown::Listed && d.path == m.shownPath))
                others << open.back();
        }
        const QStringList &from = others.isEmpty() ? open : others;
        // A cancelled first dialog is replaced as well, so this case always offers a name.
        if (openName < 3 && !from.isEmpty() && !out.empty())
            out.front() = from[openName % from.size()];
        return out;
    }

    // `simulate` changes the model through a `Step`, `drive` does the same in the program, and
    // `what` names the command when a failing walk is shown.
    virtual void simulate(Step &step) const = 0;
    virtual void drive(Sut &sut, const Model &before) const = 0;
    virtual std::string what() const = 0;

    // Advances the model while the walk is generated and shrunk, with the same answers that `run`
    // later gives the program.
    void apply(Model &m) const override {
        Step step(m, choices, fileAnswers(m));
        simulate(step);
    }

    // Predicts the step on a copy of the model, feeds the program the same answers and names,
    // drives it, and fails with the listed differences. Both `fileAnswers` calls use `before`, so
    // the model and the program see identical names.
    void run(const Model &before, Sut &sut) const override {
        Model after = before;
        Step step(after, choices, fileAnswers(before));
        simulate(step);
        sut.begin(choices, fileAnswers(before));
        drive(sut, before);
        const std::string difference = sut.compare(before, after, step);
        RC_ASSERT(difference == std::string());
    }

    // Prints the command with its answers in the dialog's own words, the names, and whether the
    // first name was an open document's.
    void show(std::ostream &os) const override {
        os << what() << " answers";
        for (Choice c : choices)
            os << (c == Choice::Yes ? " Ja" : c == Choice::No ? " Nein" : " Abbrechen");
        os << " names";
        for (int i : nameIndexes)
            os << " " << (i < nameCount ? names[i] : "(cancelled)");
        if (openName < 3)
            os << ", the first an open document's (" << openName << ")";
    }
};

struct Open : WalkCommand {
    // The open dialog, a click in the file panel, "Bearbeiten" in the template list.
    int way = any(rc::gen::inRange(0, 3));
    // An index into `names` that is never the cancelled value.
    int file = any(rc::gen::inRange(0, nameCount));
    void simulate(Step &s) const override {
        // The dialog way opens a document only when the model's dialog yields a name; a cancelled
        // dialog leaves everything unchanged.
        if (way == 0) {
            if (const auto chosen = s.nameDialog())
                s.openDocument(*chosen);
        } else if (s.exists(s.path(names[file]))) {
            s.openDocument(s.path(names[file]));
        }
    }
    void drive(Sut &sut, const Model &before) const override {
        if (way == 0) {
            sut.trigger("Laden1");
            return;
        }
        if (way == 1) {
            wendrit::FilePanel &panel = *sut.tmain().filePanel();
            // An exact text match on the panel's `flist`; no match leaves the step without action,
            // as the model expects.
            const auto found = panel.flist->findItems(names[file], Qt::MatchExactly);
            if (!found.isEmpty())
                panel.flistClick(panel.flist->row(found[0]));
            return;
        }
        wendrit::TemplatePanel &templates = *sut.tmain().vpanel();
        const auto found = templates.vlist->findItems(names[file], Qt::MatchExactly);
        if (found.isEmpty())
            return;
        templates.vlist->setCurrentItem(found[0]);
        // Selecting the item first makes the popup's action work on it.
        templates.VorlagenPopup->findChild<QAction *>("Befehlbearbeiten1")->trigger();
    }
    std::string what() const override {
        return way == 0 ? "Laden" : std::string(way == 1 ? "panel " : "template ") + names[file];
    }
};

struct Type : WalkCommand {
    void simulate(Step &s) const override {
        Doc &d = s.shownDoc();
        // Post-increment: this step uses the current number, and the next `Type` gets the one
        // after.
        d.text += marker(s.m.nextMarker++);
        d.changed = true;
    }
    // Numbers divisible by 4 gain an `ä`: 4 gives ` mk4ä`, and 5 gives ` mk5`.
    static QString marker(int n) {
        // Now and then one the entity conversion takes.
        return QString(" mk%1").arg(n) + (n % 4 == 0 ? "ä" : "");
    }
    void drive(Sut &sut, const Model &before) const override {
        platform::PlainEdit &edit = *sut.tmain().Textbox();
        // The caret goes to the end of the text, so the marker is appended as the model's `+=`
        // expects.
        edit.setSelStart(edit.textLength());
        // `before.nextMarker` is the number the model has just used, because `run` simulated on a
        // copy of `before`.
        edit.setSelText(marker(before.nextMarker));
    }
    std::string what() const override { return "type"; }
};

// The list's entry chosen, Strg+Tab or Strg+Umsch+Tab.
struct Switch : WalkCommand {
    int way = any(rc::gen::inRange(0, 3));
    int entry = any(rc::gen::inRange(0, 6));
    // With nothing listed there is no target (-1). Way 0 takes `entry` modulo the count, so entry
    // 5 of 3 gives 2. Way 1 steps back and wraps: shown 0 of 3 gives 2. Way 2 steps forward and
    // wraps: shown 2 of 3 gives 0.
    int target(const Step &s) const {
        const int count = int(s.m.listed.size());
        if (count == 0)
            return -1;
        if (way == 0)
            return entry % count;
        const int shown = s.shownEntry();
        if (way == 1)
            return shown - 1 < 0 ? count - 1 : shown - 1;
        return shown + 1 >= count ? 0 : shown + 1;
    }
    void simulate(Step &s) const override { s.switchTo(target(s)); }
    void drive(Sut &sut, const Model &) const override {
        QComboBox &dropdown = *sut.tmain().dropdown();
        // `setCurrentIndex` does not emit `activated`, so it is emitted by hand, as a user's
        // choice would do.
        if (way == 0) {
            if (dropdown.count() == 0)
                return;
            const int index = entry % dropdown.count();
            dropdown.setCurrentIndex(index);
            emit dropdown.activated(index);
            return;
        }
        // The shortcut keys only reach the editor of an active window.
        sut.activate();
        if (way == 1)
            QTest::keyClick(sut.tmain().Textbox(), Qt::Key_Tab, Qt::ControlModifier);
        else
            QTest::keyClick(sut.tmain().Textbox(), Qt::Key_Backtab,
                            Qt::ControlModifier | Qt::ShiftModifier);
    }
    std::string what() const override {
        return way == 0   ? "entry " + std::to_string(entry)
               : way == 1 ? "Strg+Tab"
                          : "Strg+Umsch+Tab";
    }
};

struct Save : WalkCommand {
    // Saves the shown document; the model decides the questions, the dialogs and the outcome on
    // disk.
    void simulate(Step &s) const override { s.saveDocument(); }
    void drive(Sut &sut, const Model &) const override { sut.trigger("Speichern1"); }
    std::string what() const override { return "Speichern"; }
};

struct SaveAs : WalkCommand {
    // Saving under a name the file dialog answers; this is where the open-name case can make two
    // documents share a file.
    void simulate(Step &s) const override { s.saveDocumentAs(); }
    void drive(Sut &sut, const Model &) const override { sut.trigger("Speichernals1"); }
    std::string what() const override { return "Speichern als"; }
};

struct Close : WalkCommand {
    // Closes the shown document, asking first where the model expects a question.
    void simulate(Step &s) const override { s.closeWithPrompt(); }
    void drive(Sut &sut, const Model &) const override { sut.trigger("Schliessen1"); }
    std::string what() const override { return "Schliessen"; }
};

struct Delete : WalkCommand {
    // Deletes the shown document's file; the model may keep the document as `deleted`.
    void simulate(Step &s) const override { s.deleteFile(); }
    void drive(Sut &sut, const Model &) const override { sut.trigger("Dateilschen1"); }
    std::string what() const override { return "Datei löschen"; }
};

// "Neues HTML Dokument", then "Erstellen" or "Abbrechen".
struct NewPage : WalkCommand {
    // Chooses between clicking Erstellen (`Button1`) and Abbrechen (`Button2`).
    bool create = any(rc::gen::arbitrary<bool>());
    void simulate(Step &s) const override {
        if (create)
            s.createNewDocument();
    }
    void drive(Sut &sut, const Model &) const override {
        sut.trigger("NeuesHTMLDokument1");
        wendrit::Tnewform &form = *sut.tmain().newform();
        (create ? form.Button1 : form.Button2)->click();
        // Where the page was not made, the dialog waits: the user leaves it.
        form.hide();
    }
    std::string what() const override { return create ? "Erstellen" : "neu, Abbrechen"; }
};

// "Umbenennen" in the file panel or the template list.
struct Rename : WalkCommand {
    bool templates = any(rc::gen::arbitrary<bool>());
    int file = any(rc::gen::inRange(0, nameCount));
    void simulate(Step &s) const override {
        // Renames only existing files; for the others `drive` finds no item and does nothing.
        if (s.exists(s.path(names[file])))
            s.renameFile(s.path(names[file]));
    }
    void drive(Sut &sut, const Model &) const override {
        if (templates) {
            wendrit::TemplatePanel &list = *sut.tmain().vpanel();
            const auto found = list.vlist->findItems(names[file], Qt::MatchExactly);
            if (found.isEmpty())
                return;
            list.vlist->setCurrentItem(found[0]);
            // The template list's action is `Umbenennen2`; the file panel's is `Umbenennen1`.
            list.VorlagenPopup->findChild<QAction *>("Umbenennen2")->trigger();
            return;
        }
        wendrit::FilePanel &panel = *sut.tmain().filePanel();
        const auto found = panel.FileList->findItems(names[file], Qt::MatchExactly);
        if (found.isEmpty())
            return;
        panel.FileList->setCurrentItem(found[0]);
        panel.FilePopup->findChild<QAction *>("Umbenennen1")->trigger();
    }
    std::string what() const override {
        return std::string(templates ? "template " : "panel ") + "rename " + names[file];
    }
};

struct Preview : WalkCommand {
    // The model records the pages it expects the browser to open; `compare` checks them against
    // the launcher double.
    void simulate(Step &s) const override { s.preview(); }
    void drive(Sut &sut, const Model &) const override { sut.trigger("VorschauinBrowser1"); }
    std::string what() const override { return "Vorschau"; }
};

struct Restore : WalkCommand {
    // Puts the shown document's original text back into it, as the model defines.
    void simulate(Step &s) const override { s.restoreOriginalText(); }
    void drive(Sut &sut, const Model &) const override {
        sut.trigger("Originaltextwiederherstellen1");
    }
    std::string what() const override { return "Originaltext wiederherstellen"; }
};

struct Accept : WalkCommand {
    // The shown document's current text becomes its original.
    void simulate(Step &s) const override { s.shownDoc().original = s.shownDoc().text; }
    void drive(Sut &sut, const Model &) const override {
        sut.trigger("AktuellenTextalsOriginaltextbernehmen1");
    }
    std::string what() const override { return "als Originaltext"; }
};

// "Beenden", the exit dialog left with one of its buttons or its close box, some marks taken
// off first. Where the program ends, it starts anew.
struct Quit : WalkCommand {
    // `SaveMarked` appears twice, so it is drawn two times in five.
    Leave leave = any(rc::gen::element(Leave::SaveMarked, Leave::SaveMarked, Leave::Back,
                                       Leave::WithoutSaving, Leave::CloseBox));
    // Up to three marks, each kept checked three times in four; entries beyond the marks stay as
    // the dialog shows them.
    std::vector<bool> marks = any(rc::gen::container<std::vector<bool>>(
        any(rc::gen::inRange(0, 4)), rc::gen::weightedElement<bool>({{3, true}, {1, false}})));
    void simulate(Step &s) const override { s.quit(leave, marks); }
    void drive(Sut &sut, const Model &) const override {
        wendrit::Texitform &form = *sut.tmain().exitform();
        // The dialog is answered from a timer that polls every 5 ms while `Beenden1` runs.
        // `exitShown` makes it act only on the first sight of the visible dialog.
        QTimer answering;
        QObject::connect(&answering, &QTimer::timeout, [&] {
            if (!form.isVisible() || sut.exitShown)
                return;
            sut.exitShown = true;
            for (int i = 0; i < form.list->count(); ++i) {
                sut.exitListed << form.list->item(i)->text();
                // A false mark unchecks its entry, leaving that document out of "save marked".
                if (std::size_t(i) < marks.size() && !marks[std::size_t(i)])
                    form.list->item(i)->setCheckState(Qt::Unchecked);
            }
            switch (leave) {
            case Leave::SaveMarked:
                form.Beenden->click();
                break;
            case Leave::Back:
                form.Button1->click();
                break;
            case Leave::WithoutSaving:
                form.Button2->click();
                break;
            case Leave::CloseBox:
                form.close();
                break;
            }
        });
        answering.start(5);
        sut.trigger("Beenden1");
        // Runs events still pending after the command, so the step's effects are in place before
        // `compare`.
        QApplication::processEvents();
    }
    std::string what() const override {
        std::string out = leave == Leave::SaveMarked      ? "Beenden, markierte speichern"
                          : leave == Leave::Back          ? "Beenden, zurück"
                          : leave == Leave::WithoutSaving ? "Beenden ohne zu speichern"
                                                          : "Beenden, Schliessfeld";
        // Each mark is shown as `+` if kept and `-` if taken off.
        for (bool mark : marks)
            out += mark ? " +" : " -";
        return out;
    }
};

} // namespace

// For each sequence, creates a fresh numbered folder, writes the start model's files to it, makes
// the read-only files read-only, opens the program on the folder and runs a state walk of random
// commands from the start model.
void DocumentWalkTest::walk(int sequences, int steps) {
    walks::check(
        [this] {
            const QString folder = dir.filePath(QString("w%1").arg(++walked_));
            QDir().mkpath(folder);
            const Model start = startModel(folder);
            for (const auto &[name, bytes] : start.files)
                writeFile(folder.mid(dir.path().size() + 1) + u'/' + name, bytes);
            for (const QString &name : start.readOnly)
                QFile::setPermissions(folder + u'/' + name, QFileDevice::ReadOwner |
                                                                QFileDevice::ReadGroup |
                                                                QFileDevice::ReadOther);
            Sut sut(*this, folder);
            // Repeating a type weights it: of 23 slots, Open has 5, Type 4, SaveAs 3, Switch 2,
            // and each other command 1.
            rc::state::check(
                start, sut,
                rc::state::gen::execOneOfWithArgs<Open, Open, Open, Open, Open, Type, Type, Type,
                                                  Type, Switch, Switch, Save, SaveAs, SaveAs,
                                                  SaveAs, Close, Delete, NewPage, Rename, Preview,
                                                  Restore, Accept, Quit>());
        },
        sequences, steps);
}

// Split for the test runner's time limit; each walks its own sequences.
TEST_F(DocumentWalkTest, Walk1) {
    // Each of the four tests passes 60 sequences and 50 steps.
    walk(60, 50);
}
TEST_F(DocumentWalkTest, Walk2) {
    walk(60, 50);
}
TEST_F(DocumentWalkTest, Walk3) {
    walk(60, 50);
}
TEST_F(DocumentWalkTest, Walk4) {
    walk(60, 50);
}
