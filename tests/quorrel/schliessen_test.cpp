/*
 * Tests closing changed and unchanged documents and the whole program through the Datei menu, a
 * window's close box and the frame's own close. Answers for the scripted dialogs in d.dialogs are
 * queued before each close: messageAnswers for the questions and fileAnswers for the save dialog.
 * After flush, the recorded messages and fileCalls are checked, along with which windows are gone
 * (their QPointer is null), the editor text and modified flag, and the bytes on disk. In the first
 * test both questions are answered No, the program ends and the settings file is written. A
 * Cancel, a cancelled save dialog or a failed save leaves every window open and the settings file
 * as it was.
 */
#include "fixture.h"

#include <QMdiArea>

#include <functional>
#include <optional>

using namespace quorrel;

namespace {

// Adds the two-document setup and a question collector to the shared fixture; the windows are held
// in QPointers because a successful close deletes them, and a test checks that through isNull.
class SchliessenTest : public QuorrelTest {
protected:
    // Two modified documents: one untitled, one loaded from a file.
    void zweiGeaendert() {
        unbenannt = neu();
        unbenannt->Editor->setSelText("u");
        // The path is kept in datei so tests can check later that the file on disk still holds "g"
        // when nothing was saved.
        geladen = oeffnen(datei = writeFile("g.htm", "g"));
        geladen->Editor->setSelText("x");
        // A known browser path gives the settings file a predictable BRS line when the program
        // ends.
        frame->BrowserPath = "/usr/bin/browser";
    }
    // Collects the texts of all recorded messages in order and fails on any with another title, so
    // an error message would show up here; tests that expect an error count or index messages
    // directly instead.
    QStringList fragen() const {
        QStringList texte;
        for (const auto &m : d.dialogs->messages) {
            EXPECT_EQ(m.title, QString("Bestätigen"));
            texte << m.text;
        }
        return texte;
    }

    QPointer<EditForm> unbenannt, geladen;
    QString datei;
};

} // namespace

// The questions come in creation order: the untitled document first, then the loaded one named by
// its path; No to both closes everything without writing the loaded file.
TEST_F(SchliessenTest, BothAnsweredNeinCloseAndTheSettingsFileIsWritten) {
    zweiGeaendert();
    // One answer is queued for each of the two questions.
    d.dialogs->messageAnswers = {platform::mb::No, platform::mb::No};
    ausloesen("&Datei|Be&enden");
    flush();
    EXPECT_EQ(fragen(),
              QStringList({"Save changes to Untitled?", "Save changes to " + datei + "?"}));
    EXPECT_TRUE(unbenannt.isNull());
    EXPECT_TRUE(geladen.isNull());
    EXPECT_FALSE(frame->isVisible());
    // The settings file holds exactly the section and the browser line, each ending in CRLF.
    EXPECT_EQ(readFile(iniPfad()), QByteArray("[Optionen]\r\nBRS=/usr/bin/browser\r\n"));
    EXPECT_EQ(readFile(datei), QByteArray("g"));
}

// Each case stops the program's close at a different point, and the checks that follow must find
// the state unchanged.
TEST_F(SchliessenTest, WhatStopsTheClosingKeepsEveryWindowAndTheSettingsFile) {
    struct Fall {
        const char *was;
        std::deque<int> antworten;
        // std::nullopt cancels the save dialog; a path below the regular file g.htm can never be
        // created, so that save fails.
        std::optional<QString> speichername;
        // The number of questions asked before the stop; Cancel at the second question means the
        // first was answered No and asked nothing more.
        int gefragt;
    } faelle[] = {
        {"Abbrechen at the first", {platform::mb::Cancel}, std::nullopt, 1},
        {"Abbrechen at the second", {platform::mb::No, platform::mb::Cancel}, std::nullopt, 2},
        {"Ja, save dialog cancelled", {platform::mb::Yes}, std::nullopt, 1},
        {"Ja, save failed", {platform::mb::Yes}, pfad("g.htm/x.htm"), 1},
    };
    for (const Fall &f : faelle) {
        // The settings file is reset each round to a content the program would not write itself,
        // so any write made by the refused close shows.
        testing_support::writeFile(iniPfad(), "[Optionen]\r\nBRS=alt\r\n");
        // Clears file answers left from the previous round before the setup opens the file again.
        d.dialogs->fileAnswers.clear();
        zweiGeaendert();
        ASSERT_NE(unbenannt, geladen);
        // Cleared after the setup, so only the messages of this close are counted.
        d.dialogs->messages.clear();
        d.dialogs->messageAnswers = f.antworten;
        // The one file answer is used only when a Yes leads to the untitled document's save
        // dialog.
        d.dialogs->fileAnswers = {f.speichername};
        // close returns false when the close is refused.
        EXPECT_FALSE(frame->close()) << f.was;
        flush();
        // Only the questions are counted, because a failed save adds an error message with another
        // title.
        const int fragenAnzahl =
            int(std::count_if(d.dialogs->messages.begin(), d.dialogs->messages.end(),
                              [](const auto &m) { return m.title == QString("Bestätigen"); }));
        EXPECT_EQ(fragenAnzahl, f.gefragt) << f.was;
        ASSERT_FALSE(unbenannt.isNull()) << f.was;
        ASSERT_FALSE(geladen.isNull()) << f.was;
        EXPECT_TRUE(unbenannt->Editor->modified()) << f.was;
        // Editor text reads back with a CRLF line end after the typed "u".
        EXPECT_EQ(unbenannt->Editor->text(), QString("u\r\n")) << f.was;
        EXPECT_TRUE(geladen->Editor->modified()) << f.was;
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(readFile(iniPfad()), QByteArray("[Optionen]\r\nBRS=alt\r\n")) << f.was;
        EXPECT_EQ(readFile(datei), QByteArray("g")) << f.was;
        EXPECT_EQ(freigegeben().size(), alleKnoepfe());
        // Closes the remaining windows without a question so the next round starts from no
        // documents.
        for (EditForm *dok : frame->dokumente())
            dok->ohneFrageSchliessen();
        flush();
    }
}

// One unchanged and one changed loaded document: only the changed one asks, and Yes writes it over
// its own file.
TEST_F(SchliessenTest, AnUnchangedDocumentClosesUnaskedAndASavedOneIsWritten) {
    EditForm *ruhig = oeffnen(writeFile("r.htm", "r"));
    EditForm *geaendert = oeffnen(writeFile("s.htm", "s"));
    geaendert->Editor->setSelText("neu ");
    QPointer<EditForm> a(ruhig), b(geaendert);
    d.dialogs->messageAnswers = {platform::mb::Yes};
    EXPECT_TRUE(frame->close());
    flush();
    EXPECT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
    // setSelText put "neu " at the caret, which stands at the start of the loaded text "s".
    EXPECT_EQ(readFile(pfad("s.htm")), QByteArray("neu s"));
}

// An untitled, changed document, every way of closing it or the program answered Ja and the save
// dialog then cancelled: the window stays with its text, and the program keeps running.
TEST_F(SchliessenTest, JaThenACancelledSaveDialogKeepsAnUntitledText) {
    EditForm *dokument = neu();
    QTest::keyClicks(dokument->Editor, "getippt");
    QPointer<EditForm> wache(dokument);
    // Each way is tried on the same document; it survives every round, so its typed text carries
    // over.
    const std::pair<const char *, std::function<void()>> wege[] = {
        {"&Datei|&Schließen", [&] { ausloesen("&Datei|&Schließen"); }},
        {"close box", [&] { dokument->unterfenster()->close(); }},
        {"&Datei|Be&enden", [&] { ausloesen("&Datei|Be&enden"); }},
        {"frame", [&] { frame->close(); }},
    };
    for (const auto &[weg, schliessen] : wege) {
        d.dialogs->messages.clear();
        d.dialogs->fileCalls.clear();
        d.dialogs->messageAnswers = {platform::mb::Yes};
        // Yes leads to the save dialog, and std::nullopt cancels it.
        d.dialogs->fileAnswers = {std::nullopt};
        schliessen();
        flush();
        ASSERT_FALSE(wache.isNull()) << weg;
        EXPECT_EQ(fragen(), QStringList{"Save changes to Untitled?"}) << weg;
        // Exactly one file dialog opens, and it is a save dialog.
        ASSERT_EQ(d.dialogs->fileCalls.size(), 1u) << weg;
        EXPECT_TRUE(d.dialogs->fileCalls[0].save) << weg;
        EXPECT_EQ(dokument->Editor->text(), QString("getippt\r\n")) << weg;
        EXPECT_TRUE(dokument->Editor->modified()) << weg;
        // A cancelled save leaves the placeholder name unchanged.
        EXPECT_EQ(dokument->FileName, QString("Untitled")) << weg;
        EXPECT_TRUE(frame->isVisible()) << weg;
    }
}

namespace {

// name becomes the test name; weg picks the way of closing in schliessenUeber.
struct ScheiternFall {
    const char *name;
    const char *weg;
    bool geladen; // loaded from a file rather than untitled
};

// Lets googletest print a case by its name instead of its raw bytes.
void PrintTo(const ScheiternFall &f, std::ostream *os) {
    *os << f.name;
}

// Adds a helper that maps a way's name to the close action; any name not listed, such as "Rahmen",
// closes the frame.
class SchliessenWege : public SchliessenTest {
protected:
    // Closes the document or the program the way the user picks.
    void schliessenUeber(EditForm &dokument, const std::string &weg) {
        if (weg == "Schliessen") {
            // The document is made the active subwindow first, so the menu item closes this
            // document and not another one.
            frame->mdiArea()->setActiveSubWindow(dokument.unterfenster());
            ausloesen("&Datei|&Schließen");
        } else if (weg == "Schliessfeld") {
            dokument.unterfenster()->close();
        } else if (weg == "Beenden") {
            ausloesen("&Datei|Be&enden");
        } else {
            frame->close();
        }
        flush();
    }
};

class ScheiterndesSpeichern : public SchliessenWege,
                              public ::testing::WithParamInterface<ScheiternFall> {};

} // namespace

// Answered Ja, a save that fails says so and keeps the window with its text, still changed, and
// the program running with its settings file as it was, whichever way the closing came.
TEST_P(ScheiterndesSpeichern, HaeltFensterUndProgramm) {
    const ScheiternFall &f = GetParam();
    testing_support::writeFile(iniPfad(), "[Optionen]\r\nBRS=alt\r\n");
    // This browser path differs from the one in the settings file, so a write of the settings
    // would change the file.
    frame->BrowserPath = "/usr/bin/neu";
    datei = writeFile("g.htm", "g");
    const QString gesperrt = pfad("g.htm/x.htm"); // below a regular file: never written
    EditForm *dokument = f.geladen ? oeffnen(datei) : neu();
    ASSERT_NE(dokument, nullptr);
    QTest::keyClicks(dokument->Editor, "neu");
    const QString text = dokument->Editor->text();
    // A loaded document saves to its FileName without a dialog, so that name is pointed at the
    // path that cannot be created; an untitled document gets the same path through its save
    // dialog.
    if (f.geladen)
        dokument->FileName = gesperrt;
    else
        d.dialogs->fileAnswers = {gesperrt};
    d.dialogs->messageAnswers = {platform::mb::Yes};
    QPointer<EditForm> wache(dokument);
    schliessenUeber(*dokument, f.weg);

    ASSERT_FALSE(wache.isNull());
    // Two messages: the question and the error about the failed save.
    ASSERT_EQ(d.dialogs->messages.size(), 2u);
    EXPECT_EQ(d.dialogs->messages[0].text,
              "Save changes to " + (f.geladen ? gesperrt : "Untitled") + "?");
    EXPECT_EQ(d.dialogs->messages[0].title, QString("Bestätigen"));
    EXPECT_EQ(d.dialogs->messages[1].text, "Kann Datei " + gesperrt + " nicht erstellen");
    EXPECT_EQ(dokument->Editor->text(), text);
    EXPECT_TRUE(dokument->Editor->modified());
    EXPECT_EQ(dokument->FileName, gesperrt);
    EXPECT_TRUE(frame->isVisible());
    // Only the one document was ever opened, and it must still be there.
    EXPECT_EQ(frame->dokumente().size(), 1u);
    EXPECT_EQ(freigegeben().size(), alleKnoepfe());
    EXPECT_EQ(readFile(datei), QByteArray("g"));
    EXPECT_EQ(readFile(iniPfad()), QByteArray("[Optionen]\r\nBRS=alt\r\n"));

    d.dialogs->messages.clear();
    // The second close, answered No, closes the window and still does not touch the original file.
    d.dialogs->messageAnswers = {platform::mb::No};
    schliessenUeber(*dokument, f.weg);
    EXPECT_TRUE(wache.isNull());
    EXPECT_EQ(readFile(datei), QByteArray("g"));
}

// The loaded document is closed all four ways; the untitled one only through the menu items.
INSTANTIATE_TEST_SUITE_P(
    Wege, ScheiterndesSpeichern,
    ::testing::Values(ScheiternFall{"GeladenSchliessen", "Schliessen", true},
                      ScheiternFall{"GeladenSchliessfeld", "Schliessfeld", true},
                      ScheiternFall{"GeladenBeenden", "Beenden", true},
                      ScheiternFall{"GeladenRahmen", "Rahmen", true},
                      ScheiternFall{"UnbenanntSchliessen", "Schliessen", false},
                      ScheiternFall{"UnbenanntBeenden", "Beenden", false}),
    [](const auto &info) { return std::string(info.param.name); });

namespace {

// antwort stays std::nullopt when zwei is unchanged, because no question is asked; geschlossen is
// the expected outcome.
struct ZweitesFall {
    const char *name;
    const char *weg; // "Schliessen" (made current first) or its close box
    bool aendern;    // typed into before
    std::optional<int> antwort;
    bool speichern; // Ja's save dialog gives a name
    bool geschlossen;
};

void PrintTo(const ZweitesFall &f, std::ostream *os) {
    *os << f.name;
}

class ZweitesVonDrei : public SchliessenWege, public ::testing::WithParamInterface<ZweitesFall> {};

} // namespace

// Closing the middle one of three documents, also while another is current, touches only it:
// the others keep their text and marks, every button stays enabled and a document's menus stay;
// closing the program then asks only for what is still changed.
TEST_P(ZweitesVonDrei, SchliesstNurDiesesUndFragtNurDanach) {
    const ZweitesFall &f = GetParam();
    EditForm *eins = neu();
    QTest::keyClicks(eins->Editor, "eins");
    EditForm *zwei = neu();
    if (f.aendern)
        QTest::keyClicks(zwei->Editor, "zwei");
    EditForm *drei = neu();
    // Taken before the close, so it can be compared with the text afterwards or with the saved
    // file.
    const QString zweiText = zwei->Editor->text();
    QPointer<EditForm> wache(zwei);
    if (f.antwort)
        d.dialogs->messageAnswers = {*f.antwort};
    const QString ziel = pfad("zwei.htm");
    if (f.speichern)
        d.dialogs->fileAnswers = {ziel};

    // Through its close box, zwei is closed without being made active first.
    schliessenUeber(*zwei, f.weg);
    // An unchanged document closes without a question.
    EXPECT_EQ(fragen(), f.aendern ? QStringList{"Save changes to Untitled?"} : QStringList{});
    EXPECT_EQ(wache.isNull(), f.geschlossen);
    EXPECT_EQ(frame->dokumente().size(), f.geschlossen ? 2u : 3u);
    if (wache) {
        EXPECT_EQ(zwei->Editor->text(), zweiText);
        EXPECT_TRUE(zwei->Editor->modified());
    }
    if (f.speichern)
        EXPECT_EQ(readFile(ziel), zweiText.toLatin1());
    EXPECT_EQ(eins->Editor->text(), QString("eins\r\n"));
    EXPECT_TRUE(eins->Editor->modified());
    // drei was never typed into, so it stays unmodified.
    EXPECT_FALSE(drei->Editor->modified());
    ASSERT_NE(frame->aktivesDokument(), nullptr);
    EXPECT_EQ(freigegeben().size(), alleKnoepfe());
    // Menu titles still include &Bearbeiten, so another document's menus remain after one closes.
    EXPECT_TRUE(menuTitel().contains("&Bearbeiten"));

    d.dialogs->messages.clear();
    // Cancel at the first question stops the program's close, so exactly one question is asked
    // whether two or three documents remain.
    d.dialogs->messageAnswers = {platform::mb::Cancel};
    EXPECT_FALSE(frame->close());
    flush();
    EXPECT_EQ(fragen().size(), 1);
    EXPECT_EQ(frame->dokumente().size(), f.geschlossen ? 2u : 3u);
}

// Seven cases cover unchanged, No, Cancel and Yes, each by the menu and by the close box while in
// the background.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ZweitesVonDrei,
    ::testing::Values(
        ZweitesFall{"Unveraendert", "Schliessen", false, std::nullopt, false, true},
        ZweitesFall{"UnveraendertImHintergrund", "Schliessfeld", false, std::nullopt, false, true},
        ZweitesFall{"Nein", "Schliessen", true, platform::mb::No, false, true},
        ZweitesFall{"NeinImHintergrund", "Schliessfeld", true, platform::mb::No, false, true},
        ZweitesFall{"AbbrechenImHintergrund", "Schliessfeld", true, platform::mb::Cancel, false,
                    false},
        ZweitesFall{"JaGespeichert", "Schliessen", true, platform::mb::Yes, true, true},
        ZweitesFall{"JaImHintergrundGespeichert", "Schliessfeld", true, platform::mb::Yes, true,
                    true}),
    [](const auto &info) { return std::string(info.param.name); });
