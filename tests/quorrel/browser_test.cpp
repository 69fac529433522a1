/*
 * Tests the Testen action, reached by SpeedButton37 or the menu, and the Browser einstellen
 * action, in the QuorrelTest fixture. Answers are queued in fileAnswers before a click, and the
 * file dialogs take them. Dialog requests, messages and launcher calls are recorded and checked
 * afterwards. The tests cover several cases: no browser set, an untitled document, a save that
 * fails, an exact single argument, and the browser path reaching the ini file only on close.
 */
#include "fixture.h"

#include <QDir>

#include <optional>

using namespace quorrel;

namespace {

// The strings hold the exact filters and path the dialogs and launcher are expected to receive.
class BrowserTest : public QuorrelTest {
protected:
    const QString htmlFilter = "HTML Dokument|*.htm|Textdateien (*.txt)|*.txt|Alle Dateien|*.*";
    const QString browserFilter = "Browser|*.exe|Alle Dateien|*";
    const QString browser = "/opt/mein browser/browser";

    // The one message shown, with its caption, text and style.
    void erwarteMeldung(const char *titel, const char *text, int stil) {
        // Asserting first keeps the index 0 reads below in range.
        ASSERT_EQ(d.dialogs->messages.size(), 1u);
        EXPECT_EQ(d.dialogs->messages[0].title, QString(titel));
        EXPECT_EQ(d.dialogs->messages[0].text, QString(text));
        // The style must be OkOnly combined with the given icon flag.
        EXPECT_EQ(d.dialogs->messages[0].style, platform::mb::OkOnly | stil);
    }
};

} // namespace

TEST_F(BrowserTest, TestenWithoutABrowserWarnsThenAsksForOneAndStartsNothing) {
    EditForm *dokument = oeffnen(writeFile("seite.htm", "x"));
    ASSERT_NE(dokument, nullptr);
    // Clearing the calls left from opening makes back() refer to the dialog shown by the Testen
    // click.
    d.dialogs->fileCalls.clear();
    // In the first round nothing is queued, so the dialog is cancelled; in the second, the browser
    // is chosen. Both rounds warn and start nothing, even after a browser is chosen.
    for (bool gewaehlt : {false, true}) {
        d.dialogs->messages.clear();
        if (gewaehlt)
            d.dialogs->fileAnswers.push_back(browser);
        klick("SpeedButton37");
        erwarteMeldung("Browser wählen...", "Sie müssen zuerst den Browser auswählen",
                       platform::mb::Exclamation);
        const platform::FileDialogRequest &r = d.dialogs->fileCalls.back().request;
        EXPECT_FALSE(d.dialogs->fileCalls.back().save);
        EXPECT_EQ(r.filter, browserFilter);
        EXPECT_EQ(r.defaultExtension, QString("exe"));
        EXPECT_TRUE(d.launcher->calls.empty());
    }
    EXPECT_EQ(frame->BrowserPath, browser);
    // the open dialog has its own filter and extension back
    klick("bOpen");
    // The open dialog afterwards has the HTML filter and extension again, so the browser dialog's
    // settings do not stick.
    EXPECT_EQ(d.dialogs->fileCalls.back().request.filter, htmlFilter);
    EXPECT_EQ(d.dialogs->fileCalls.back().request.defaultExtension, QString("htm"));
    // with a browser chosen the next Testen starts it
    klick("SpeedButton37");
    ASSERT_EQ(d.launcher->calls.size(), 1u);
    EXPECT_EQ(d.launcher->calls[0].program, browser);
}

TEST_F(BrowserTest, AnUntitledDocumentIsSavedFirstAndNotShown) {
    frame->BrowserPath = browser;
    EditForm *dokument = neu();
    const QString ziel = pfad("neu.htm");
    // The queued path answers the save dialog that Testen opens for an untitled document.
    d.dialogs->fileAnswers.push_back(ziel);
    ausloesen("&Datei|Testen...");
    erwarteMeldung("Information", "Sie müssen Ihre Datei zuerst abspeichern.",
                   platform::mb::Information);
    ASSERT_EQ(d.dialogs->fileCalls.size(), 1u);
    EXPECT_TRUE(d.dialogs->fileCalls[0].save);
    // Saving happens, but this click still starts no browser; only the next one does.
    EXPECT_TRUE(d.launcher->calls.empty());
    EXPECT_EQ(dokument->FileName, ziel);
    klick("SpeedButton37");
    ASSERT_EQ(d.launcher->calls.size(), 1u);
    EXPECT_EQ(d.launcher->calls[0].arguments, QStringList{ziel});
}

// The save dialog cancelled or the file not written: the text stays changed and untitled or
// under the name it was given, nothing is on disk, and no browser starts.
TEST_F(BrowserTest, AnUntitledDocumentNotSavedStartsNothing) {
    frame->BrowserPath = browser;
    writeFile("datei.txt", "x");
    const struct {
        std::optional<QString> name;
        QString fileName;
    } faelle[] = {{std::nullopt, "Untitled"},
                  {pfad("datei.txt/neu.htm"), pfad("datei.txt/neu.htm")}};
    for (const auto &f : faelle) {
        EditForm *dokument = neu();
        QTest::keyClicks(dokument->Editor, "neu");
        d.dialogs->messages.clear();
        d.dialogs->fileAnswers = {f.name};
        klick("SpeedButton37");
        ASSERT_GE(d.dialogs->messages.size(), 1u);
        EXPECT_EQ(d.dialogs->messages[0].text,
                  QString("Sie müssen Ihre Datei zuerst abspeichern."));
        // A second message, reporting the failure, appears only when a name was given.
        EXPECT_EQ(d.dialogs->messages.size(), f.name ? 2u : 1u); // the failure is reported
        EXPECT_EQ(dokument->FileName, f.fileName);
        EXPECT_TRUE(dokument->Editor->modified());
        EXPECT_TRUE(d.launcher->calls.empty());
        // Closing without a question leaves no document behind for the next round.
        dokument->ohneFrageSchliessen();
        flush();
    }
    // Only the file written by the test exists, so neither case wrote anything.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"datei.txt"});
}

TEST_F(BrowserTest, TheBrowserGetsExactlyTheSavedPathAsOneArgument) {
    // Spaces in both the folder and the file name check that the path is passed as one argument,
    // not split.
    ASSERT_TRUE(QDir(dir.path()).mkdir("mit blank"));
    const QString datei = writeFile("mit blank/seite eins.htm", "auf der Platte");
    EditForm *dokument = oeffnen(datei);
    ASSERT_NE(dokument, nullptr);
    // The text is changed but not saved: the browser gets the file as it is on disk. The file is
    // not rewritten, and the change stays marked.
    dokument->Editor->setText("nicht gespeichert");
    frame->BrowserPath = browser;
    klick("SpeedButton37");
    ASSERT_EQ(d.launcher->calls.size(), 1u);
    EXPECT_EQ(d.launcher->calls[0].program, browser);
    EXPECT_EQ(d.launcher->calls[0].arguments, QStringList{datei});
    EXPECT_EQ(readFile(datei), QByteArray("auf der Platte"));
    EXPECT_TRUE(dokument->Editor->modified());
    EXPECT_TRUE(d.dialogs->messages.empty());

    // a browser that does not start: nothing to see
    d.launcher->result = false;
    ausloesen("&Datei|Testen...");
    EXPECT_EQ(d.launcher->calls.size(), 2u);
    EXPECT_TRUE(d.dialogs->messages.empty());
}

TEST_F(BrowserTest, ABrowserChosenInTheRunReachesTheIniFileOnlyOnClose) {
    const QString ini = "quorrel.INI";
    // Written before the frame is recreated, so the new FrameForm reads BRS when it is built.
    platform::profile::writeString(ini, "Optionen", "BRS", "/usr/bin/alt");
    delete frame.data();
    frame = new FrameForm;
    EXPECT_EQ(frame->BrowserPath, QString("/usr/bin/alt"));
    d.dialogs->fileAnswers.push_back("/opt/neu/browser");
    ausloesen("&Datei|Browser einstellen");
    EXPECT_EQ(frame->BrowserPath, QString("/opt/neu/browser"));
    // Choosing a browser leaves the ini file unchanged until close.
    EXPECT_EQ(platform::profile::readString(ini, "Optionen", "BRS"), QString("/usr/bin/alt"));
    // cancelled: the path stays
    ausloesen("&Datei|Browser einstellen");
    EXPECT_EQ(frame->BrowserPath, QString("/opt/neu/browser"));
    // The second dialog opens at the current path.
    EXPECT_EQ(d.dialogs->fileCalls[1].request.initialName, QString("/opt/neu/browser"));
    frame->close();
    EXPECT_EQ(platform::profile::readString(ini, "Optionen", "BRS"), QString("/opt/neu/browser"));
}
