/*
 * Drives the templates panel of the main window through its list, its context-menu actions and
 * modal dialogs. After each step it checks the files on disk, the panel's list and the file
 * panel's list. The fixture gives every test a fresh "vorlagen" subfolder of the temporary
 * directory and points both panels at it. Dialog answers are queued before the action that opens
 * the dialog: whenModal for the command editor and folder form, and d.dialogs for message boxes
 * and file dialogs. d.dialogs records each call it serves, so the tests can inspect them
 * afterwards.
 */
#include "fixture.h"
#include "modal.h"

#include "filepanel.h"
#include "folderbrowser.h"
#include "tbform.h"
#include "templatepanel.h"
#include "tvsetform.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeView>
#include <QTreeWidget>

using wendrit::Tbform;
using wendrit_testing::whenModal;

namespace {

// Helpers read the panel's tree widget and the file panel's list widget through their public
// members, so the checks see the entries as listed.
class TemplateTest : public WendritTest {
protected:
    void SetUp() override {
        WendritTest::SetUp();
        // The subfolder is created first, so both panels are given a folder that exists; the file
        // paths below are relative to dir and so carry the "vorlagen/" prefix.
        QDir(dir.path()).mkdir("vorlagen");
        folder = dir.filePath("vorlagen");
        panelOf().setFolder(folder);
        tmain().filePanel()->setFolder(folder);
    }
    wendrit::TemplatePanel &panelOf() { return *tmain().vpanel(); }
    // Writes the file and then makes the panel read its folder again, so the new entry shows in
    // shown() and item() at once; returns the full path from writeFile.
    QString write(const QString &name, const QByteArray &bytes) {
        const QString path = writeFile("vorlagen/" + name, bytes);
        panelOf().readFiles();
        return path;
    }
    // Collects the top-level entry texts in list order, so comparing them also checks the panel's
    // sort order.
    QStringList shown() {
        QStringList out;
        for (int i = 0; i < panelOf().vlist->topLevelItemCount(); ++i)
            out << panelOf().vlist->topLevelItem(i)->text(0);
        return out;
    }
    QStringList filePanelNames() {
        QStringList out;
        for (int i = 0; i < tmain().filePanel()->flist->count(); ++i)
            out << tmain().filePanel()->flist->item(i)->text();
        return out;
    }
    // Fails the test unless exactly one entry has this exact text, but still returns the first
    // match, or null when there is none.
    QTreeWidgetItem *item(const QString &name) {
        const auto found = panelOf().vlist->findItems(name, Qt::MatchExactly);
        EXPECT_EQ(found.size(), 1) << name.toStdString();
        return found.value(0);
    }
    // Clicks the centre of the entry's rectangle in the viewport, as a user picks a template;
    // select() below only makes the entry current, without a click.
    void click(const QString &name) {
        QTreeWidget *list = panelOf().vlist;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item(name)).center());
    }
    void select(const QString &name) { panelOf().vlist->setCurrentItem(item(name)); }
    // Looks the action up by object name among the popup's children and triggers it without
    // opening the menu; a missing name stops the test.
    void popup(const char *name) {
        QAction *action = panelOf().VorlagenPopup->findChild<QAction *>(name);
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }
    // Fills the command editor and answers it.
    static void answerEditor(const QString &name, const QString &start, const QString &end,
                             bool ok = true) {
        // The handler runs when the next Tbform is shown modally, so it must be armed before the
        // popup action that opens the editor; OK saves, Abbrechen cancels.
        whenModal<Tbform>([=](Tbform &editor) {
            editor.name->setText(name);
            editor.start->setText(start);
            editor.ende->setText(end);
            QTest::mouseClick(ok ? editor.OK : editor.Abbrechen, Qt::LeftButton);
        });
    }
    QString folder;
};

} // namespace

TEST_F(TemplateTest, ListsTheFolderAndAppliesOrInsertsOnAClick) {
    write("zeile.txt", "<b>Fett</b>\r\nzwei");
    write("kursiv.Bef", "<i><//></i>");
    write("gross.BEF", "<u><//></u>");
    write("bild.jpg", "x");
    write("seite.htm", "<p>");
    // Of the five files only bild.jpg is left out, and both the .Bef and .BEF spellings count as
    // templates, so the mask ignores the extension's case; the rest come in name order.
    EXPECT_EQ(shown(), QStringList({"gross.BEF", "kursiv.Bef", "seite.htm", "zeile.txt"}));
    // The entry's user data holds a kind number, and a .bef entry and a .txt entry carry different
    // ones; the test pins 6 and 5.
    EXPECT_EQ(item("kursiv.Bef")->data(0, Qt::UserRole).toInt(), 6);
    EXPECT_EQ(item("zeile.txt")->data(0, Qt::UserRole).toInt(), 5);
    EXPECT_EQ(panelOf().vlist->headerItem()->text(0), QString("Vorlagen"));

    // Hot tracking: the entry under the resting pointer becomes the selected one.
    QTreeWidget *list = panelOf().vlist;
    // A plain move event with no button pressed is sent straight to the viewport to imitate the
    // resting pointer.
    const QPointF over = list->visualItemRect(item("seite.htm")).center();
    QMouseEvent move(QEvent::MouseMove, over, list->viewport()->mapToGlobal(over), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    EXPECT_EQ(list->currentItem(), item("seite.htm"));

    // With UPPER set, a .bef template's tags come out upper-case: "<i><//></i>" around the
    // selected "Wort" gives "<I>Wort</I>", the selection going where the <//> marker stands.
    tmain().settings().UPPER = true;
    tmain().Textbox()->setText("Wort");
    tmain().Textbox()->select(0, 4);
    click("kursiv.Bef");
    EXPECT_EQ(text(), QString("<I>Wort</I>"));
    tmain().Textbox()->setText("");
    // With no text and no selection the pair goes in empty, "<U></U>", and the caret lands between
    // the halves at 3, the length of "<U>".
    click("gross.BEF");
    EXPECT_EQ(text(), QString("<U></U>"));
    EXPECT_EQ(tmain().Textbox()->selStart(), 3);

    // select(start, length) marks the "b" of "ab", and the .txt template replaces it verbatim. Its
    // lower-case tags and CRLF stay although UPPER is still set, and the caret ends after the
    // inserted text, here at the end of the whole text.
    tmain().Textbox()->setText("ab");
    tmain().Textbox()->select(1, 1);
    click("zeile.txt");
    EXPECT_EQ(text(), QString("a<b>Fett</b>\r\nzwei"));
    EXPECT_EQ(tmain().Textbox()->selStart(), text().size());
}

// The new command is saved as start, the <//> marker and end, with nothing else, and the name gets
// a .bef extension; the template list and the file panel list both pick it up.
TEST_F(TemplateTest, NewCommandWritesExactlyItsBody) {
    write("a.txt", "");
    answerEditor("fett", "<b>", "</b>");
    popup("NeuerBefehl1");
    EXPECT_EQ(readFile(folder + "/fett.bef"), QByteArray("<b><//></b>"));
    EXPECT_EQ(shown(), QStringList({"a.txt", "fett.bef"}));
    EXPECT_TRUE(filePanelNames().contains("fett.bef"));

    // Cancelling the editor creates no file.
    answerEditor("weg", "<b>", "</b>", false);
    popup("NeuerBefehl1");
    EXPECT_FALSE(QFileInfo::exists(folder + "/weg.bef"));
}

// Each name points outside the folder or is empty; each must bring exactly one error message and
// write no file.
TEST_F(TemplateTest, NamesThatLeaveTheFolderWriteNothing) {
    write("alt.bef", "<s><//></s>");
    for (const char *name : {"../x", "a/b", "..", ""}) {
        d.dialogs->messages.clear();
        answerEditor(name, "<b>", "</b>");
        popup("NeuerBefehl1");
        // Messages are cleared for each name, so the count of one belongs to that name alone.
        ASSERT_EQ(d.dialogs->messages.size(), 1u) << name;
        EXPECT_TRUE(d.dialogs->messages[0].text.contains("kann nicht geschrieben werden")) << name;
    }
    // "&Bearbeiten" with such a name overwrites nothing outside the folder either.
    const QString outside = writeFile("ziel.htm", "bleibt");
    select("alt.bef");
    d.dialogs->messages.clear();
    // The edit answers with a name pointing one level up to an existing file; that file must keep
    // "bleibt", and one message must come up.
    answerEditor("../ziel.htm", "<b>", "</b>");
    popup("Befehlbearbeiten1");
    EXPECT_EQ(readFile(outside), QByteArray("bleibt"));
    EXPECT_EQ(d.dialogs->messages.size(), 1u);
    // Neither name that "../x" could give exists in the parent directory, and the folder still
    // holds only alt.bef, unchanged.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("x.bef")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("x")));
    EXPECT_EQ(readFile(folder + "/alt.bef"), QByteArray("<s><//></s>"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"alt.bef"}));
}

// Editing depends on the extension: an .htm opens as the current document, a .bef goes to the
// command editor and a .diz opens as a further document.
TEST_F(TemplateTest, EditingByKind) {
    const QString page = write("seite.htm", "<p>x</p>");
    write("bild.jpg", "x"); // not listed: outside the mask
    write("b.bef", "a<//>b<//>c");
    write("notiz.diz", "d");

    select("seite.htm");
    popup("Befehlbearbeiten1");
    // Dateiname is the current document's file name, so the page was opened for editing.
    EXPECT_EQ(tmain().Dateiname(), page);

    // The editor splits the body at the first <//> only, so "a<//>b<//>c" shows start "a" and end
    // "b<//>c".
    whenModal<Tbform>([](Tbform &editor) {
        EXPECT_EQ(editor.name->text(), QString("b.bef"));
        EXPECT_EQ(editor.start->text(), QString("a"));
        EXPECT_EQ(editor.ende->text(), QString("b<//>c"));
        editor.name->setText("Neu.Bef");
        editor.start->setText("<q>");
        QTest::mouseClick(editor.OK, Qt::LeftButton);
    });
    select("b.bef");
    popup("Befehlbearbeiten1");
    // Saving under a new name writes "<q>" + "<//>" + the untouched end to the new file and leaves
    // b.bef as it was; the new name keeps its mixed case.
    EXPECT_EQ(readFile(folder + "/Neu.Bef"), QByteArray("<q><//>b<//>c"));
    EXPECT_EQ(readFile(folder + "/b.bef"), QByteArray("a<//>b<//>c"));
    EXPECT_TRUE(shown().contains("Neu.Bef"));

    // Keeping the name overwrites the file in place with "1" + "<//>" + "2".
    answerEditor("b.bef", "1", "2");
    select("b.bef");
    popup("Befehlbearbeiten1");
    EXPECT_EQ(readFile(folder + "/b.bef"), QByteArray("1<//>2"));

    // A .diz opens as a document; the picture is not a template at all.
    EXPECT_FALSE(shown().contains("bild.jpg"));
    // entries() is counted before and after, so exactly one document must have been added.
    const QStringList open = entries();
    select("notiz.diz");
    popup("Befehlbearbeiten1");
    EXPECT_EQ(entries().size(), open.size() + 1); // .diz opens as a document
}

// Deleting asks first with an OK/Cancel box; only OK removes the file, and both lists are read
// anew.
TEST_F(TemplateTest, RemovingAsksAndReportsAFailure) {
    const QString a = write("a.txt", "a");
    const QString b = write("b.txt", "b");
    select("a.txt");
    // The queued answer is used by the confirmation box, and Cancel leaves a.txt on disk.
    d.dialogs->messageAnswers = {platform::mb::Cancel};
    popup("Vorlagelschen1");
    EXPECT_TRUE(QFileInfo::exists(a));
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].text, QString("Die ausgewählte Vorlage löschen?"));
    EXPECT_EQ(d.dialogs->messages[0].title, QString("Bestätigen"));
    EXPECT_EQ(d.dialogs->messages[0].style, platform::mb::OkCancel);

    select("a.txt"); // the list was read anew
    // With OK the file goes, and so does its entry in both panels.
    d.dialogs->messageAnswers = {platform::mb::Ok};
    popup("Vorlagelschen1");
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_EQ(shown(), QStringList({"b.txt"}));
    EXPECT_FALSE(filePanelNames().contains("a.txt"));

    select("b.txt");
    QFile::remove(b); // gone behind the list's back: the delete fails
    d.dialogs->messages.clear();
    d.dialogs->messageAnswers = {platform::mb::Ok};
    popup("Vorlagelschen1");
    // The confirmation comes first and the failure report second; the list is still read again and
    // is now empty.
    ASSERT_EQ(d.dialogs->messages.size(), 2u);
    EXPECT_EQ(d.dialogs->messages[1].text, QString("Vorlage konnte nicht gelöscht werden !"));
    EXPECT_EQ(d.dialogs->messages[1].title, QString("Fehler"));
    EXPECT_EQ(shown(), QStringList());
}

// The "vs" action saves the selected text through a save dialog; the answered path gets the
// selection byte for byte, CRLF included.
TEST_F(TemplateTest, SavingTheSelectionAsATemplate) {
    tmain().Textbox()->setText("<head>\r\nKopf</head> Rest");
    // select(0, 19) covers "<head>\r\nKopf</head>", 6 + 2 + 4 + 7 characters, and leaves out "
    // Rest".
    tmain().Textbox()->select(0, 19);
    d.dialogs->fileAnswers = {folder + "/kopf.txt"};
    trigger("vs");
    ASSERT_EQ(d.dialogs->fileCalls.size(), 1u);
    const auto &request = d.dialogs->fileCalls[0].request;
    EXPECT_TRUE(d.dialogs->fileCalls[0].save);
    EXPECT_EQ(request.title, QString("Vorlage benennen:"));
    EXPECT_EQ(request.filter, QString("Vorlage (*.txt)|*.txt|Alle Dateien|*.*"));
    EXPECT_EQ(request.defaultExtension, QString("txt"));
    EXPECT_TRUE(request.flags & platform::ofn::OverwritePrompt);
    EXPECT_TRUE(request.flags & platform::ofn::PathMustExist);
    // The initial name is the folder with a trailing slash and no file name.
    EXPECT_EQ(request.initialName, folder + "/");
    EXPECT_EQ(readFile(folder + "/kopf.txt"), QByteArray("<head>\r\nKopf</head>"));
    EXPECT_EQ(shown(), QStringList({"kopf.txt"}));
    EXPECT_TRUE(filePanelNames().contains("kopf.txt"));

    // Nothing selected writes an empty template; a cancelled dialog writes nothing.
    tmain().Textbox()->select(0, 0);
    // Answers are used in order: the first call saves leer.txt, and the second gets nullopt, a
    // cancelled dialog.
    d.dialogs->fileAnswers = {folder + "/leer.txt", std::nullopt};
    trigger("vs");
    trigger("vs");
    EXPECT_EQ(readFile(folder + "/leer.txt"), QByteArray());
    // Only kopf.txt and leer.txt exist, so the cancelled call wrote nothing.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
}

// The folder form starts at the current folder; SpeedButton1 takes the chosen folder and
// SpeedButton2 drops it. The choice reaches the settings file when the program closes.
TEST_F(TemplateTest, ChoosingTheFolder) {
    QDir(dir.path()).mkdir("andere");
    writeFile("andere/x.txt", "");
    whenModal<wendrit::Tvsetform>([this](wendrit::Tvsetform &form) {
        EXPECT_EQ(form.vdir->folder(), folder);
        form.vdir->setFolder(dir.filePath("andere"));
        QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    });
    popup("Vorlagenverzeichnisauswhlen1");
    EXPECT_EQ(panelOf().folder(), dir.filePath("andere"));
    EXPECT_EQ(shown(), QStringList({"x.txt"}));

    whenModal<wendrit::Tvsetform>([this](wendrit::Tvsetform &form) {
        form.vdir->setFolder(folder);
        QTest::mouseClick(form.SpeedButton2, Qt::LeftButton);
    });
    popup("Vorlagenverzeichnisauswhlen1");
    // The folder set before SpeedButton2 was clicked is not applied.
    EXPECT_EQ(panelOf().folder(), dir.filePath("andere"));

    // Closing writes the settings file, which stores the folder as a VDIR line between CRLFs in
    // the local 8-bit encoding.
    ASSERT_TRUE(closeProgram());
    EXPECT_TRUE(readFile(wendrit::settingsFilePath())
                    .contains("\r\nVDIR=" + dir.filePath("andere").toLocal8Bit() + "\r\n"));
}
