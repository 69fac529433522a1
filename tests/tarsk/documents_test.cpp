/*
 * GoogleTest checks of how documents are created, opened, saved, closed and printed, driven
 * through the menu actions that `trigger` calls by name. Before each action, a test queues the
 * answers its dialogs will receive in `messageAnswers`, `fileAnswers`, `printAnswers` or
 * `setupAnswers`. Afterwards it inspects the recorded `messages`, `fileCalls` and print `jobs`,
 * along with the document's flags and the bytes on disk. The cases cover several groups: numbering
 * of new documents; the load size limit and line-end handling; byte and character fidelity on
 * save; failed saves, which must leave the old file and the changed flag in place; close and quit
 * prompts with each answer; and windows sharing one file, where saving one marks the others as
 * changed.
 */
#include "fixture.h"

#include "support/fifo.h"
#include "support/limits.h"

#include "dokument/dateibefehle.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/services/busycursor.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

using namespace tarsk;
using platform::mb::Cancel;
using platform::mb::No;
using platform::mb::Yes;

// The text every new document starts with, with CR LF line ends; the save tests compare written
// bytes against its Latin-1 form.
const QString templateText = "<HTML>\r\n<HEAD>\r\n<TITLE>Titel der Seite hier angeben</TITLE>\r\n"
                             "</HEAD>\r\n<BODY>\r\n\r\n</BODY>\r\n</HTML>";

// Numbers keep rising: after unbenannt3 is closed, the next new document is unbenannt4, not
// unbenannt3 again.
TEST_F(TarskTest, NewDocumentsAreNumberedAndNeverReused) {
    Form2 *first = neu();
    EXPECT_EQ(first->Text1->text(), templateText);
    EXPECT_FALSE(first->geandert);
    EXPECT_TRUE(first->dateispeichernunter);
    neu();
    neu();
    EXPECT_EQ(captions(), (std::vector<QString>{"unbenannt1", "unbenannt2", "unbenannt3"}));
    EXPECT_EQ(hm().offenedokumente, 3);
    trigger("schliessen"); // closes unbenannt3, unchanged: no question
    EXPECT_TRUE(d.dialogs->messages.empty());
    // Lets the events queued by the close be handled before the next document is created.
    QApplication::processEvents();
    neu();
    EXPECT_EQ(captions(), (std::vector<QString>{"unbenannt1", "unbenannt2", "unbenannt4"}));
    EXPECT_EQ(active()->caption(), QString("unbenannt4"));
    EXPECT_TRUE(main->isEnabled());
}

// Boundary case: 65000 bytes opens and 65001 is refused. The loaded length is 65000 + 2, because
// the unterminated line gains CR LF.
TEST_F(TarskTest, FilesBelow65001BytesOpenLargerOnesAreRefused) {
    const QString small = writeFile("small.htm", QByteArray(65000, 'a'));
    const QString big = writeFile("big.htm", QByteArray(65001, 'a'));
    Form2 *doc = open(small);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->Text1->textLength(), 65002); // the line gets its CR LF
    open(big);
    // The refused file adds no document, and exactly one message reports it.
    EXPECT_EQ(main->dokumente().size(), 1u);
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].text, QString("Die Datei ist zu groß um geöffnet zu werden."));
    EXPECT_EQ(d.dialogs->messages[0].title, QString("Pelmo"));
    EXPECT_EQ(d.dialogs->messages[0].style, 0);
    // `open` passes through the file dialog, so the first recorded call is the request made for
    // small.htm; the filter alternates description and pattern, separated by '|'.
    EXPECT_EQ(d.dialogs->fileCalls[0].request.flags, 2054);
    EXPECT_EQ(d.dialogs->fileCalls[0].request.filter,
              QString("HTML-Dateien *.htm;*.html|*.html;*.htm|Textdateien *.txt|*.txt|"
                      "Alle Dateien *.*|*.*"));
}

// A path that does not exist adds no document and no message; a cancelled dialog (`nullopt`) opens
// nothing either.
TEST_F(TarskTest, OpeningAMissingFileEndsQuietly) {
    open(dir.filePath("fehlt.htm"));
    EXPECT_TRUE(main->dokumente().empty());
    EXPECT_TRUE(d.dialogs->messages.empty());
    d.dialogs->fileAnswers.push_back(std::nullopt); // cancelled
    trigger("offnen");
    EXPECT_TRUE(main->dokumente().empty());
}

// Traced cases: a missing final CR LF is added; a lone CR becomes CR LF; a lone LF stays and the
// line still gets CR LF; an empty file stays empty.
TEST_F(TarskTest, LineEndsOnLoading) {
    const struct {
        QByteArray file;
        QString loaded;
    } cases[] = {
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\r\nb", "a\r\nb\r\n"}, // unterminated last line
        {"a\rb\r", "a\r\nb\r\n"}, // lone CR
        {"a\nb\n", "a\nb\n\r\n"}, // lone LF stays inside the line
        {"", ""},
        {"\r\n\r\n", "\r\n\r\n"},
    };
    int n = 0;
    for (const auto &c : cases) {
        // Each case writes its own file, f0.htm, f1.htm and so on.
        Form2 *doc = open(writeFile(QString("f%1.htm").arg(n++), c.file));
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->Text1->text(), c.loaded) << c.file.toStdString();
        EXPECT_FALSE(doc->geandert);
        // A loaded file already has a name, so it is neither changed nor waiting for a save-as.
        EXPECT_FALSE(doc->dateispeichernunter);
    }
}

// The caption is the path exactly as given, upper-case extension included.
TEST_F(TarskTest, CaptionKeepsThePathsCaseAndSaveWritesThatFile) {
    const QString path = writeFile("Seite.HTM", "<p>Alt</p>\r\n");
    Form2 *doc = open(path);
    EXPECT_EQ(doc->caption(), path);
    // Start 3 and length 3 select "Alt" in "<p>Alt</p>", which is then replaced, giving
    // "<p>Neu</p>".
    doc->Text1->select(3, 3);
    doc->Text1->setSelText("Neu");
    EXPECT_TRUE(doc->geandert);
    trigger("speichern");
    EXPECT_EQ(readFile(path), QByteArray("<p>Neu</p>\r\n"));
    // Only the file under the exact path is written; no upper-cased variant is created.
    EXPECT_FALSE(QFile::exists(path.toUpper()));
    EXPECT_FALSE(doc->geandert);
    EXPECT_FALSE(hm().speichernabgebrochen);
}

// Every byte value except CR, followed by CR LF. A lone CR would be turned into CR LF on loading,
// so it would not survive the round trip.
TEST_F(TarskTest, EveryByteValueSurvivesOpenAndSave) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        if (b != '\r')
            all.append(char(b));
    all.append("\r\n");
    const QString path = writeFile("bytes.htm", all);
    Form2 *doc = open(path);
    // Marked as changed so that the save actually writes the file.
    doc->geandert = true;
    trigger("speichern");
    EXPECT_EQ(readFile(path), all);
}

TEST_F(TarskTest, TypedCharactersOutsideTheCodePageAreSavedAsReferences) {
    const QString path = writeFile("zeichen.htm", "");
    Form2 *doc = open(path);
    doc->Text1->setSelText(QString::fromUtf8("∞€"));
    trigger("speichern");
    // ∞ has no byte in the code page and is written as the decimal reference &#8734;; € has one
    // and is written as the single byte 0x80.
    EXPECT_EQ(readFile(path), QByteArray("&#8734;\x80"));
}

TEST_F(TarskTest, FailedSaveKeepsTheOldFileAndReports) {
    const QString path = writeFile("alt.htm", "alt\r\n");
    Form2 *doc = open(path);
    doc->Text1->setSelText("neu");
    // A path below a regular file cannot be written, even as root.
    const QString blocked = writeFile("datei.txt", "x") + "/x.htm";
    doc->setCaption(blocked);
    trigger("speichern");
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].style, platform::mb::Exclamation);
    EXPECT_EQ(d.dialogs->messages[0].title, QString("Pelmo"));
    EXPECT_TRUE(hm().speichernabgebrochen);
    // After the failure, the document stays changed and keeps the new caption, and the old file
    // keeps its bytes.
    EXPECT_TRUE(doc->geandert);
    EXPECT_EQ(doc->caption(), blocked);
    EXPECT_EQ(readFile(path), QByteArray("alt\r\n"));
}

TEST_F(TarskTest, SaveAsWritesTheChosenFileAndTakesItsName) {
    Form2 *doc = neu();
    const QString path = dir.filePath("Neu.html");
    d.dialogs->fileAnswers.push_back(path);
    // A new document has no file yet, so the save dialog is shown and the answer queued above is
    // used.
    trigger("speichern"); // no file yet: asks for a name
    ASSERT_EQ(d.dialogs->fileCalls.size(), 1u);
    EXPECT_TRUE(d.dialogs->fileCalls[0].save);
    EXPECT_EQ(d.dialogs->fileCalls[0].request.flags, 2054);
    // The new file holds the template, and its path becomes the caption.
    EXPECT_EQ(readFile(path), templateText.toLatin1());
    EXPECT_EQ(doc->caption(), path);
    EXPECT_FALSE(doc->dateispeichernunter);
    EXPECT_FALSE(hm().speichernabgebrochen);

    // The answer is consumed only when the action runs, so queuing it before the blocking file
    // exists works.
    d.dialogs->fileAnswers.push_back(dir.filePath("datei.txt") + "/x.htm");
    writeFile("datei.txt", "x");
    trigger("speichernunter");
    // The failed save-as sets the cancelled flag and keeps the earlier caption; one message
    // reports the failure.
    EXPECT_TRUE(hm().speichernabgebrochen);
    EXPECT_EQ(doc->caption(), path);
    EXPECT_EQ(d.dialogs->messages.size(), 1u);
}

// The name the save dialog gives is the file written, double quotes and all; the file a quoted
// part of it names stays as it was.
TEST_F(TarskTest, SaveAsWritesANameWithDoubleQuotesAsItIs) {
    const QString entwurf = writeFile("Entwurf.htm", "alt");
    Form2 *doc = neu();
    const QString ziel = dir.filePath("mein \"Entwurf\".htm");
    d.dialogs->fileAnswers.push_back(ziel);
    trigger("speichernunter");
    EXPECT_EQ(readFile(ziel), templateText.toLatin1());
    EXPECT_EQ(readFile(entwurf), QByteArray("alt"));
    EXPECT_EQ(doc->caption(), ziel);
    EXPECT_FALSE(hm().speichernabgebrochen);
}

// `answers` are queued for the question asked on close, and `saveAnswers` for the name dialog
// (relative to `dir`, `nullopt` = cancelled); `closed` and `written` are the expected outcomes.
struct PromptCase {
    const char *name;
    std::vector<int> answers;
    std::vector<std::optional<QString>> saveAnswers;
    bool closed;
    bool written;
};

class ClosePrompt : public TarskTest, public ::testing::WithParamInterface<PromptCase> {};

// Traced cases: Yes with a name saves and closes; Yes with the dialog cancelled keeps the document
// and writes nothing; No closes without saving; Cancel keeps the document.
TEST_P(ClosePrompt, AnswersOfTheClosePrompt) {
    const PromptCase &c = GetParam();
    Form2 *doc = neu();
    doc->Text1->setSelText("x");
    for (int a : c.answers)
        d.dialogs->messageAnswers.push_back(a);
    const QString target = dir.filePath("gespeichert.htm");
    for (const auto &s : c.saveAnswers)
        d.dialogs->fileAnswers.push_back(s ? std::optional<QString>(dir.filePath(*s))
                                           : std::nullopt);
    trigger("schliessen");
    QApplication::processEvents();
    ASSERT_GE(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].text,
              QString("unbenannt1 wurde geändert.\rMöchten Sie die Änderungen speichern?"));
    EXPECT_EQ(d.dialogs->messages[0].style, 35);
    EXPECT_EQ(d.dialogs->messages[0].title, QString("Pelmo"));
    EXPECT_EQ(main->dokumente().empty(), c.closed);
    EXPECT_EQ(QFile::exists(target), c.written);
    if (!c.closed) {
        EXPECT_TRUE(active()->geandert);
        EXPECT_EQ(hm().offenedokumente, 1);
    } else {
        EXPECT_EQ(hm().offenedokumente, 0);
        // Once the last document is gone, `leiste1` is hidden.
        EXPECT_FALSE(main->leiste1->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ClosePrompt,
    ::testing::Values(PromptCase{"YesSaved", {Yes}, {QString("gespeichert.htm")}, true, true},
                      PromptCase{"YesSaveDialogCancelled", {Yes}, {std::nullopt}, false, false},
                      PromptCase{"No", {No}, {}, true, false},
                      PromptCase{"Cancel", {Cancel}, {}, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

// Closing a new, changed document or quitting, answering "Ja" and then cancelling the name
// dialog keeps the document open with its text and the program running; answered "Nein" next
// time, it closes.
class CancelledNameDialog : public TarskTest, public ::testing::WithParamInterface<const char *> {
protected:
    // Closes by the path the parameter names: the close command, the quit command, the document's
    // subwindow or the main window. The events the close queues are then handled before the
    // checks.
    void schliessen(Form2 *doc) {
        const std::string weg = GetParam();
        if (weg == "Schliessen")
            trigger("schliessen");
        else if (weg == "Beenden")
            trigger("beenden");
        else if (weg == "Dokumentfenster")
            qobject_cast<QMdiSubWindow *>(doc->parentWidget())->close();
        else
            main->close();
        QApplication::processEvents();
    }
};

TEST_P(CancelledNameDialog, KeepsTheTextAndTheProgram) {
    Form2 *doc = neu();
    // The keys are typed at the cursor, so only the start of the text is known; the full text is
    // saved for the comparison after the close.
    QTest::keyClicks(doc->Text1, "Getippt");
    const QString text = doc->Text1->text();
    ASSERT_TRUE(text.startsWith("Getippt"));
    d.dialogs->messageAnswers.push_back(Yes);
    d.dialogs->fileAnswers.push_back(std::nullopt);
    schliessen(doc);
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    // The single file call shows that the name dialog was shown after Yes and then cancelled.
    ASSERT_EQ(d.dialogs->fileCalls.size(), 1u); // the name dialog was shown
    ASSERT_EQ(main->dokumente().size(), 1u);
    EXPECT_EQ(active(), doc);
    EXPECT_EQ(doc->Text1->text(), text);
    EXPECT_TRUE(doc->geandert);
    EXPECT_TRUE(doc->dateispeichernunter);
    EXPECT_EQ(doc->caption(), QString("unbenannt1"));
    EXPECT_EQ(hm().offenedokumente, 1);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->leiste1->isVisible());

    // The same path answered No now closes the document.
    d.dialogs->messageAnswers.push_back(No);
    schliessen(doc);
    EXPECT_TRUE(main->dokumente().empty());
}

INSTANTIATE_TEST_SUITE_P(Wege, CancelledNameDialog,
                         ::testing::Values("Schliessen", "Dokumentfenster", "Beenden",
                                           "Hauptfenster"),
                         [](const auto &info) { return std::string(info.param); });

// A save-as cancelled earlier must not stop Yes from saving to the file the document already has;
// no file answer is queued. Inserting "b" before "a" plus the CR LF added on load gives "ba\r\n".
TEST_F(TarskTest, AfterACancelledSaveDialogYesSavesAFileDocument) {
    const QString path = writeFile("a.htm", "a");
    Form2 *doc = open(path);
    doc->Text1->setSelText("b");
    d.dialogs->fileAnswers.push_back(std::nullopt);
    trigger("speichernunter");
    EXPECT_TRUE(hm().speichernabgebrochen);
    d.dialogs->messageAnswers.push_back(Yes);
    trigger("schliessen");
    QApplication::processEvents();
    EXPECT_TRUE(main->dokumente().empty());
    EXPECT_EQ(readFile(path), QByteArray("ba\r\n"));
}

class ExitTest : public TarskTest {
protected:
    // Three new documents, only the second changed, so quitting asks exactly once.
    void prepare() {
        neu();
        neu()->Text1->setSelText("x");
        neu();
    }
};

TEST_F(ExitTest, CancelKeepsEverythingOpen) {
    prepare();
    d.dialogs->messageAnswers.push_back(Cancel);
    trigger("beenden");
    EXPECT_EQ(d.dialogs->messages.size(), 1u); // only the modified one asks
    EXPECT_EQ(main->dokumente().size(), 3u);
    EXPECT_EQ(hm().offenedokumente, 3);
    EXPECT_TRUE(main->isVisible());
    // Cancel leaves the document that asked, unbenannt2, active.
    EXPECT_EQ(active()->caption(), QString("unbenannt2"));
}

TEST_F(ExitTest, NoClosesEverything) {
    prepare();
    d.dialogs->messageAnswers.push_back(No);
    trigger("beenden");
    QApplication::processEvents();
    EXPECT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_TRUE(main->dokumente().empty());
    EXPECT_EQ(hm().offenedokumente, 0);
    EXPECT_FALSE(main->isVisible());
}

// Printing with 2 copies creates one job holding the plain text. Printer setup is then answered,
// and a second print is cancelled (`nullopt`), which adds no job but still counts as a print
// dialog.
TEST_F(TarskTest, PrintingPrintsThePlainTextInTheChosenCopies) {
    Form2 *doc = neu();
    d.printing->printAnswers.push_back(2);
    trigger("drucken");
    ASSERT_EQ(d.printing->jobs.size(), 1u);
    EXPECT_EQ(d.printing->jobs[0].text, doc->Text1->text());
    EXPECT_EQ(d.printing->jobs[0].copies, 2);
    d.printing->setupAnswers.push_back(true);
    trigger("druckereinrichten");
    d.printing->printAnswers.push_back(std::nullopt);
    trigger("drucken");
    EXPECT_EQ(d.printing->printDialogs, 2);
    EXPECT_EQ(d.printing->setupDialogs, 1);
    EXPECT_EQ(d.printing->jobs.size(), 1u);
}

// A file that cannot be read: the one message, then the window as it was before.
TEST_F(TarskTest, AFailedLoadReportsOnceAndRestoresTheWindow) {
    // One round with no document and one with a document; each round clears the messages and loads
    // a missing path directly through `dokumentladen`.
    for (int offen : {0, 1}) {
        if (offen)
            neu();
        d.dialogs->messages.clear();
        hm().dateipfad = dir.filePath("verschwunden.htm");
        dokumentladen();
        ASSERT_EQ(d.dialogs->messages.size(), 1u) << offen;
        EXPECT_EQ(d.dialogs->messages[0].text, QString("Fehler beim Öffnen der Datei"));
        EXPECT_EQ(d.dialogs->messages[0].style, 0);
        EXPECT_EQ(d.dialogs->messages[0].title, QString("Pelmo"));
        // The window is restored as it was: the same document count, `leiste1` visible only when a
        // document exists, main window enabled, no hourglass, and `Text2` empty.
        EXPECT_EQ(int(main->dokumente().size()), offen);
        EXPECT_EQ(main->leiste1->isVisible(), offen == 1);
        EXPECT_TRUE(main->isEnabled());
        EXPECT_FALSE(platform::hourglassShown());
        EXPECT_EQ(main->Text2->text(), QString());
    }
}

TEST_F(TarskTest, SavingOntoAFifoIsRefusedLikeAFailedSave) {
    // The save dialog's answer is this FIFO. `finish()` must return true, otherwise the save
    // blocked on it.
    testing_support::WatchedFifo fifo(dir.filePath("rohr.htm"));
    Form2 *doc = neu();
    doc->Text1->setSelText("x");
    ASSERT_TRUE(doc->geandert);
    d.dialogs->fileAnswers.push_back(fifo.path());
    trigger("speichern");
    EXPECT_TRUE(fifo.finish()) << "the save blocked on the FIFO";
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].text,
              platform::RuntimeError(platform::err::PathFileAccess).description());
    EXPECT_EQ(d.dialogs->messages[0].style, platform::mb::Exclamation);
    EXPECT_EQ(d.dialogs->messages[0].title, QString("Pelmo"));
    EXPECT_TRUE(hm().speichernabgebrochen);
    EXPECT_TRUE(doc->geandert);
    // The refused save does not take the FIFO's path as caption.
    EXPECT_EQ(doc->caption(), QString("unbenannt1"));
}

// A second hard link to the file must read the new text after the save, so both names still show
// one content.
TEST_F(TarskTest, SavingAFileWithASecondLinkKeepsBothNamesTogether) {
    const QString path = writeFile("seite.htm", "<p>Alt</p>\r\n");
    const QString other = dir.filePath("zweiter.htm");
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    Form2 *doc = open(path);
    doc->Text1->select(3, 3);
    doc->Text1->setSelText("Neu");
    trigger("speichern");
    EXPECT_TRUE(d.dialogs->messages.empty());
    EXPECT_FALSE(doc->geandert);
    EXPECT_EQ(readFile(path), QByteArray("<p>Neu</p>\r\n"));
    EXPECT_EQ(readFile(other), QByteArray("<p>Neu</p>\r\n"));
}

// Only root can hand the file to other ids; after the save, the file must still have the owner and
// group set here.
TEST_F(TarskTest, SavingAnotherUsersFileKeepsItsOwner) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may save another user's file";
    const QString path = writeFile("fremd.htm", "<p>Alt</p>\r\n");
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 4321, 8765), 0);
    Form2 *doc = open(path);
    doc->Text1->setSelText("x");
    trigger("speichern");
    EXPECT_EQ(readFile(path), QByteArray("x<p>Alt</p>\r\n"));
    const QFileInfo info(path);
    EXPECT_EQ(info.ownerId(), 4321u);
    EXPECT_EQ(info.groupId(), 8765u);
}

// A file its owner made read-only is not replaced, though its folder takes new files; root
// would write through it.
TEST_F(TarskTest, SavingAReadOnlyFileIsRefused) {
    // Runs as a user other than root, because root writes through a read-only file; the string is
    // the reason reported when no such user is available.
    EXPECT_CHILD_PASSED(
        testing_support::asOrdinaryUser(
            dir.path(),
            [&] {
                const QString path = writeFile("geschuetzt.htm", "alt\r\n");
                // Read permission only for owner and others, so the owner cannot write; the folder
                // still takes new files.
                QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther);
                Form2 *doc = open(path);
                doc->Text1->setSelText("neu");
                d.dialogs->messages.clear();
                trigger("speichern");
                ASSERT_EQ(d.dialogs->messages.size(), 1u);
                EXPECT_EQ(d.dialogs->messages[0].text,
                          platform::RuntimeError(platform::err::PermissionDenied).description());
                EXPECT_EQ(d.dialogs->messages[0].style, platform::mb::Exclamation);
                EXPECT_TRUE(hm().speichernabgebrochen);
                EXPECT_TRUE(doc->geandert);
                EXPECT_EQ(readFile(path), QByteArray("alt\r\n"));
            }),
        "no unprivileged user to run as");
}

// A file whose last line has no line end gets one on loading, and saving writes exactly the text
// shown; loaded and saved again, the file stays as it is.
TEST_F(TarskTest, SavingALoadedFileWritesItsTextAndASecondRoundChangesNothing) {
    const QString path = writeFile("zwei.htm", "<p>eins</p>\r\n<p>zwei</p>");
    const QByteArray gespeichert = "<p>eins</p>\r\n<p>zwei</p>\r\n";
    // Two rounds. The first load adds the missing CR LF, and the save writes exactly the text
    // shown; the second round finds that text and leaves it unchanged.
    for (int runde = 0; runde < 2; ++runde) {
        Form2 *doc = open(path);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->Text1->text(), QString::fromLatin1(gespeichert)) << runde;
        EXPECT_FALSE(doc->geandert);
        trigger("speichern");
        // Only the open dialog is recorded, so saving a named file asked for no name; the list is
        // cleared at the end of each round.
        EXPECT_EQ(d.dialogs->fileCalls.size(), 1u) << "only the open dialog";
        EXPECT_EQ(readFile(path), gespeichert) << runde;
        EXPECT_FALSE(doc->geandert);
        trigger("schliessen");
        QApplication::processEvents();
        EXPECT_TRUE(main->dokumente().empty());
        d.dialogs->fileCalls.clear();
    }
    EXPECT_TRUE(d.dialogs->messages.empty());
}

// A file open in two windows: once one of them is saved, the other no longer shows what the file
// holds and counts as changed, so that closing it asks before its text is dropped. Saved under
// the other window's name, the same.
class ZweiFensterEinerDatei : public TarskTest, public ::testing::WithParamInterface<const char *> {
protected:
    // Activates the document's subwindow, so that triggered actions apply to it.
    void zeigen(Form2 *doc) {
        main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(doc->parentWidget()));
    }
};

TEST_P(ZweiFensterEinerDatei, DasAndereFensterGiltAlsGeaendert) {
    const QString path = writeFile("a.htm", "<p>a</p>\r\n");
    // "Speichern" saves a second window of the same file; "SpeichernUnter" saves a new document
    // under the file's path.
    const bool speichern = std::string(GetParam()) == "Speichern";
    Form2 *erstes = open(path);
    Form2 *zweites = speichern ? open(path) : nullptr;
    zeigen(erstes);
    QTest::keyClicks(erstes->Text1, "eins");
    trigger("speichern");
    ASSERT_FALSE(erstes->geandert);
    if (speichern) {
        zeigen(zweites);
        QTest::keyClicks(zweites->Text1, "zwei");
        trigger("speichern");
    } else {
        zweites = neu();
        d.dialogs->fileAnswers.push_back(path); // replacing it was approved in the dialog
        trigger("speichernunter");
    }
    ASSERT_EQ(active(), zweites);
    // The file now holds the second window's text, so the first window no longer matches it and
    // counts as changed.
    EXPECT_FALSE(readFile(path).contains("eins"));
    EXPECT_TRUE(erstes->geandert);
    EXPECT_FALSE(zweites->geandert);

    // A window whose text is the file's stays unchanged.
    Form2 *drittes = open(path);
    trigger("speichern");
    EXPECT_FALSE(drittes->geandert);
    EXPECT_TRUE(erstes->geandert);

    // Cancel on the question keeps all three windows, and the first one keeps its typed text.
    d.dialogs->messageAnswers.push_back(Cancel);
    qobject_cast<QMdiSubWindow *>(erstes->parentWidget())->close();
    QApplication::processEvents();
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].text,
              path + " wurde geändert.\rMöchten Sie die Änderungen speichern?");
    EXPECT_EQ(main->dokumente().size(), 3u);
    EXPECT_TRUE(erstes->Text1->text().startsWith("eins"));
}

INSTANTIATE_TEST_SUITE_P(Wege, ZweiFensterEinerDatei,
                         ::testing::Values("Speichern", "SpeichernUnter"),
                         [](const auto &info) { return std::string(info.param); });

// Quitting: a save in answer to one question leaves another window of the same file changed,
// which then asks too, though it was unchanged when its turn came.
TEST_F(ExitTest, EinFensterDasEinSpeichernVeraendertFragtAuch) {
    const QString path = writeFile("a.htm", "<p>a</p>\r\n");
    Form2 *erstes = open(path);
    Form2 *zweites = open(path);
    QTest::keyClicks(erstes->Text1, "eins");
    QTest::keyClicks(zweites->Text1, "zwei");
    main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(erstes->parentWidget()));
    trigger("speichern");
    ASSERT_FALSE(erstes->geandert);
    // The first question is for the second window: Yes saves "zwei" into the file and marks the
    // first window as changed. Its question then follows, and Cancel stops the quit.
    d.dialogs->messageAnswers = {Yes, Cancel};
    trigger("beenden");
    QApplication::processEvents();
    ASSERT_EQ(d.dialogs->messages.size(), 2u);
    EXPECT_EQ(d.dialogs->messages[1].text,
              path + " wurde geändert.\rMöchten Sie die Änderungen speichern?");
    EXPECT_EQ(active(), erstes);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->dokumente().size(), 2u);
    EXPECT_TRUE(erstes->geandert);
    EXPECT_TRUE(erstes->Text1->text().startsWith("eins"));
    EXPECT_TRUE(readFile(path).startsWith("zwei"));
}
