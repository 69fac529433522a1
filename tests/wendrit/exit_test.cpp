/*
 * Quits the program through closeProgram and checks what the questions and the exit dialog do with
 * unsaved documents. A changed unnamed text first gets a Yes/No/Cancel question. Changed named
 * documents are listed in a Texitform, where onExitDialog lets a test unmark items, press Beenden,
 * Button1 or Button2, or close the form. The checks read back the written files, the message boxes
 * recorded in d.dialogs, the open entries and the status panel. A failed save must leave the
 * program running with exactly the unsaved documents open.
 */
#include "fixture.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>

using platform::mb::Cancel;
using platform::mb::No;
using platform::mb::Yes;

namespace {
// Every quit with a changed unnamed text must show this question first.
const QString question =
    "Sollen die aktuellen Änderungen im Editor in eine Datei gespeichert werden ?";
}

TEST_F(WendritTest, QuittingWithAChangedUnnamedText) {
    // Each case gives the answer to the question, the path answered in the save dialog, and
    // whether the program ends. An empty saveAs with Yes means the save dialog is cancelled.
    struct Case {
        const char *name;
        int answer;
        std::optional<QString> saveAs; // "%d" the folder
        bool ends;
    };
    const std::vector<Case> cases = {
        {"cancel stays", Cancel, {}, false},
        {"yes, dialog cancelled: stays", Yes, std::nullopt, false},
        {"yes, failed save: stays", Yes, QString("%d/datei/x.htm"), false},
        {"yes, saved: ends", Yes, QString("%d/neu.htm"), true},
        {"no ends without a file", No, {}, true},
    };
    // A plain file named datei makes "%d/datei/x.htm" unwritable, since a file cannot contain
    // another.
    writeFile("datei", "eine Datei, kein Ordner");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        main->show();
        // Each round starts again from the unnamed text with the same changed content. Earlier
        // messages are cleared so the counts below see this round only.
        main->CloseDocument(); // the unnamed text again
        d.dialogs->messages.clear();
        tmain().Textbox()->setText("Text");
        tmain().Textbox()->document()->setModified(true);
        d.dialogs->messageAnswers.push_back(c.answer);
        // The save dialog is answered only when Yes leads to it; nullopt makes it return no path.
        if (c.answer == Yes)
            d.dialogs->fileAnswers.push_back(
                c.saveAs ? std::optional<QString>(QString(*c.saveAs).replace("%d", dir.path()))
                         : std::nullopt);
        EXPECT_EQ(closeProgram(), c.ends);
        ASSERT_GE(d.dialogs->messages.size(), 1u);
        EXPECT_EQ(d.dialogs->messages[0].text, question);
        EXPECT_EQ(d.dialogs->messages[0].title, QString("Bestätigen"));
        EXPECT_EQ(d.dialogs->messages[0].style, platform::mb::YesNoCancel);
        if (!c.ends)
            EXPECT_EQ(text(), QString("Text"));
        // Only the failed save adds a second message, titled with the program's name.
        const bool failed = c.saveAs && c.saveAs->contains("datei/");
        ASSERT_EQ(d.dialogs->messages.size(), failed ? 2u : 1u);
        if (failed)
            EXPECT_EQ(d.dialogs->messages[1].title, QString("RERO Dudiru PRO"));
    }
    // Only the "yes, saved" case wrote neu.htm, and it wrote the text with a CR LF after its last
    // line.
    EXPECT_EQ(readFile(dir.filePath("neu.htm")), "Text\r\n");
}

TEST_F(WendritTest, TheExitDialogSavesOnlyTheMarkedDocuments) {
    // openWritten's third argument is typed in front of the file's text, so a.htm and b.htm are
    // changed and c.htm is not. The list shows the document opened last first, every item marked.
    // Unmarking b leaves only a to be written, as "1a\r\n".
    const QString a = openWritten("a.htm", "a", "1");
    const QString b = openWritten("b.htm", "b", "2");
    const QString c = openWritten("c.htm", "c"); // unchanged: not listed
    QStringList listed;
    onExitDialog([&](wendrit::Texitform &form) {
        EXPECT_EQ(form.windowTitle(), QString("Speichern vor Beenden ?"));
        for (int i = 0; i < form.list->count(); ++i) {
            listed << form.list->item(i)->text();
            EXPECT_EQ(form.list->item(i)->checkState(), Qt::Checked);
        }
        // The focus on Beenden is required only when the form is the active window.
        EXPECT_TRUE(form.Beenden->hasFocus() || !form.isActiveWindow());
        form.list->item(listed.indexOf(b))->setCheckState(Qt::Unchecked);
        form.Beenden->click();
    });
    EXPECT_TRUE(closeProgram());
    EXPECT_EQ(listed, (QStringList{b, a}));
    EXPECT_EQ(readFile(a), "1a\r\n");
    EXPECT_EQ(readFile(b), "b");
    EXPECT_EQ(readFile(c), "c");
    EXPECT_TRUE(tmain().Textbox()->isVisibleTo(main));
}

// Enter presses the focused button, "Beenden und markierte Dateienspeichern" when the dialog
// opens; with the focus in the list it presses none.
TEST_F(WendritTest, EnterInTheExitDialogPressesTheFocusedButton) {
    using Button = QPushButton *wendrit::Texitform::*;
    const struct {
        const char *name;
        Button focus; // null: as the dialog opens
        bool inList;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool ends, saved;
    } cases[] = {
        {"Return as opened", nullptr, false, Qt::Key_Return, Qt::NoModifier, true, true},
        {"keypad Enter as opened", nullptr, false, Qt::Key_Enter, Qt::KeypadModifier, true, true},
        {"Space as opened", nullptr, false, Qt::Key_Space, Qt::NoModifier, true, true},
        {"Return on Zurück", &wendrit::Texitform::Button1, false, Qt::Key_Return, Qt::NoModifier,
         false, false},
        {"Return on ohne zu speichern", &wendrit::Texitform::Button2, false, Qt::Key_Return,
         Qt::NoModifier, true, false},
        {"Return in the list", nullptr, true, Qt::Key_Return, Qt::NoModifier, false, false},
    };
    // n gives each case its own file, so a file saved in one case cannot pass the check of
    // another.
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        main->show();
        const QString path = openWritten(QString("%1.htm").arg(n++), "a", "1");
        bool openedOnBeenden = false;
        onExitDialog([&](wendrit::Texitform &form) {
            // Records whether Beenden had the focus at opening, before the case moves it.
            openedOnBeenden = form.focusWidget() == form.Beenden;
            if (c.focus)
                (form.*c.focus)->setFocus();
            if (c.inList)
                form.list->setFocus();
            QTest::keyClick(form.focusWidget(), c.key, c.modifiers);
            if (form.isVisible()) // Enter pressed nothing: leave as the close box does
                form.close();
        });
        EXPECT_EQ(closeProgram(), c.ends);
        EXPECT_TRUE(openedOnBeenden);
        EXPECT_EQ(readFile(path), c.saved ? "1a\r\n" : "a");
        // Closes every open document between cases: activating entry 0 shows it, then
        // CloseDocument drops it, until the drop-down is empty.
        while (tmain().dropdown()->count()) {
            tmain().dropdown()->setCurrentIndex(0);
            emit tmain().dropdown()->activated(0);
            main->CloseDocument();
        }
    }
}

TEST_F(WendritTest, BackToTheProgramAndTheCloseBoxKeepEverythingOpen) {
    const QString a = openWritten("a.htm", "a", "1");
    const QString b = openWritten("b.htm", "b", "2");
    // Button1 and the close box both cancel quitting. After each, both documents stay open in the
    // same order, with b shown and its edit kept. Button2 then quits without writing either file.
    for (int way = 0; way < 2; ++way) {
        onExitDialog([way](wendrit::Texitform &form) {
            if (way == 0)
                form.Button1->click();
            else
                form.close();
        });
        EXPECT_FALSE(closeProgram()) << way;
        EXPECT_EQ(entries(), (QStringList{b, a}));
        EXPECT_EQ(text(), QString("2b"));
    }
    onExitDialog([](wendrit::Texitform &form) { form.Button2->click(); });
    EXPECT_TRUE(closeProgram());
    EXPECT_EQ(readFile(a), "a");
    EXPECT_EQ(readFile(b), "b");
}

TEST_F(WendritTest, AFailingSaveInTheExitDialogKeepsTheProgramRunning) {
    const QString a = openWritten("a.htm", "a", "1");
    // The file turns into a folder: writing it must fail.
    QFile::remove(a);
    // Once a folder sits at the file's path, the save fails. The message names the path, and the
    // document stays open, shown and changed.
    QDir().mkdir(a);
    onExitDialog([](wendrit::Texitform &form) { form.Beenden->click(); });
    EXPECT_FALSE(closeProgram());
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].title, QString("RERO Dudiru PRO"));
    EXPECT_TRUE(d.dialogs->messages[0].text.contains(a));
    EXPECT_TRUE(tmain().Textbox()->isVisible());
    EXPECT_EQ(text(), QString("1a"));
    EXPECT_EQ(entries(), QStringList{a});
    EXPECT_EQ(panel(3), QString("Geändert"));
}

TEST_F(WendritTest, TheUnnamedQuestionComesBeforeTheExitDialog) {
    openWritten("a.htm", "a", "1");
    trigger("Schliessen1"); // Cancel: stays open
    // After GoToSentinel, clearing Dateiname leaves the shown text without a name, and marking it
    // changed makes the unnamed question due. The question must already be the last message when
    // the exit dialog opens.
    main->GoToSentinel();
    tmain().Dateiname().clear();
    tmain().Textbox()->setText("frei");
    tmain().Textbox()->document()->setModified(true);
    d.dialogs->messageAnswers.push_back(No);
    bool dialogShown = false;
    onExitDialog([&](wendrit::Texitform &form) {
        dialogShown = true;
        EXPECT_EQ(d.dialogs->messages.back().text, question);
        form.Button2->click();
    });
    EXPECT_TRUE(closeProgram());
    EXPECT_TRUE(dialogShown);
}

// A save that fails in the exit dialog names its file and keeps the program running, but the
// other marked documents are saved all the same; what was not saved stays open and changed,
// the first of it shown, and quitting again lists exactly that.
TEST_F(WendritTest, TheExitDialogSavesTheOthersPastAFailure) {
    // Documents are opened a, b, c and each path is prepended, so paths runs c, b, a, matching the
    // order of the list.
    const struct {
        const char *name;
        QList<bool> fails; // of the documents c, b, a, as the list shows them
    } rows[] = {
        {"the first fails", {true, false, false}},
        {"the middle one fails", {false, true, false}},
        {"the first and the last fail", {true, false, true}},
    };
    int n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        main->show();
        QStringList paths;
        for (const char *name : {"a", "b", "c"})
            paths.prepend(openWritten(QString("%1%2.htm").arg(name).arg(n), name, "1"));
        ++n;
        QStringList failing;
        for (int i = 0; i < 3; ++i)
            if (row.fails[i]) {
                failing << paths[i];
                QFile::remove(paths[i]);
                QDir().mkdir(paths[i]); // a folder now: writing it fails
            }
        d.dialogs->messages.clear();
        onExitDialog([](wendrit::Texitform &form) { form.Beenden->click(); });
        EXPECT_FALSE(closeProgram());
        // There is one message per failed save, in list order, each naming its path.
        ASSERT_EQ(d.dialogs->messages.size(), std::size_t(failing.size()));
        for (int i = 0; i < failing.size(); ++i)
            EXPECT_TRUE(d.dialogs->messages[i].text.contains(failing[i]));
        // A saved file holds the typed "1", the first letter of its file name and a CR LF; for
        // "b0.htm" that is "1b\r\n".
        for (int i = 0; i < 3; ++i)
            if (!row.fails[i])
                EXPECT_EQ(readFile(paths[i]),
                          "1" + paths[i].section('/', -1).left(1).toLatin1() + "\r\n");
        // Only the failing documents stay open, in list order, and the first of them is shown.
        EXPECT_EQ(entries(), failing);
        EXPECT_EQ(tmain().Dateiname(), failing.first());
        EXPECT_EQ(panel(3), QString("Geändert"));
        EXPECT_TRUE(tmain().Textbox()->isVisible());

        // Quitting again through Button2 must list the failing documents alone and then end the
        // program.
        EXPECT_EQ(quitThrough(&wendrit::Texitform::Button2), failing);
        EXPECT_FALSE(main->isVisible());
        // Closes every document left open so the next row starts with none.
        while (tmain().dropdown()->count()) {
            tmain().dropdown()->setCurrentIndex(0);
            emit tmain().dropdown()->activated(0);
            main->CloseDocument();
        }
    }
}

// A change undone leaves the text as it was read: the document counts as unchanged, shown or
// left for a new page, so quitting neither lists it nor rewrites its file (a raw "ä" would
// come back as "&auml;").
TEST_F(WendritTest, AChangeUndoneIsNeitherListedNorWrittenAtQuitting) {
    const struct {
        const char *name;
        bool newPage; // left for a new page, then shown again
    } cases[] = {{"shown", false}, {"left for a new page", true}};
    // A rewrite would change these bytes, so finding them unchanged proves the file was not
    // written.
    const QByteArray bytes = "<p>\xe4 &auml;</p>\r\n";
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        main->show();
        const QString path = openWritten(QString("u%1.htm").arg(n++), bytes, "x");
        // Undoing the typed "x" must bring the status back to unchanged.
        trigger("Rckgngig1");
        EXPECT_EQ(panel(3), QString("Nicht geändert"));
        if (c.newPage) {
            // A new page is put in front of the document. Choosing entry 0 of the drop-down then
            // shows the file again, and it must still count as unchanged.
            trigger("NeuesHTMLDokument1");
            tmain().newform()->Button1->click();
            tmain().dropdown()->setCurrentIndex(0);
            emit tmain().dropdown()->activated(0);
            EXPECT_EQ(tmain().Dateiname(), path);
            EXPECT_EQ(panel(3), QString("Nicht geändert"));
            d.dialogs->messageAnswers.push_back(No); // the new page is not kept
        }
        // Were the exit dialog shown, it would save what it lists.
        QStringList listed;
        // A timer polls every 5 ms during closeProgram. If an exit dialog is shown, it reads the
        // list and presses Beenden instead of leaving the dialog open; an empty list proves the
        // document was never offered for saving.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            wendrit::Texitform *form = tmain().exitform();
            if (!form->isVisible())
                return;
            for (int i = 0; i < form->list->count(); ++i)
                listed << form->list->item(i)->text();
            form->Beenden->click();
        });
        watch.start(5);
        EXPECT_TRUE(closeProgram());
        watch.stop();
        EXPECT_TRUE(listed.isEmpty()) << listed.join(", ").toStdString();
        // The file still holds exactly the bytes it was opened with.
        EXPECT_EQ(readFile(path), bytes);
    }
}
