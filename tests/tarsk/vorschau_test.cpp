/*
 * Checks the preview command. It refuses an empty document, asks whether to save a changed one and
 * may save through the file dialog, then starts the configured browser with the document's path or
 * caption as its one argument. Dialogs and the launcher are recording doubles in the fixture, so
 * each test queues answers, triggers the command and reads back messages, file-dialog calls and
 * launches. The PreviewSave cases show that the browser starts even when the save is cancelled or
 * fails.
 */
#include "fixture.h"

#include <QTest>
#include <QToolButton>

#include <optional>

using tarsk::hm;

namespace {

// The path holds a space; each launch is checked to name it unchanged as the program.
const QString browser = "/opt/Mein Browser/browser";

class PreviewTest : public TarskTest {
protected:
    // Set before the program loads, so that the preview command finds this browser.
    void beforeLoad() override { setSetting("browser", browser); }
};

} // namespace

TEST_F(PreviewTest, EmptyDocumentIsNotShown) {
    tarsk::Form2 *doc = neu();
    // An empty text is refused before any save prompt, so only one message appears and nothing is
    // launched.
    doc->Text1->setText(QString());
    trigger("vorschau");
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].text, QString("Eine leere Datei kann nicht geladen werden"));
    EXPECT_EQ(d.dialogs->messages[0].style, 48);
    EXPECT_EQ(d.dialogs->messages[0].title, QString("Pelmo"));
    EXPECT_TRUE(d.launcher->calls.empty());
}

TEST_F(PreviewTest, ModifiedUnsavedDocumentAnsweredNoStartsWithItsCaption) {
    tarsk::Form2 *doc = neu();
    doc->Text1->setFocus();
    QTest::keyClicks(doc->Text1, "x");
    ASSERT_TRUE(doc->geandert);
    d.dialogs->messageAnswers.push_back(platform::mb::No);
    trigger("vorschau");
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].text,
              QString("unbenannt1 wurde geändert.\nMöchten Sie die Änderungen speichern?"));
    EXPECT_EQ(d.dialogs->messages[0].style, 35);
    EXPECT_EQ(d.dialogs->messages[0].title, QString("Pelmo"));
    EXPECT_TRUE(d.dialogs->fileCalls.empty());
    ASSERT_EQ(d.launcher->calls.size(), 1u);
    EXPECT_EQ(d.launcher->calls[0].program, browser);
    // Answered No, the unsaved document is launched with its caption unbenannt1 as the argument
    // and stays changed.
    EXPECT_EQ(d.launcher->calls[0].arguments, QStringList{"unbenannt1"});
    EXPECT_TRUE(doc->geandert);
}

TEST_F(PreviewTest, CancelAtThePromptStartsNothing) {
    tarsk::Form2 *doc = neu();
    doc->geandert = true;
    d.dialogs->messageAnswers.push_back(platform::mb::Cancel);
    trigger("vorschau");
    EXPECT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_TRUE(d.launcher->calls.empty());
}

TEST_F(PreviewTest, YesSavesThroughTheSaveDialogAndShowsTheNewFile) {
    tarsk::Form2 *doc = neu();
    doc->geandert = true;
    // The file name holds a space, and the launch must carry it as one argument.
    const QString path = dir.filePath("neu seite.htm");
    d.dialogs->messageAnswers.push_back(platform::mb::Yes);
    d.dialogs->fileAnswers.push_back(path);
    trigger("vorschau");
    ASSERT_EQ(d.dialogs->fileCalls.size(), 1u);
    EXPECT_TRUE(d.dialogs->fileCalls[0].save);
    // The saved bytes are the Latin-1 form of the editor text.
    EXPECT_EQ(readFile(path), doc->Text1->text().toLatin1());
    EXPECT_FALSE(doc->geandert);
    ASSERT_EQ(d.launcher->calls.size(), 1u);
    EXPECT_EQ(d.launcher->calls[0].arguments, QStringList{path});
}

TEST_F(PreviewTest, SavedDocumentReachesTheBrowserAsOneArgumentWhateverItsPathHolds) {
    // Quotes, semicolon and ampersand would split or chain commands if passed through a shell; the
    // whole path must reach the browser as one argument.
    const QString path = writeFile("mein \"web\"; echo x & seite.htm", "<p>Hallo</p>\r\n");
    tarsk::Form2 *doc = open(path);
    ASSERT_NE(doc, nullptr);
    ASSERT_FALSE(doc->geandert);
    main->knopf("Image50")->click(); // the toolbar button runs the same command
    // An unchanged document is launched without any prompt.
    EXPECT_TRUE(d.dialogs->messages.empty());
    ASSERT_EQ(d.launcher->calls.size(), 1u);
    EXPECT_EQ(d.launcher->calls[0].program, browser);
    EXPECT_EQ(d.launcher->calls[0].arguments, QStringList{path});
}

TEST_F(PreviewTest, BrowserThatCannotStartIsReported) {
    tarsk::Form2 *doc = neu();
    doc->geandert = false;
    d.launcher->result = false;
    trigger("vorschau");
    ASSERT_EQ(d.launcher->calls.size(), 1u);
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].text, QString("Fehler beim Starten des Browsers"));
    EXPECT_EQ(d.dialogs->messages[0].style, 48);
    EXPECT_EQ(d.dialogs->messages[0].title, QString("Pelmo"));
}

namespace {

struct SpeichernFall {
    const char *name;
    bool mitDatei;               // loaded from a file rather than new
    std::optional<QString> ziel; // given in the name dialog; none: cancelled
    bool gespeichert;
};

void PrintTo(const SpeichernFall &f, std::ostream *os) {
    *os << f.name;
}

class PreviewSave : public PreviewTest, public ::testing::WithParamInterface<SpeichernFall> {};

} // namespace

// Answered "Ja", a save that is cancelled or fails leaves the document changed and its file as it
// was, and the browser still starts, on the caption the document then has.
TEST_P(PreviewSave, TheBrowserStartsWhateverTheSaveDid) {
    const SpeichernFall &f = GetParam();
    // The file of the loaded document, checked at the end to be unchanged.
    const QString alt = writeFile("alt.htm", "<p>alt</p>\r\n");
    // A plain file, so datei.txt/x.htm names a place beneath a file, which cannot be created.
    writeFile("datei.txt", "x");
    tarsk::Form2 *doc = f.mitDatei ? open(alt) : neu();
    ASSERT_NE(doc, nullptr);
    doc->Text1->setFocus();
    QTest::keyClicks(doc->Text1, "neu");
    if (f.mitDatei && f.ziel)
        doc->setCaption(dir.filePath(*f.ziel)); // its file can no longer be written
    // Taken before the command, because a successful save changes the caption.
    const QString caption = doc->caption();
    d.dialogs->messageAnswers.push_back(platform::mb::Yes);
    // Only a new document goes through the file dialog; a nullopt answer cancels it.
    if (!f.mitDatei)
        d.dialogs->fileAnswers.push_back(f.ziel ? std::optional(dir.filePath(*f.ziel))
                                                : std::nullopt);
    trigger("vorschau");
    EXPECT_EQ(doc->geandert, !f.gespeichert);
    // The flag is set for cancel and failure alike.
    EXPECT_EQ(hm().speichernabgebrochen, !f.gespeichert);
    EXPECT_EQ(readFile(alt), QByteArray("<p>alt</p>\r\n"));
    ASSERT_EQ(d.launcher->calls.size(), 1u);
    EXPECT_EQ(d.launcher->calls[0].arguments,
              QStringList{f.gespeichert ? dir.filePath(*f.ziel) : caption});
    if (f.gespeichert)
        EXPECT_EQ(readFile(dir.filePath(*f.ziel)), doc->Text1->text().toLatin1());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, PreviewSave,
    ::testing::Values(SpeichernFall{"NameDialogAbgebrochen", false, std::nullopt, false},
                      SpeichernFall{"NeuGescheitert", false, QString("datei.txt/x.htm"), false},
                      SpeichernFall{"MitDateiGescheitert", true, QString("datei.txt/x.htm"), false},
                      SpeichernFall{"NeuGespeichert", false, QString("neu.htm"), true}),
    [](const auto &info) { return std::string(info.param.name); });
