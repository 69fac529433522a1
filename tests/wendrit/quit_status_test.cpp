/*
 * Checks when quitting asks whether to save changed text that no list entry holds, and what each
 * answer leads to. It also checks that resting the pointer on a tool button leaves the status
 * panels as they are. Each quitting case builds a fresh main window, so no open files or settings
 * carry over from the case before.
 */
#include "fixture.h"

#include <QEnterEvent>
#include <QStatusBar>
#include <QToolButton>

namespace {
// The quitting question, shared by both quitting tests.
const QString question =
    "Sollen die aktuellen Änderungen im Editor in eine Datei gespeichert werden ?";
}

// Changed text that no list entry holds is asked about at quitting, whichever text is shown.
TEST_F(WendritTest, QuittingAsksForChangedTextThatNoEntryHolds) {
    // `answer` is given to the question. `ends` is whether closeProgram reports that the program
    // closed.
    struct Case {
        const char *situation;
        std::function<void()> arrange;
        int answer;
        bool ends;
        QString saved; // what the save dialog's file then holds; empty: no save
        QString stays; // the text shown after the save dialog was cancelled; empty: not cancelled
    };
    // The name the save dialog returns for the unsaved text.
    const QString kept = dir.filePath("gerettet.htm");
    // Unnamed text is typed, then a file is opened, so the unnamed text is no longer shown.
    const auto unbenanntHinterDatei = [&] {
        type("ungesichert");
        openWritten("a.htm", "alpha");
    };
    // The file is deleted through its menu entry, with both prompts answered Ok, and then its text
    // is edited.
    const auto geloeschteDatei = [&] {
        openWritten("weg.htm", "weg");
        d.dialogs->messageAnswers = {platform::mb::Ok, platform::mb::Ok};
        trigger("Dateilschen1");
        typeAtStart("neu ");
    };
    const std::vector<Case> cases = {
        {"unnamed text behind an opened file",
         unbenanntHinterDatei,
         platform::mb::Cancel,
         false,
         {}},
        {"unnamed text behind an opened file", unbenanntHinterDatei, platform::mb::Yes, true,
         "ungesichert"},
        {"unnamed text behind an opened file", unbenanntHinterDatei, platform::mb::No, true, {}},
        {"text of a deleted file", geloeschteDatei, platform::mb::Cancel, false, {}},
        {"text of a deleted file", geloeschteDatei, platform::mb::Yes, true, "neu weg"},
        {"unnamed text behind an opened file, name dialog cancelled",
         unbenanntHinterDatei,
         platform::mb::Yes,
         false,
         {},
         "ungesichert"},
        {"text of a deleted file, name dialog cancelled",
         geloeschteDatei,
         platform::mb::Yes,
         false,
         {},
         "neu weg"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.situation) + " " + std::to_string(c.answer));
        QFile::remove(kept);
        d.dialogs->fileAnswers.clear();
        d.dialogs->messageAnswers.clear();
        c.arrange();
        d.dialogs->messages.clear();
        d.dialogs->messageAnswers = {c.answer};
        // The save dialog returns `kept`, or is cancelled (nullopt) in the cases that expect the
        // text to stay.
        d.dialogs->fileAnswers = {c.stays.isEmpty() ? std::optional<QString>(kept) : std::nullopt};
        EXPECT_EQ(closeProgram(), c.ends);
        if (!c.stays.isEmpty()) {
            EXPECT_EQ(text(), c.stays);
            EXPECT_EQ(panel(3), QString("Geändert"));
        }
        ASSERT_EQ(d.dialogs->messages.size(), 1u);
        EXPECT_EQ(d.dialogs->messages[0].text, question);
        EXPECT_EQ(d.dialogs->messages[0].title, QString("Bestätigen"));
        // A saved text holds the typed text in Latin-1 with a CRLF line end added.
        if (c.saved.isEmpty())
            EXPECT_FALSE(QFile::exists(kept));
        else
            EXPECT_EQ(readFile(kept), c.saved.toLatin1() + "\r\n");
        // A fresh window for the next case.
        delete main;
        // The settings file is removed so the new window starts without the previous case's files.
        QFile::remove(wendrit::settingsFilePath());
        main = new wendrit::TMain({});
    }
}

TEST_F(WendritTest, AnUnnamedTextSavedOnceIsNotAskedForAgain) {
    type("text");
    d.dialogs->fileAnswers = {dir.filePath("t.htm")};
    trigger("Speichernals1");
    openWritten("a.htm", "alpha");
    d.dialogs->messages.clear();
    EXPECT_TRUE(closeProgram());
    EXPECT_TRUE(d.dialogs->messages.empty());
}

// Sends each visible tool button an enter event. The status bar must show no message, every panel
// must stay visible, and a button with a tooltip must have no status tip.
TEST_F(WendritTest, StatusPanelsStayWhileThePointerRestsOnAToolButton) {
    QApplication::processEvents();
    const QList<QToolButton *> buttons = main->findChildren<QToolButton *>();
    // Requiring more than 40 buttons keeps the loop from passing because it found none.
    ASSERT_GT(buttons.size(), 40);
    for (QToolButton *button : buttons) {
        if (!button->isVisible())
            continue;
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), button->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(button, &enter);
        EXPECT_TRUE(main->statusBar()->currentMessage().isEmpty())
            << button->objectName().toStdString();
        for (QLabel *panel : tmain().status())
            EXPECT_TRUE(panel->isVisible()) << button->objectName().toStdString();
        if (!button->toolTip().isEmpty())
            EXPECT_TRUE(button->statusTip().isEmpty());
    }
    EXPECT_EQ(panel(0), QString("Offene Dateien :0"));
}
