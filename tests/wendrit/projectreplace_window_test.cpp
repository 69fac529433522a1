/*
 * Drives the project-wide replace window through its buttons, using files in the fixture's
 * temporary folder. Each test checks three things: the folder listing in `files`, the target list
 * `Liste`, and what a run writes to disk. The fixture answers message boxes from
 * `d.dialogs->messageAnswers` and records each one in `d.dialogs->messages`, so every test queues
 * its answers before the click that asks. `run` fills in the search text, the replacement and the
 * case box, then queues the answer to the confirmation. The click on SpeedButton1 then runs the
 * replacement.
 */
#include "fixture.h"

#include "support/fifo.h"
#include "support/limits.h"

#include "filepanel.h"
#include "folderbrowser.h"
#include "tersetzen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <optional>

#include <sys/stat.h>

namespace {

// Returns the path's inode number, so a test can tell whether a file was written anew even when
// its content is unchanged. If stat fails, the zero-filled struct gives 0.
ino_t inode(const QString &path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_ino;
}

class ProjectReplaceTest : public WendritTest {
protected:
    wendrit::Tersetzen &ersetzen() { return *tmain().ersetzen(); }
    // The window follows the file panel's folder whenever it becomes active.
    void showIn(const QString &folder) {
        tmain().filePanel()->setFolder(folder);
        ersetzen().showDialog();
        // Also sets the browser's folder directly, so the listing is there at once and the tests
        // need not wait for activation to follow the file panel.
        ersetzen().browser->setFolder(folder);
    }
    QStringList shown(QListWidget *list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // The ASSERT leaves only this helper when a name is missing or repeated. The calling test goes
    // on and is marked failed.
    void selectFiles(QListWidget *list, const QStringList &names) {
        list->clearSelection();
        for (const QString &name : names) {
            const auto found = list->findItems(name, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << name.toStdString();
            found[0]->setSelected(true);
        }
    }
    // The answer is queued before the click, because the confirmation is asked during the click.
    void run(const QString &find, const QString &by, bool matchCase, int answer) {
        ersetzen().s->setText(find);
        ersetzen().e->setText(by);
        ersetzen().upper->setChecked(matchCase);
        d.dialogs->messageAnswers.push_back(answer);
        QTest::mouseClick(ersetzen().SpeedButton1, Qt::LeftButton);
    }
    QString path(const QString &name) { return dir.filePath(name); }
};

} // namespace

// Only .htm, .html and .shtml files are listed, sorted, and the hidden file is left out.
TEST_F(ProjectReplaceTest, BuildingTheList) {
    writeFile("b.htm", "b");
    writeFile("a.html", "a");
    writeFile("c.shtml", "c");
    writeFile("d.txt", "d");
    writeFile(".versteckt.htm", "v");
    showIn(dir.path());
    EXPECT_EQ(shown(ersetzen().files), QStringList({"a.html", "b.htm", "c.shtml"}));

    // Clicking SpeedButton2 twice adds each selected file once, with its full path, in the
    // listing's order rather than the selection's order.
    selectFiles(ersetzen().files, {"b.htm", "a.html"});
    QTest::mouseClick(ersetzen().SpeedButton2, Qt::LeftButton);
    QTest::mouseClick(ersetzen().SpeedButton2, Qt::LeftButton);
    EXPECT_EQ(shown(ersetzen().Liste), QStringList({path("a.html"), path("b.htm")}));

    // With all file types shown, SpeedButton3 adds the whole listing. Paths already in the list
    // are not added again, so only d.txt is new.
    ersetzen().browser->setTypeIndex(1); // "Alle Dateien"
    EXPECT_EQ(ersetzen().browser->types->currentText(), QString("Alle Dateien"));
    QTest::mouseClick(ersetzen().SpeedButton3, Qt::LeftButton);
    EXPECT_EQ(shown(ersetzen().Liste),
              QStringList({path("a.html"), path("b.htm"), path("c.shtml"), path("d.txt")}));

    // A double-click adds the selected entries too.
    QListWidget *files = ersetzen().files;
    // a.html is removed first, so that adding it again shows the double-click appends at the end.
    delete ersetzen().Liste->takeItem(0);
    const QPoint at = files->visualItemRect(files->item(0)).center();
    // The single click selects the first entry. The double-click then adds it once.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(shown(ersetzen().Liste),
              QStringList({path("b.htm"), path("c.shtml"), path("d.txt"), path("a.html")}));

    ersetzen().Liste->clearSelection();
    // SpeedButton4 removes only the selected entries, so with none selected the list keeps all
    // four.
    QTest::mouseClick(ersetzen().SpeedButton4, Qt::LeftButton);
    EXPECT_EQ(ersetzen().Liste->count(), 4);
    selectFiles(ersetzen().Liste, {path("a.html"), path("b.htm"), path("d.txt")});
    QTest::mouseClick(ersetzen().SpeedButton4, Qt::LeftButton);
    EXPECT_EQ(shown(ersetzen().Liste), QStringList({path("c.shtml")}));
    ersetzen().Liste->selectAll();
    QTest::mouseClick(ersetzen().SpeedButton4, Qt::LeftButton);
    EXPECT_EQ(ersetzen().Liste->count(), 0);

    // A root folder gives a single separator before the name.
    ersetzen().browser->setFolder("/");
    EXPECT_EQ(ersetzen().browser->fullPath("x.htm"), QString("/x.htm"));
}

// With the case box off, "TITEL" and "titel" are replaced too. The bytes after a NUL, LF or lone
// CR line ends, and a missing final line end are all expected to stay as they were.
TEST_F(ProjectReplaceTest, TheRunChangesOnlyTheReplacedRuns) {
    QDir(dir.path()).mkdir("ziel");
    struct File {
        const char *name;
        QByteArray before, after;
    };
    const std::vector<File> files = {
        {"lf.htm", "<title>Titel</title>\nTITEL\n", "<title>Kopf</title>\nKopf\n"},
        {"nul.htm", QByteArray("titel\0x\r\n", 9), QByteArray("Kopf\0x\r\n", 8)},
        {"ohne.htm", "Titel", "Kopf"},
        {"cr.htm", "a\rTitel\r", "a\rKopf\r"},
    };
    for (const File &f : files)
        writeFile(f.name, f.before);
    // The target's permissions are set to a distinct pattern, so the check at the end shows that
    // the rewrite kept them.
    const QString target = writeFile("ziel/echt.htm", "Titel\n");
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    ASSERT_TRUE(QFile::link(target, path("link.htm")));
    showIn(dir.path());
    QTest::mouseClick(ersetzen().SpeedButton3, Qt::LeftButton);
    // Four files plus the link. The folder "ziel" is not listed.
    ASSERT_EQ(ersetzen().Liste->count(), 5);

    run("Titel", "Kopf", false, platform::mb::Ok);

    // Two messages: the OkCancel confirmation, then the completion notice.
    ASSERT_EQ(d.dialogs->messages.size(), 2u);
    EXPECT_EQ(d.dialogs->messages[0].title, QString("Warnung !"));
    EXPECT_EQ(d.dialogs->messages[0].style, platform::mb::OkCancel);
    EXPECT_EQ(d.dialogs->messages[0].text,
              QString("Alle Textelemente in den ausgewählten Dateien ersetzen?\r\n"
                      "Bitte alle geöffneten Dateien vorher schliessen und gegebenenfalls\r\n"
                      "eine Sicherheitskopie machen !"));
    EXPECT_EQ(d.dialogs->messages[1].text, QString("Alle Elemente wurden ersetzt !"));
    EXPECT_EQ(d.dialogs->messages[1].title, QString("Beendet !"));
    for (const File &f : files)
        EXPECT_EQ(readFile(path(f.name)), f.after) << f.name;
    // The link stays a link and the file it points to is rewritten.
    EXPECT_TRUE(QFileInfo(path("link.htm")).isSymLink());
    EXPECT_EQ(readFile(target), QByteArray("Kopf\n"));
    // The mask also covers group read and owner execute, so neither may be added by the rewrite.
    EXPECT_EQ(QFile::permissions(target) & (QFile::ReadOwner | QFile::WriteOwner |
                                            QFile::ReadGroup | QFile::ReadOther | QFile::ExeOwner),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
}

TEST_F(ProjectReplaceTest, CancelWritesNothingAndAnEmptySearchRewritesUnchanged) {
    const QString a = writeFile("a.htm", "a\nTitel");
    showIn(dir.path());
    QTest::mouseClick(ersetzen().SpeedButton3, Qt::LeftButton);
    const ino_t before = inode(a);

    // Cancel writes nothing: the content and the inode stay the same, and only the confirmation
    // was shown.
    run("Titel", "Kopf", false, platform::mb::Cancel);
    EXPECT_EQ(readFile(a), QByteArray("a\nTitel"));
    EXPECT_EQ(inode(a), before);
    EXPECT_EQ(d.dialogs->messages.size(), 1u);

    // An empty search replaces nothing but still rewrites every listed file, which the changed
    // inode shows.
    run("", "Kopf", false, platform::mb::Ok);
    EXPECT_EQ(readFile(a), QByteArray("a\nTitel"));
    EXPECT_NE(inode(a), before) << "every listed file is written";
    EXPECT_EQ(d.dialogs->messages.back().text, QString("Alle Elemente wurden ersetzt !"));

    // An empty list still reports completion.
    ersetzen().Liste->clear();
    run("a", "b", true, platform::mb::Ok);
    EXPECT_EQ(d.dialogs->messages.back().text, QString("Alle Elemente wurden ersetzt !"));
}

TEST_F(ProjectReplaceTest, AFileGoneAfterListingStopsTheRunThere) {
    for (const char *name : {"1.htm", "2.htm", "3.htm"})
        writeFile(name, "alt");
    showIn(dir.path());
    QTest::mouseClick(ersetzen().SpeedButton3, Qt::LeftButton);
    QFile::remove(path("2.htm"));

    run("alt", "neu", true, platform::mb::Ok);

    EXPECT_EQ(readFile(path("1.htm")), QByteArray("neu"));
    EXPECT_FALSE(QFileInfo::exists(path("2.htm")));
    EXPECT_EQ(readFile(path("3.htm")), QByteArray("alt"));
    ASSERT_EQ(d.dialogs->messages.size(), 2u);
    EXPECT_TRUE(d.dialogs->messages[1].text.contains(path("2.htm")));
    EXPECT_TRUE(d.dialogs->messages[1].style & platform::mb::Critical);
    for (const auto &message : d.dialogs->messages)
        EXPECT_NE(message.text, QString("Alle Elemente wurden ersetzt !"));
}

TEST_F(ProjectReplaceTest, AFolderOrAFifoInTheListStopsTheRunAsNoFile) {
    // The first pass puts a folder where 2.htm was, the second a FIFO.
    for (const bool pipe : {false, true}) {
        for (const char *name : {"1.htm", "2.htm", "3.htm"})
            writeFile(name, "alt");
        showIn(dir.path());
        // The list is emptied so each pass starts with exactly the three files.
        ersetzen().Liste->clear();
        QTest::mouseClick(ersetzen().SpeedButton3, Qt::LeftButton);
        ASSERT_EQ(ersetzen().Liste->count(), 3);
        QFile::remove(path("2.htm"));
        std::optional<testing_support::WatchedFifo> fifo;
        if (pipe)
            fifo.emplace(path("2.htm"));
        else
            ASSERT_TRUE(QDir(dir.path()).mkdir("2.htm"));
        // The messages are cleared so the count of two holds for each pass.
        d.dialogs->messages.clear();

        run("alt", "neu", true, platform::mb::Ok);

        // finish() fails when the run opened the FIFO.
        if (fifo)
            EXPECT_TRUE(fifo->finish()) << "the run opened the FIFO";
        EXPECT_EQ(readFile(path("1.htm")), QByteArray("neu"));
        EXPECT_EQ(readFile(path("3.htm")), QByteArray("alt"));
        ASSERT_EQ(d.dialogs->messages.size(), 2u) << pipe;
        EXPECT_EQ(d.dialogs->messages[1].text,
                  path("2.htm") + " ist keine Datei und kann nicht als Datei gelesen werden.");
        EXPECT_EQ(d.dialogs->messages[1].style, platform::mb::OkOnly | platform::mb::Critical);
        // The FIFO is removed before the path is cleared for the next pass.
        fifo.reset();
        if (!pipe)
            QDir(dir.path()).rmdir("2.htm");
        QFile::remove(path("2.htm"));
    }
}

// The window is hidden, the file panel moves to another folder, and the window is shown again. The
// browser reaches the new folder only after a wait, and the focus goes to the search field.
TEST_F(ProjectReplaceTest, ActivationFollowsTheFilePanelsFolder) {
    QDir(dir.path()).mkdir("a");
    QDir(dir.path()).mkdir("b");
    writeFile("b/x.htm", "");
    showIn(dir.filePath("a"));
    ersetzen().hide();
    tmain().filePanel()->setFolder(dir.filePath("b"));
    main->activateWindow();
    ersetzen().showDialog();
    ASSERT_TRUE(testing_support::warten(
        [this] { return ersetzen().browser->folder() == dir.filePath("b"); }));
    EXPECT_EQ(shown(ersetzen().files), QStringList({"x.htm"}));
    EXPECT_TRUE(ersetzen().s->hasFocus());
}

// A file its owner made read-only stops the run there, named, though its folder takes new files;
// root would write through it.
TEST_F(ProjectReplaceTest, AReadOnlyFileStopsTheRunThere) {
    // The block runs as an unprivileged user in the test folder, because root could write through
    // the read-only file. Without such a user the test reports the given reason.
    EXPECT_CHILD_PASSED(
        testing_support::asOrdinaryUser(
            dir.path(),
            [&] {
                for (const char *name : {"1.htm", "2.htm", "3.htm"})
                    writeFile(name, "alt");
                // Owner read only: the file cannot be written, though its folder still takes new
                // files.
                QFile::setPermissions(path("2.htm"), QFile::ReadOwner);
                showIn(dir.path());
                QTest::mouseClick(ersetzen().SpeedButton3, Qt::LeftButton);

                run("alt", "neu", true, platform::mb::Ok);

                EXPECT_EQ(readFile(path("1.htm")), QByteArray("neu"));
                EXPECT_EQ(readFile(path("2.htm")), QByteArray("alt"));
                EXPECT_EQ(readFile(path("3.htm")), QByteArray("alt"));
                ASSERT_EQ(d.dialogs->messages.size(), 2u);
                EXPECT_TRUE(d.dialogs->messages[1].text.startsWith(
                    "Die Datei " + path("2.htm") + " kann nicht geschrieben werden."))
                    << d.dialogs->messages[1].text.toStdString();
            }),
        "no unprivileged user to run as");
}
