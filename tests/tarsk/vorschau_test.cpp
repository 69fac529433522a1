#include "fixture.h"

#include <QTest>
#include <QToolButton>

namespace {

const QString browser = "/opt/Mein Browser/browser";

class PreviewTest : public TarskTest {
protected:
    void beforeLoad() override { setSetting("browser", browser); }
};

} // namespace

TEST_F(PreviewTest, EmptyDocumentIsNotShown) {
    tarsk::Form2 *doc = neu();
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
    const QString path = dir.filePath("neu seite.htm");
    d.dialogs->messageAnswers.push_back(platform::mb::Yes);
    d.dialogs->fileAnswers.push_back(path);
    trigger("vorschau");
    ASSERT_EQ(d.dialogs->fileCalls.size(), 1u);
    EXPECT_TRUE(d.dialogs->fileCalls[0].save);
    EXPECT_EQ(readFile(path), doc->Text1->text().toLatin1());
    EXPECT_FALSE(doc->geandert);
    ASSERT_EQ(d.launcher->calls.size(), 1u);
    EXPECT_EQ(d.launcher->calls[0].arguments, QStringList{path});
}

TEST_F(PreviewTest, SavedDocumentReachesTheBrowserAsOneArgumentWhateverItsPathHolds) {
    const QString path = writeFile("mein \"web\"; echo x & seite.htm", "<p>Hallo</p>\r\n");
    tarsk::Form2 *doc = open(path);
    ASSERT_NE(doc, nullptr);
    ASSERT_FALSE(doc->geandert);
    main->knopf("Image50")->click(); // the toolbar button runs the same command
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
