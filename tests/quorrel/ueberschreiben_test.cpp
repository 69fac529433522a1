#include "fixture.h"

#include "ueberschreibdialoge.h"

#include "support/warten.h"

#include "platform/services/dialogs.h"
#include "platform/services/services.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <optional>

using namespace quorrel;

namespace {

class UeberschreibenTest : public QuorrelTest {
protected:
    void beforeFrame() override { dialoge = UeberschreibDialoge::installieren(d); }

    // a.htm opened, typed into and saved; then c.htm opened and typed into, current.
    void zweiDateien() {
        a = oeffnen(writeFile("a.htm", "a"));
        ASSERT_NE(a, nullptr);
        QTest::keyClicks(a->Editor, "x");
        klick("bSave");
        ASSERT_EQ(readFile(pfad("a.htm")), QByteArray("xa"));
        c = oeffnen(writeFile("c.htm", "c"));
        ASSERT_NE(c, nullptr);
        QTest::keyClicks(c->Editor, "y");
    }

    UeberschreibDialoge *dialoge = nullptr;
    QPointer<EditForm> a, c;
};

} // namespace

// "Speichern als" onto a file that exists asks first. Nein keeps the file, and the dialog takes
// another name or is cancelled; Ja replaces it.
TEST_F(UeberschreibenTest, SaveAsAsksBeforeAFileIsReplaced) {
    struct Fall {
        const char *was;
        int antwort;
        std::optional<const char *> danach; // after Nein: another name, or cancelled
        const char *name;                   // the document's file afterwards
        QByteArray aDanach;
    } faelle[] = {
        {"Nein, cancelled", platform::mb::No, std::nullopt, "c.htm", "xa"},
        {"Nein, another name", platform::mb::No, "b.htm", "b.htm", "xa"},
        {"Ja", platform::mb::Yes, std::nullopt, "a.htm", "yc"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        zweiDateien();
        dialoge->fileCalls.clear();
        dialoge->fileAnswers = {pfad("a.htm")};
        if (f.antwort == platform::mb::No)
            dialoge->fileAnswers.push_back(f.danach ? std::optional(pfad(*f.danach))
                                                    : std::nullopt);
        dialoge->ueberschreibAntworten = {f.antwort};
        ausloesen("&Datei|Speichern &als...");

        ASSERT_EQ(dialoge->fileCalls.size(), 1u);
        EXPECT_TRUE(dialoge->fileCalls[0].request.flags & platform::ofn::OverwritePrompt);
        EXPECT_EQ(dialoge->ueberschreibFragen, std::vector<QString>{pfad("a.htm")});
        EXPECT_EQ(readFile(pfad("a.htm")), f.aDanach);
        EXPECT_EQ(readFile(pfad("c.htm")), QByteArray("c"));
        EXPECT_EQ(c->FileName, pfad(f.name));
        EXPECT_EQ(c->unterfenster()->windowTitle(), QString(f.name));
        EXPECT_EQ(c->Editor->modified(), f.name == QString("c.htm"));
        if (f.danach)
            EXPECT_EQ(readFile(pfad(*f.danach)), QByteArray("yc"));
        EXPECT_EQ(dialoge->unscripted, 0);
        EXPECT_TRUE(dialoge->messages.empty());

        for (EditForm *dok : frame->dokumente())
            dok->ohneFrageSchliessen();
        flush();
        dialoge->ueberschreibFragen.clear();
        QFile::remove(pfad("b.htm"));
    }
}

// The window whose file another window's "Speichern als" replaced holds a text that is now in
// no file: it counts as changed, so closing it asks. Where its text is what the file now holds,
// nothing changes.
TEST_F(UeberschreibenTest, AWindowWhoseFileAnotherWindowReplacedCountsAsChanged) {
    zweiDateien();
    dialoge->fileAnswers = {pfad("a.htm")};
    dialoge->ueberschreibAntworten = {platform::mb::Yes};
    ausloesen("&Datei|Speichern &als...");
    ASSERT_EQ(readFile(pfad("a.htm")), QByteArray("yc"));
    EXPECT_FALSE(c->Editor->modified());
    EXPECT_TRUE(a->Editor->modified());
    EXPECT_EQ(a->Editor->text(), QString("xa"));

    d.dialogs->messageAnswers = {platform::mb::Cancel};
    a->unterfenster()->close();
    flush();
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].text, "Save changes to " + pfad("a.htm") + "?");
    ASSERT_FALSE(a.isNull());

    // The same file open twice, unchanged in one window: a save of the other marks it, one of
    // the same text does not; windows of other files stay as they were.
    EditForm *zweites = oeffnen(writeFile("b.htm", "b"));
    EditForm *drittes = oeffnen(pfad("b.htm"));
    ASSERT_NE(zweites, drittes);
    QTest::keyClicks(drittes->Editor, "z");
    klick("bSave");
    EXPECT_EQ(readFile(pfad("b.htm")), QByteArray("zb"));
    EXPECT_TRUE(zweites->Editor->modified());
    EXPECT_FALSE(drittes->Editor->modified());
    EXPECT_FALSE(c->Editor->modified());
    EXPECT_TRUE(a->Editor->modified());
    zweites->Editor->setText("zb");
    zweites->Editor->setModified(false);
    klick("bSave");
    EXPECT_FALSE(zweites->Editor->modified());
}

// Two untitled documents, both given one name while the program closes: the second asks before
// it replaces the first's file; Nein and a cancelled dialog keep the program running with the
// second's text, Ja replaces the file and the program ends.
TEST_F(UeberschreibenTest, TwoUntitledDocumentsGivenOneNameAtQuit) {
    for (const int antwort : {platform::mb::No, platform::mb::Yes}) {
        SCOPED_TRACE(antwort == platform::mb::Yes ? "Ja" : "Nein");
        frame->show();
        QFile::remove(pfad("s2.htm"));
        QPointer<EditForm> eins = neu(), zwei = neu();
        QTest::keyClicks(eins->Editor, "eins");
        QTest::keyClicks(zwei->Editor, "zwei");
        dialoge->ueberschreibFragen.clear();
        d.dialogs->messages.clear();
        d.dialogs->messageAnswers = {platform::mb::Yes, platform::mb::Yes};
        dialoge->fileAnswers = {pfad("s2.htm"), pfad("s2.htm"), std::nullopt};
        dialoge->ueberschreibAntworten = {antwort};
        ausloesen("&Datei|Be&enden");
        flush();
        EXPECT_EQ(d.dialogs->messages.size(), 2u);
        EXPECT_EQ(dialoge->ueberschreibFragen, std::vector<QString>{pfad("s2.htm")});
        if (antwort == platform::mb::No) {
            EXPECT_EQ(readFile(pfad("s2.htm")), QByteArray("eins\r\n"));
            EXPECT_TRUE(frame->isVisible());
            ASSERT_FALSE(zwei.isNull());
            EXPECT_TRUE(zwei->Editor->modified());
            EXPECT_EQ(zwei->FileName, QString("Untitled"));
            ASSERT_FALSE(eins.isNull());
            EXPECT_FALSE(eins->Editor->modified());
            for (EditForm *dok : frame->dokumente())
                dok->ohneFrageSchliessen();
            flush();
        } else {
            EXPECT_EQ(readFile(pfad("s2.htm")), QByteArray("zwei\r\n"));
            EXPECT_FALSE(frame->isVisible());
            EXPECT_TRUE(eins.isNull());
            EXPECT_TRUE(zwei.isNull());
        }
    }
}

namespace {

// Types the name into the real save dialog and presses Return; a question the dialog asks is
// answered, then the dialog, if still open, is cancelled.
void nameImDialog(const QString &name, QMessageBox::StandardButton antwort, QStringList *gefragt) {
    QTimer::singleShot(0, [=] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto *feld = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // Typed into a field without the focus, the name would join the file selected first.
        dialog->activateWindow();
        if (feld &&
            testing_support::warten([&] { return QApplication::activeWindow() == dialog; })) {
            feld->setFocus();
            feld->setText(name);
            QTimer::singleShot(0, dialog, [=] {
                if (auto *frage = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    gefragt->append(frage->text());
                    frage->button(antwort)->click();
                }
            });
            QTest::keyClick(feld, Qt::Key_Return);
        } else {
            ADD_FAILURE() << "no name field to type into";
        }
        if (dialog->isVisible())
            dialog->reject();
    });
}

} // namespace

// Through the real save dialog: the question names the file; Nein leaves the dialog open and the
// file as it was, Ja replaces it.
TEST_F(UeberschreibenTest, TheRealSaveDialogAsksAndNeinKeepsTheFile) {
    zweiDateien();
    platform::installDialogs(std::make_unique<platform::QtDialogs>());
    QStringList gefragt;
    nameImDialog(pfad("a.htm"), QMessageBox::No, &gefragt);
    c->Saveas1Click();
    ASSERT_EQ(gefragt.size(), 1);
    EXPECT_TRUE(gefragt[0].contains("a.htm")) << gefragt[0].toStdString();
    EXPECT_EQ(readFile(pfad("a.htm")), QByteArray("xa"));
    EXPECT_EQ(c->FileName, pfad("c.htm"));
    EXPECT_TRUE(c->Editor->modified());

    nameImDialog(pfad("a.htm"), QMessageBox::Yes, &gefragt);
    c->Saveas1Click();
    EXPECT_EQ(gefragt.size(), 2);
    EXPECT_EQ(readFile(pfad("a.htm")), QByteArray("yc"));
    EXPECT_EQ(c->FileName, pfad("a.htm"));
    EXPECT_FALSE(c->Editor->modified());
}
