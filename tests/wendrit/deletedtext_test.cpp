#include "fixture.h"

#include "filepanel.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

using platform::mb::Cancel;
using platform::mb::No;
using platform::mb::Ok;
using platform::mb::Yes;

namespace {
const QString quitQuestion =
    "Sollen die aktuellen Änderungen im Editor in eine Datei gespeichert werden ?";
} // namespace

class UnsavedTextTest : public WendritTest {
protected:
    void typeUnnamed(const QString &typed) {
        tmain().Textbox()->setFocus();
        QTest::keyClicks(tmain().Textbox(), typed);
    }

    // Quits, answering every question with Ja and every name dialog with a fresh name in the
    // folder; the texts so written.
    QStringList quitSavingEverything(const QString &folder) {
        QStringList names;
        for (int i = 0; i < 4; ++i) {
            names << folder + QString("/gerettet%1.htm").arg(i);
            d.dialogs->messageAnswers.push_back(Yes);
            d.dialogs->fileAnswers.push_back(names.back());
        }
        EXPECT_TRUE(closeProgram());
        QStringList texts;
        for (const QString &name : names)
            if (QFile::exists(name))
                texts << QString::fromLatin1(readFile(name));
        return texts;
    }
};

// A changed unnamed text behind a named document comes back, still changed, when that document
// is closed, however it is closed; an unchanged one leaves the editor empty.
TEST_F(UnsavedTextTest, ClosingANamedDocumentBringsBackTheChangedUnnamedText) {
    const struct {
        const char *way;
        QString typed; // into the unnamed text first
        bool changeNamed;
        int answer;
    } rows[] = {
        {"unchanged page", "ungesichert", false, Cancel},
        {"changed page, Ja", "ungesichert", true, Yes},
        {"changed page, Nein", "ungesichert", true, No},
        {"nothing typed", "", true, No},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.way);
        freshWindow();
        typeUnnamed(row.typed);
        QTest::keyClick(tmain().Textbox(), Qt::Key_Left);
        const int caret = tmain().Textbox()->selStart();
        const QString a = openWritten("a.htm", "alpha", row.changeNamed ? "neu " : "");
        d.dialogs->messageAnswers = {row.answer};
        QTest::keyClick(tmain().Textbox(), Qt::Key_Q, Qt::ControlModifier);
        EXPECT_TRUE(entries().isEmpty());
        EXPECT_EQ(text(), row.typed);
        EXPECT_EQ(panel(3), row.typed.isEmpty() ? QString("Nicht geändert") : QString("Geändert"));
        EXPECT_EQ(main->windowTitle(), QString("RERO Dudiru"));
        EXPECT_TRUE(tmain().Dateiname().isEmpty());
        EXPECT_EQ(tmain().Textbox()->selStart(), caret);
        EXPECT_EQ(readFile(a), row.answer == Yes ? QByteArray("neu alpha\r\n") : "alpha");
        // Whatever is shown now is what quitting asks about.
        d.dialogs->messages.clear();
        d.dialogs->messageAnswers = {Cancel};
        EXPECT_EQ(closeProgram(), row.typed.isEmpty());
        EXPECT_EQ(d.dialogs->messages.size(), row.typed.isEmpty() ? 0u : 1u);
    }
}

// After "Datei löschen" the text shown is on no disk: it counts as changed, and no way of
// leaving it loses it or the unnamed text typed before without a question. The close question
// comes before another text takes the editor: Abbrechen keeps it shown, Ja writes the file anew,
// Nein gives it up. Quitting then asks about every text still unsaved.
TEST_F(UnsavedTextTest, ADeletedFilesTextAndTheUnnamedTextAreNeverLostUnasked) {
    const QString deletedText = "neu weg";
    struct Way {
        const char *name;
        std::function<void(const QString &folder)> leave;
        QString shownAfter; // once the deleted file's text is closed
    };
    const std::vector<Way> ways = {
        {"opening another file",
         [&](const QString &folder) {
             d.dialogs->fileAnswers.push_front(folder + "/drei.htm");
             trigger("Laden1");
         },
         "drei"},
        {"choosing an open file in the list",
         [&](const QString &) {
             tmain().dropdown()->setCurrentIndex(0);
             emit tmain().dropdown()->activated(0);
         },
         "anders"},
        {"Strg+Tab",
         [&](const QString &) {
             QTest::keyClick(tmain().Textbox(), Qt::Key_Tab, Qt::ControlModifier);
         },
         "anders"},
        {"Strg+Q", [&](const QString &) { trigger("Schliessen1"); }, "ungesichert"},
        {"a new page",
         [&](const QString &) {
             trigger("NeuesHTMLDokument1");
             // The unnamed text shown again is asked about next, and saved.
             d.dialogs->messageAnswers.push_back(Yes);
             d.dialogs->fileAnswers.push_back(dir.filePath("seite.htm"));
             QTest::mouseClick(tmain().newform()->Button1, Qt::LeftButton);
         },
         "<HTML>"},
    };
    int n = 0;
    for (const Way &way : ways) {
        for (const int answer : {Cancel, No, Yes}) {
            SCOPED_TRACE(std::string(way.name) + " " + std::to_string(answer));
            freshWindow();
            const QString sub = QString("w%1").arg(n++);
            const QString folder = dir.filePath(sub);
            QDir().mkpath(folder);
            QFile::remove(dir.filePath("seite.htm"));
            writeFile(sub + "/drei.htm", "drei");
            typeUnnamed("ungesichert");
            openWritten(sub + "/anders.htm", "anders");
            const QString weg = openWritten(sub + "/weg.htm", "weg", "neu ");
            d.dialogs->messageAnswers = {Ok, Ok};
            trigger("Dateilschen1");
            ASSERT_FALSE(QFile::exists(weg));
            EXPECT_EQ(panel(3), QString("Geändert"));

            d.dialogs->messages.clear();
            d.dialogs->messageAnswers.push_front(answer);
            way.leave(folder);
            ASSERT_GE(d.dialogs->messages.size(), 1u);
            EXPECT_EQ(d.dialogs->messages[0].text, QString("Text vor schliessen speichern"));
            EXPECT_EQ(d.dialogs->messages[0].title, QString("Schliessen"));
            if (answer == Cancel) {
                EXPECT_EQ(text(), deletedText);
                EXPECT_EQ(panel(3), QString("Geändert"));
                EXPECT_EQ(tmain().Dateiname(), weg);
                EXPECT_EQ(main->windowTitle(), QString("weg.htm - RERO Dudiru"));
                EXPECT_EQ(tmain().dropdown()->currentIndex(), -1);
                tmain().newform()->hide();
            } else {
                EXPECT_TRUE(text().startsWith(way.shownAfter)) << text().toStdString();
            }
            EXPECT_EQ(QFile::exists(weg), answer == Yes);
            if (answer == Yes)
                EXPECT_EQ(readFile(weg), deletedText.toLatin1() + "\r\n");

            d.dialogs->messageAnswers.clear();
            d.dialogs->fileAnswers.clear();
            QStringList kept = quitSavingEverything(folder);
            if (QFile::exists(dir.filePath("seite.htm")))
                kept << QString::fromLatin1(readFile(dir.filePath("seite.htm")));
            EXPECT_TRUE(kept.contains("ungesichert\r\n")) << kept.join('|').toStdString();
            EXPECT_EQ(kept.contains(deletedText + "\r\n"), answer == Cancel)
                << kept.join('|').toStdString();
            EXPECT_EQ(d.dialogs->messages.back().text, quitQuestion);
        }
    }
}

// Quitting with a deleted file's text shown and a changed unnamed text behind it asks about each
// in turn; whenever the program stays, the deleted file's text is shown again and both are kept.
TEST_F(UnsavedTextTest, QuittingAsksAboutTheDeletedFilesTextAndTheUnnamedTextInTurn) {
    const struct {
        const char *name;
        std::vector<int> answers;
        std::vector<std::optional<QString>> names; // of the name dialogs
        bool ends;
        QStringList written; // the texts of the files named
    } rows[] = {
        {"Abbrechen", {Cancel}, {}, false, {}},
        {"Nein, Abbrechen", {No, Cancel}, {}, false, {}},
        {"Nein, Ja, name dialog cancelled", {No, Yes}, {std::nullopt}, false, {}},
        {"Nein, Nein", {No, No}, {}, true, {}},
        {"Nein, Ja", {No, Yes}, {"u.htm"}, true, {"ungesichert\r\n"}},
        {"Ja, Ja", {Yes, Yes}, {"d.htm", "u.htm"}, true, {"neu weg\r\n", "ungesichert\r\n"}},
    };
    int n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        freshWindow();
        const QString sub = QString("q%1").arg(n++);
        QDir(dir.path()).mkdir(sub);
        typeUnnamed("ungesichert");
        const QString weg = openWritten(sub + "/weg.htm", "weg", "neu ");
        d.dialogs->messageAnswers = {Ok, Ok};
        trigger("Dateilschen1");
        d.dialogs->messages.clear();
        d.dialogs->messageAnswers.assign(row.answers.begin(), row.answers.end());
        QStringList named;
        for (const auto &name : row.names) {
            d.dialogs->fileAnswers.push_back(
                name ? std::optional<QString>(dir.filePath(sub + "/" + *name)) : std::nullopt);
            if (name)
                named << dir.filePath(sub + "/" + *name);
        }
        EXPECT_EQ(closeProgram(), row.ends);
        EXPECT_EQ(d.dialogs->messages.size(), row.answers.size());
        for (const auto &message : d.dialogs->messages)
            EXPECT_EQ(message.text, quitQuestion);
        QStringList written;
        for (const QString &name : named)
            written << QString::fromLatin1(readFile(name));
        EXPECT_EQ(written, row.written);
        if (row.ends)
            continue;
        EXPECT_EQ(text(), QString("neu weg"));
        EXPECT_EQ(panel(3), QString("Geändert"));
        EXPECT_EQ(tmain().Dateiname(), weg);
        EXPECT_EQ(main->windowTitle(), QString("weg.htm - RERO Dudiru"));
        d.dialogs->messages.clear();
        const QStringList kept = quitSavingEverything(dir.filePath(sub));
        EXPECT_EQ(kept, (QStringList{"neu weg\r\n", "ungesichert\r\n"}));
    }
}

// The question about a changed unnamed text waiting behind a named document is asked with that
// text shown, or "Nein" would seem to be about the document on the screen. After Abbrechen, and
// where no page is created, the document shown before comes back as it was; a quit whose name
// dialog was cancelled stays with the unnamed text.
TEST_F(UnsavedTextTest, TheUnnamedTextIsShownWhileAskedAbout) {
    const struct {
        const char *name;
        bool quit; // else a new page
        int answer;
        bool nameDialogCancelled;
        bool goesOn; // the program ends, the page is created
    } rows[] = {
        {"quitting, Abbrechen", true, Cancel, false, false},
        {"quitting, Ja, name dialog cancelled", true, Yes, true, false},
        {"quitting, Nein", true, No, false, true},
        {"new page, Abbrechen", false, Cancel, false, false},
        {"new page, Ja, name dialog cancelled", false, Yes, true, false},
        {"new page, Nein", false, No, false, true},
    };
    int n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        freshWindow();
        typeUnnamed("ungesichert");
        const QString a = openWritten(QString("n%1.htm").arg(n++), "alpha", "neu ");
        d.dialogs->messageAnswers = {row.answer};
        if (row.nameDialogCancelled)
            d.dialogs->fileAnswers = {std::nullopt};
        QStringList shownWhenAsked;
        d.dialogs->onMessage = [&](const testing_doubles::MessageCall &) {
            shownWhenAsked << text() << main->windowTitle();
        };
        // Quitting ends in the exit dialog for the changed named document.
        bool listed = false;
        if (row.quit && row.goesOn)
            onExitDialog([&](wendrit::Texitform &form) {
                listed = form.list->count() == 1 && form.list->item(0)->text() == a;
                form.Button2->click();
            });
        if (row.quit) {
            EXPECT_EQ(closeProgram(), row.goesOn);
        } else {
            trigger("NeuesHTMLDokument1");
            QTest::mouseClick(tmain().newform()->Button1, Qt::LeftButton);
        }
        d.dialogs->onMessage = nullptr;
        EXPECT_EQ(shownWhenAsked, (QStringList{"ungesichert", "RERO Dudiru"}));
        EXPECT_EQ(listed, row.quit && row.goesOn);
        if (row.goesOn) {
            EXPECT_EQ(readFile(a), "alpha");
            if (!row.quit)
                EXPECT_TRUE(text().startsWith("<HTML>"));
            continue;
        }
        if (row.quit && row.nameDialogCancelled) {
            EXPECT_EQ(text(), QString("ungesichert"));
            EXPECT_EQ(panel(3), QString("Geändert"));
            continue;
        }
        EXPECT_EQ(text(), QString("neu alpha"));
        EXPECT_EQ(tmain().Dateiname(), a);
        EXPECT_EQ(tmain().dropdown()->currentIndex(), 0);
        EXPECT_EQ(main->windowTitle(), QString("n%1.htm - RERO Dudiru").arg(n - 1));
        EXPECT_EQ(panel(3), QString("Geändert"));
        tmain().newform()->hide();
        // The unnamed text is still there, still changed.
        main->CloseDocument();
        EXPECT_EQ(text(), QString("ungesichert"));
        EXPECT_EQ(panel(3), QString("Geändert"));
    }
}

// A save that writes a file missing from the folder shown lists it at once in the file panel and
// the template list, whichever way it writes: the close question after "Datei löschen",
// "Speichern", the exit dialog after the file was renamed in the panel.
TEST_F(UnsavedTextTest, AFileWrittenAnewIsListedAtOnce) {
    const struct {
        const char *name;
        bool renamed; // else deleted
        std::function<void()> save;
    } rows[] = {
        {"Strg+Q, Ja", false,
         [this] {
             d.dialogs->messageAnswers = {Yes};
             trigger("Schliessen1");
         }},
        {"opening another file, Ja", false,
         [this] {
             d.dialogs->messageAnswers = {Yes};
             open(dir.filePath("drei.htm"));
         }},
        {"Speichern", false, [this] { trigger("Speichern1"); }},
        {"exit dialog", true,
         [this] {
             onExitDialog([](wendrit::Texitform &form) { form.Beenden->click(); });
             EXPECT_TRUE(closeProgram());
         }},
    };
    writeFile("drei.htm", "drei");
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        freshWindow();
        tmain().vpanel()->setFolder(dir.path());
        tmain().filePanel()->setFolder(dir.path());
        const QString a = openWritten("a.htm", "alpha", "neu ");
        if (row.renamed) {
            wendrit::FilePanel &panel = *tmain().filePanel();
            panel.FileList->setCurrentItem(panel.FileList->findItems("a.htm", Qt::MatchExactly)[0]);
            d.dialogs->fileAnswers = {dir.filePath("umbenannt.htm")};
            panel.FilePopup->findChild<QAction *>("Umbenennen1")->trigger();
        } else {
            d.dialogs->messageAnswers = {Ok, Ok};
            trigger("Dateilschen1");
        }
        ASSERT_FALSE(QFile::exists(a));
        ASSERT_TRUE(tmain().filePanel()->FileList->findItems("a.htm", Qt::MatchExactly).isEmpty());
        ASSERT_FALSE(tmain().vpanel()->vfiles().contains("a.htm"));
        row.save();
        EXPECT_EQ(readFile(a), "neu alpha\r\n");
        EXPECT_EQ(tmain().filePanel()->FileList->findItems("a.htm", Qt::MatchExactly).size(), 1);
        EXPECT_TRUE(tmain().vpanel()->vfiles().contains("a.htm"));
        QFile::remove(a);
        QFile::remove(dir.filePath("umbenannt.htm"));
        main->show();
    }
}
