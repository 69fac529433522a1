#include "fixture.h"

#include "filepanel.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <map>

using platform::mb::Cancel;
using platform::mb::No;
using platform::mb::Yes;

namespace {

const QString closeQuestion = "Text vor schliessen speichern";

class SamePathTest : public WendritTest {
protected:
    // A new window over a folder of its own.
    QString freshFolder() {
        freshWindow();
        const QString sub = QString("f%1").arg(++folders_);
        QDir(dir.path()).mkpath(sub);
        return sub;
    }

    void saveAs(const QString &path) {
        d.dialogs->fileAnswers.push_back(path);
        trigger("Speichernals1");
    }

    // The file panel's rename of a file in its folder.
    void renameInPanel(const QString &from, const QString &to) {
        wendrit::FilePanel &panel = *tmain().filePanel();
        panel.setFolder(QFileInfo(from).absolutePath());
        const auto found = panel.FileList->findItems(QFileInfo(from).fileName(), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        panel.FileList->setCurrentItem(found[0]);
        d.dialogs->fileAnswers.push_back(to);
        panel.FilePopup->findChild<QAction *>("Umbenennen1")->trigger();
        ASSERT_TRUE(QFile::exists(to));
    }

    // The text each entry of the list shows when chosen there, and the texts Strg+Tab and
    // Strg+Umsch+Tab step through: each list entry once, whatever was shown before.
    std::map<QString, QString> reachable() {
        std::map<QString, QString> byEntry;
        const QStringList all = entries();
        for (int i = 0; i < all.size(); ++i) {
            tmain().dropdown()->setCurrentIndex(i);
            emit tmain().dropdown()->activated(i);
            EXPECT_EQ(tmain().Dateiname(), all[i]);
            EXPECT_EQ(main->windowTitle(), QFileInfo(all[i]).fileName() + " - RERO Dudiru");
            byEntry[all[i]] = text();
        }
        for (const Qt::KeyboardModifiers step : {Qt::KeyboardModifiers(Qt::ControlModifier),
                                                 Qt::ControlModifier | Qt::ShiftModifier}) {
            std::map<QString, QString> stepped;
            for (int i = 0; i < all.size(); ++i) {
                QTest::keyClick(tmain().Textbox(), Qt::Key_Tab, step);
                stepped[tmain().Dateiname()] = text();
            }
            EXPECT_EQ(stepped, byEntry);
        }
        return byEntry;
    }

    // Quits through the exit dialog, saving what it lists; what it listed.
    QStringList quitSavingListed() {
        const QStringList listed = quitThrough(&wendrit::Texitform::Beenden);
        EXPECT_FALSE(main->isVisible());
        return listed;
    }

    // Runs the action; should the exit dialog come meanwhile, it is left with its close box.
    // Whether it came.
    bool leavingExitDialog(const std::function<void()> &action) {
        QTimer closer;
        bool shown = false;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (tmain().exitform()->isVisible()) {
                shown = true;
                tmain().exitform()->close();
            }
        });
        closer.start(5);
        action();
        return shown;
    }

private:
    int folders_ = 0;
};

} // namespace

// "Speichern als" onto the path of another open document takes that document's place: it is
// asked about first when changed (shown while asked), Abbrechen keeps both as they were, and
// afterwards each path is one document, reached from the list, Strg+Tab and Strg+Umsch+Tab, and
// written once on quitting. The same where the other document's file was renamed in the file
// panel, so that no file stands at its path and the save dialog asks nothing.
TEST_F(SamePathTest, SavingUnderAnOpenDocumentsPathSettlesThatDocumentFirst) {
    const struct {
        const char *name;
        bool otherChanged;
        int answer; // to the close question about the other document
        bool renamed;
    } rows[] = {
        {"changed, Abbrechen", true, Cancel, false},
        {"changed, Nein", true, No, false},
        {"changed, Ja", true, Yes, false},
        {"unchanged", false, 0, false},
        {"renamed, changed, Abbrechen", true, Cancel, true},
        {"renamed, changed, Nein", true, No, true},
        {"renamed, unchanged", false, 0, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString sub = freshFolder();
        const QString a = openWritten(sub + "/a.htm", "alpha", row.otherChanged ? "mk1 " : "");
        const QString other = text();
        const QString b = dir.filePath(sub + "/b.htm");
        if (row.renamed)
            renameInPanel(a, b);
        const QString c = openWritten(sub + "/c.htm", "gamma");
        QString shownWhenAsked, captionWhenAsked;
        d.dialogs->onMessage = [&](const testing_doubles::MessageCall &) {
            shownWhenAsked = text();
            captionWhenAsked = main->windowTitle();
        };
        if (row.otherChanged)
            d.dialogs->messageAnswers.push_back(row.answer);
        saveAs(a);
        d.dialogs->onMessage = nullptr;

        if (row.otherChanged) {
            ASSERT_EQ(d.dialogs->messages.size(), 1u);
            EXPECT_EQ(d.dialogs->messages[0].text, closeQuestion);
            EXPECT_EQ(d.dialogs->messages[0].style, platform::mb::YesNoCancel);
            EXPECT_EQ(shownWhenAsked, other);
            EXPECT_EQ(captionWhenAsked, QString("a.htm - RERO Dudiru"));
        } else {
            EXPECT_TRUE(d.dialogs->messages.empty());
        }
        const bool kept = row.answer == Cancel;
        // Whatever was asked, the document saved as is shown as it was.
        EXPECT_EQ(text(), QString("gamma"));
        EXPECT_EQ(tmain().Dateiname(), kept ? c : a);
        EXPECT_EQ(main->windowTitle(), QString(kept ? "c.htm" : "a.htm") + " - RERO Dudiru");
        EXPECT_EQ(panel(3), QString("Nicht geändert"));
        EXPECT_EQ(entries(), kept ? QStringList({c, a}) : QStringList{a});
        EXPECT_EQ(panel(0), QString("Offene Dateien :%1").arg(entries().size()));
        EXPECT_EQ(readFile(a), kept ? (row.renamed ? QByteArray() : "alpha") : "gamma\r\n");
        EXPECT_EQ(QFile::exists(a), !(kept && row.renamed));

        const auto shown = reachable();
        std::map<QString, QString> expected{{kept ? c : a, "gamma"}};
        if (kept)
            expected[a] = other;
        EXPECT_EQ(shown, expected);

        open(kept ? c : a);
        typeAtStart("mk2 ");
        const QStringList listed = quitSavingListed();
        QStringList unique = listed;
        unique.removeDuplicates();
        EXPECT_EQ(listed, unique);
        if (kept) {
            EXPECT_EQ(listed, QStringList({c, a}));
            EXPECT_EQ(readFile(a), (other + "\r\n").toLatin1());
            EXPECT_EQ(readFile(c), "mk2 gamma\r\n");
        } else {
            EXPECT_EQ(listed, QStringList{a});
            EXPECT_EQ(readFile(a), "mk2 gamma\r\n");
            EXPECT_EQ(readFile(c), "gamma");
        }
        if (row.renamed)
            EXPECT_EQ(readFile(b), "alpha");
    }
}

// The unnamed text saved under an open document's path, from each question that saves it: the
// close question, the question on quitting and the one "Erstellen" asks. Nein to the question
// about the open document gives it up; Abbrechen keeps both texts as they were.
TEST_F(SamePathTest, TheUnnamedTextSavedUnderAnOpenDocumentsPath) {
    const struct {
        const char *name;
        const char *item;
        bool closesSaved; // the saved text leaves the editor
    } ways[] = {
        {"Strg+Q", "Schliessen1", true},
        {"quitting", "Beenden1", false},
        {"a new page", "NeuesHTMLDokument1", false},
    };
    for (const auto &way : ways) {
        for (const int answer : {No, Cancel}) {
            SCOPED_TRACE(std::string(way.name) + (answer == No ? ", Nein" : ", Abbrechen"));
            const QString sub = freshFolder();
            const QString a = openWritten(sub + "/a.htm", "alpha", "mk1 ");
            trigger("NeuesHTMLDokument1");
            tmain().newform()->Button1->click();
            ASSERT_TRUE(text().startsWith("<HTML>"));
            const QString page = text();
            typeAtStart("neu ");

            // Ja to saving the unnamed text, its name a.htm, then the answer about a.htm.
            d.dialogs->messageAnswers = {Yes, answer};
            d.dialogs->fileAnswers.push_back(a);
            // Nothing is left changed for the exit dialog to list.
            EXPECT_FALSE(leavingExitDialog([&] { trigger(way.item); }));
            if (QByteArray(way.item) == "NeuesHTMLDokument1")
                tmain().newform()->Button1->click();
            ASSERT_EQ(d.dialogs->messages.size(), 2u);
            EXPECT_EQ(d.dialogs->messages[1].text, closeQuestion);
            EXPECT_EQ(d.dialogs->unscripted, 0);
            const bool saved = answer == No;
            EXPECT_EQ(readFile(a), saved ? ("neu " + page + "\r\n").toLatin1() : "alpha");
            EXPECT_EQ(main->isVisible(), !(saved && QByteArray(way.item) == "Beenden1"));
            if (!saved)
                EXPECT_EQ(text(), "neu " + page);
            tmain().newform()->hide();
            main->show();
            EXPECT_EQ(entries(), saved && way.closesSaved ? QStringList() : QStringList{a});
            EXPECT_EQ(panel(0), QString("Offene Dateien :%1").arg(entries().size()));
            if (!entries().isEmpty()) {
                tmain().dropdown()->setCurrentIndex(0);
                emit tmain().dropdown()->activated(0);
                EXPECT_EQ(text(), saved ? "neu " + page : QString("mk1 alpha"));
                EXPECT_EQ(panel(3), saved ? QString("Nicht geändert") : QString("Geändert"));
            }
        }
    }
}

namespace {

// Started with a file named relative to the working folder.
class StartedWithARelativeName : public StartedInItsFolder {
protected:
    StartedWithARelativeName() : StartedInItsFolder("a.htm", "alpha") {}
};

} // namespace

// The file is one document whichever way its name comes: the file panel's click and the open
// dialog switch to it, "Speichern als" onto it takes its place.
TEST_F(StartedWithARelativeName, IsOneDocumentWithItsFullPath) {
    ASSERT_EQ(entries(), QStringList{"a.htm"});
    typeAtStart("mk1 ");
    const QString full = dir.filePath("a.htm");
    open(full);
    EXPECT_EQ(entries(), QStringList{"a.htm"});
    EXPECT_EQ(text(), QString("mk1 alpha"));
    open(dir.filePath("./sub/../a.htm"));
    EXPECT_EQ(entries(), QStringList{"a.htm"});

    openWritten("c.htm", "gamma");
    d.dialogs->messageAnswers = {No};
    d.dialogs->fileAnswers.push_back(full);
    trigger("Speichernals1");
    EXPECT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(entries(), QStringList{full});
    EXPECT_EQ(readFile(full), "gamma\r\n");
}

// The file panel gives no file the name of an open document, whose next save would replace it:
// also where that document's own file was renamed or deleted. Other names it gives as before.
TEST_F(SamePathTest, RenamingOntoAnOpenDocumentsPathIsRefused) {
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "deleted" : "renamed");
        const QString sub = freshFolder();
        const QString a = openWritten(sub + "/a.htm", "alpha", "mk1 ");
        const QString x = writeFile(sub + "/x.htm", "xray");
        if (deleted) {
            d.dialogs->messageAnswers = {platform::mb::Ok, platform::mb::Ok};
            trigger("Dateilschen1");
        } else {
            renameInPanel(a, dir.filePath(sub + "/b.htm"));
        }
        ASSERT_FALSE(QFile::exists(a));
        d.dialogs->messages.clear();
        wendrit::FilePanel &panel = *tmain().filePanel();
        panel.setFolder(dir.filePath(sub));
        panel.FileList->setCurrentItem(panel.FileList->findItems("x.htm", Qt::MatchExactly)[0]);
        d.dialogs->fileAnswers.push_back(a);
        panel.FilePopup->findChild<QAction *>("Umbenennen1")->trigger();
        ASSERT_EQ(d.dialogs->messages.size(), 1u);
        EXPECT_EQ(d.dialogs->messages[0].text, QString("Konnte Datei nicht umbenennen !"));
        EXPECT_EQ(readFile(x), "xray");
        EXPECT_FALSE(QFile::exists(a));
        EXPECT_EQ(text(), QString("mk1 alpha"));

        renameInPanel(x, dir.filePath(sub + "/y.htm"));
        EXPECT_EQ(readFile(dir.filePath(sub + "/y.htm")), "xray");
    }
}

// Quitting with a deleted file's text shown and a changed unnamed text behind it: the unnamed
// text saved under the deleted file's name takes the place of that text, once it is given up.
TEST_F(SamePathTest, TheUnnamedTextSavedUnderADeletedFilesName) {
    for (const int answer : {No, Cancel}) {
        SCOPED_TRACE(answer == No ? "Nein" : "Abbrechen");
        const QString sub = freshFolder();
        tmain().Textbox()->setFocus();
        QTest::keyClicks(tmain().Textbox(), "ungesichert");
        const QString a = openWritten(sub + "/a.htm", "alpha", "mk1 ");
        d.dialogs->messageAnswers = {platform::mb::Ok, platform::mb::Ok};
        trigger("Dateilschen1");
        ASSERT_FALSE(QFile::exists(a));
        d.dialogs->messages.clear();
        // Nein to saving the deleted file's text, Ja to the unnamed text, saved as a.htm, then
        // the answer about the deleted file's text.
        d.dialogs->messageAnswers = {No, Yes, answer};
        d.dialogs->fileAnswers.push_back(a);
        bool ended = false;
        EXPECT_FALSE(leavingExitDialog([&] { ended = closeProgram(); }));
        ASSERT_EQ(d.dialogs->messages.size(), 3u);
        EXPECT_EQ(d.dialogs->messages[2].text, closeQuestion);
        EXPECT_EQ(ended, answer == No);
        if (answer == No) {
            EXPECT_EQ(readFile(a), "ungesichert\r\n");
        } else {
            EXPECT_FALSE(QFile::exists(a));
            EXPECT_EQ(text(), QString("mk1 alpha"));
            EXPECT_EQ(tmain().Dateiname(), a);
            EXPECT_TRUE(entries().isEmpty());
        }
    }
}
