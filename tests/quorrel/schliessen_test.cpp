#include "fixture.h"

using namespace quorrel;

namespace {

class SchliessenTest : public QuorrelTest {
protected:
    // Two modified documents: one untitled, one loaded from a file.
    void zweiGeaendert() {
        unbenannt = neu();
        unbenannt->Editor->setSelText("u");
        geladen = oeffnen(datei = writeFile("g.htm", "g"));
        geladen->Editor->setSelText("x");
        frame->BrowserPath = "/usr/bin/browser";
    }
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

TEST_F(SchliessenTest, BothAnsweredNeinCloseAndTheSettingsFileIsWritten) {
    zweiGeaendert();
    d.dialogs->messageAnswers = {platform::mb::No, platform::mb::No};
    ausloesen("&Datei|Be&enden");
    flush();
    EXPECT_EQ(fragen(),
              QStringList({"Save changes to Untitled?", "Save changes to " + datei + "?"}));
    EXPECT_TRUE(unbenannt.isNull());
    EXPECT_TRUE(geladen.isNull());
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(readFile(iniPfad()), QByteArray("[Optionen]\r\nBRS=/usr/bin/browser\r\n"));
    EXPECT_EQ(readFile(datei), QByteArray("g"));
}

TEST_F(SchliessenTest, WhatStopsTheClosingKeepsEveryWindowAndTheSettingsFile) {
    struct Fall {
        const char *was;
        std::deque<int> antworten;
        std::optional<QString> speichername;
        int gefragt;
    } faelle[] = {
        {"Abbrechen at the first", {platform::mb::Cancel}, std::nullopt, 1},
        {"Abbrechen at the second", {platform::mb::No, platform::mb::Cancel}, std::nullopt, 2},
        {"Ja, save dialog cancelled", {platform::mb::Yes}, std::nullopt, 1},
        {"Ja, save failed", {platform::mb::Yes}, pfad("g.htm/x.htm"), 1},
    };
    for (const Fall &f : faelle) {
        testing_support::writeFile(iniPfad(), "[Optionen]\r\nBRS=alt\r\n");
        d.dialogs->fileAnswers.clear();
        zweiGeaendert();
        ASSERT_NE(unbenannt, geladen);
        d.dialogs->messages.clear();
        d.dialogs->messageAnswers = f.antworten;
        d.dialogs->fileAnswers = {f.speichername};
        EXPECT_FALSE(frame->close()) << f.was;
        flush();
        const int fragenAnzahl =
            int(std::count_if(d.dialogs->messages.begin(), d.dialogs->messages.end(),
                              [](const auto &m) { return m.title == QString("Bestätigen"); }));
        EXPECT_EQ(fragenAnzahl, f.gefragt) << f.was;
        ASSERT_FALSE(unbenannt.isNull()) << f.was;
        ASSERT_FALSE(geladen.isNull()) << f.was;
        EXPECT_TRUE(unbenannt->Editor->modified()) << f.was;
        EXPECT_EQ(unbenannt->Editor->text(), QString("u\r\n")) << f.was;
        EXPECT_TRUE(geladen->Editor->modified()) << f.was;
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(readFile(iniPfad()), QByteArray("[Optionen]\r\nBRS=alt\r\n")) << f.was;
        EXPECT_EQ(readFile(datei), QByteArray("g")) << f.was;
        EXPECT_EQ(freigegeben().size(), alleKnoepfe());
        for (EditForm *dok : frame->dokumente())
            dok->ohneFrageSchliessen();
        flush();
    }
}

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
    EXPECT_EQ(readFile(pfad("s.htm")), QByteArray("neu s"));
}

// An untitled, changed document, every way of closing it or the program answered Ja and the save
// dialog then cancelled: the window stays with its text, and the program keeps running.
TEST_F(SchliessenTest, JaThenACancelledSaveDialogKeepsAnUntitledText) {
    EditForm *dokument = neu();
    QTest::keyClicks(dokument->Editor, "getippt");
    QPointer<EditForm> wache(dokument);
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
        d.dialogs->fileAnswers = {std::nullopt};
        schliessen();
        flush();
        ASSERT_FALSE(wache.isNull()) << weg;
        EXPECT_EQ(fragen(), QStringList{"Save changes to Untitled?"}) << weg;
        ASSERT_EQ(d.dialogs->fileCalls.size(), 1u) << weg;
        EXPECT_TRUE(d.dialogs->fileCalls[0].save) << weg;
        EXPECT_EQ(dokument->Editor->text(), QString("getippt\r\n")) << weg;
        EXPECT_TRUE(dokument->Editor->modified()) << weg;
        EXPECT_EQ(dokument->FileName, QString("Untitled")) << weg;
        EXPECT_TRUE(frame->isVisible()) << weg;
    }
}
