/*
 * Window-level tests for opening, switching, saving, closing, deleting and renaming documents,
 * driven through the WendritTest fixture. Files are written into the fixture's temporary folder,
 * and menu actions are triggered by their object names. The dialog double is scripted with queued
 * message and file answers and records every call it receives. Results are read from the editor
 * text, the status bar panels (0 open files, 1 bytes, 2 position, 3 changed mark), the dropdown
 * entries, the window title and the bytes on disk. Loading and saving go through single-byte
 * characters, CRLF line ends and the LOADUML and SAVEUML entity settings.
 */
#include "fixture.h"
#include "textconversions.h"
#include "tnewform.h"

#include "platform/text/cp1252.h"
#include "platform/text/lineends.h"
#include "support/limits.h"

#include <QFileInfo>
#include <QTest>
#include <QToolButton>

using platform::mb::Cancel;
using platform::mb::No;
using platform::mb::Ok;
using platform::mb::Yes;

TEST_F(WendritTest, OpeningAnOpenFileSwitchesOtherCaseLoadsAgain) {
    const QString a = writeFile("a.htm", "eins");
    const QString b = writeFile("b.htm", "zwei");
    open(a);
    open(b);
    // The dropdown lists the newest document first.
    EXPECT_EQ(entries(), (QStringList{b, a}));
    EXPECT_EQ(tmain().Textbox()->selStart(), 0); // a loaded text starts at its beginning
    typeAtStart("X");
    EXPECT_EQ(panel(3), QString("Geändert"));
    // a is already open, so it is switched to: its record's text is shown rather than the file
    // being read again, and its own unchanged mark comes with it.
    open(a);
    EXPECT_EQ(text(), QString("eins"));
    EXPECT_EQ(entries(), (QStringList{b, a})); // switched, not loaded again
    EXPECT_EQ(tmain().dropdown()->currentIndex(), 1);
    EXPECT_EQ(panel(3), QString("Nicht geändert"));
    open(b);
    EXPECT_EQ(text(), QString("Xzwei"));
    EXPECT_EQ(panel(3), QString("Geändert"));    // the mark survives the switch
    EXPECT_EQ(tmain().Textbox()->selStart(), 1); // and so does the caret

    // A name in other letters is another file here, loaded beside; another way of writing the
    // same name is the same file, and the same document.
    const QString upper = dir.filePath("A.HTM");
    QFile::copy(a, upper);
    open(upper);
    // On this file system "A.HTM" is a separate file, so it becomes a third entry at the top.
    EXPECT_EQ(entries(), (QStringList{upper, b, a}));
    EXPECT_EQ(text(), QString("eins"));
    open(dir.path() + "/./a.htm");
    EXPECT_EQ(entries(), (QStringList{upper, b, a}));
    EXPECT_EQ(tmain().Dateiname(), a);
    // "/./a.htm" resolves to a, which sits at index 2 behind A.HTM and b.
    EXPECT_EQ(tmain().dropdown()->currentIndex(), 2);
    EXPECT_EQ(d.dialogs->fileCalls.back().request.title, QString("Datei laden"));
    EXPECT_EQ(d.dialogs->fileCalls.back().request.filter,
              QString("HTML|*.htm;*.html|Alle Dateien|*.*|Vorlage / Textdatei|*.txt|"
                      "Benutzerbefehl|*.bef"));
    EXPECT_EQ(d.dialogs->fileCalls.back().request.flags, 0x1804);
}

// Each case loads file bytes, checks the shown text, then saves and checks the bytes written.
TEST_F(WendritTest, LoadingAndSavingFollowTheSettingsByFileBytes) {
    struct Case {
        bool loaduml, saveuml;
        QByteArray file;
        QString shown;
        QByteArray saved;
    };
    // The cases are, in order: (1) lone CR and LF both become CRLF, and &auml; turns into ä and
    // back. (2) With loading conversion off, "&auml;" stays literal while byte E4 shows as ä, and
    // saving turns both into the entity. (3) &Uuml; loads as Ü and saves as byte DC. (4) Nothing
    // is converted, and the save only ends the last line. (5) NUL, 0x80 shown as € and 0x81 come
    // back unchanged.
    const std::vector<Case> cases = {
        {true, true, "a&auml;\rb\nc", "aä\r\nb\r\nc", "a&auml;\r\nb\r\nc\r\n"},
        {false, true, "a&auml;\xE4\r\n", "a&auml;ä\r\n", "a&auml;&auml;\r\n"},
        {true, false, "&Uuml;ber\n\n", "Über\r\n\r\n",
         "\xDC"
         "ber\r\n\r\n"},
        {false, false, "x &szlig y &szlig;", "x &szlig y &szlig;", "x &szlig y &szlig;\r\n"},
        {true, true, QByteArray("n\0ul\x80\x81", 6), QString("n") + QChar(0) + "ul€\u0081",
         QByteArray("n\0ul\x80\x81\r\n", 8)},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(n);
        tmain().settings().LOADUML = c.loaduml;
        tmain().settings().SAVEUML = c.saveuml;
        const QString path = writeFile(QString("f%1.htm").arg(n++), c.file);
        open(path);
        EXPECT_EQ(text(), c.shown);
        EXPECT_EQ(panel(3), QString("Nicht geändert"));
        EXPECT_FALSE(tmain().list().current().modified);
        // Loading a file leaves no undo step behind.
        EXPECT_FALSE(tmain().Textbox()->document()->isUndoAvailable());
        trigger("Speichern1");
        EXPECT_EQ(readFile(path), c.saved);
        EXPECT_EQ(text(), c.shown); // the editor keeps the characters
    }
    EXPECT_TRUE(d.dialogs->messages.empty());
}

TEST_F(WendritTest, EveryByteSurvivesButLineEnds) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            all.append(char(b));
    tmain().settings().LOADUML = tmain().settings().SAVEUML = false;
    const QString path = writeFile("alle.htm", all);
    open(path);
    type(""); // nothing changed, the save writes all the same
    trigger("Speichern1");
    // Every byte but CR and LF comes back unchanged once entities are off; the save only appends
    // the final CRLF.
    EXPECT_EQ(readFile(path), all + "\r\n");
}

// A page of many pieces, with lone LFs, characters outside the code page and table characters
// at every place: saved from the editor, the file holds what converting the whole text gave.
TEST_F(WendritTest, ALongPageIsSavedAsItsWholeTextConverted) {
    // Each line mixes characters outside the single-byte range (∞ and an emoji outside the BMP), a
    // lone LF, a CRLF and an entity, so both conversions are exercised many times over.
    const QString line = QString::fromUtf8("<td>Größe ∞ 😀 µm²</td>\n<p>Ñ &auml;</p>\r\n");
    const QString page = line.repeated(5000) + QString::fromUtf8("Schluß");
    const QString path = openWritten("lang.htm", "alt");
    for (bool entities : {false, true}) {
        SCOPED_TRACE(entities);
        tmain().settings().SAVEUML = entities;
        tmain().Textbox()->setText(page);
        trigger("Speichern1");
        const QString shown = text();
        // The expected bytes are the editor text with CRLF on every line, the last one included,
        // converted to entities when SAVEUML is set and then encoded.
        EXPECT_EQ(readFile(path), platform::cp1252::encode(platform::crlfEverywhereLastLineEnded(
                                      entities ? wendrit::CharsToEntities(shown) : shown)));
        // EXPECT_TRUE prints no operands on failure, so a mismatch does not dump the whole long
        // page.
        EXPECT_TRUE(shown == page); // the editor keeps its characters
        EXPECT_EQ(panel(3), QString("Nicht geändert"));
    }
    EXPECT_TRUE(d.dialogs->messages.empty());
}

TEST_F(WendritTest, StatusBarCountsAndMarks) {
    const QString a = writeFile("a.htm", "hallo");
    const QString b = writeFile("b.htm", "x\r\ny");
    tmain().settings().LOADUML = false;
    open(a);
    open(b);
    EXPECT_EQ(panel(0), QString("Offene Dateien :2"));
    // b holds "x\r\ny", four bytes, since LOADUML is off and nothing is converted.
    EXPECT_EQ(panel(1), QString("Bytes : 4"));
    open(a);
    EXPECT_EQ(panel(1), QString("Bytes : 5"));
    EXPECT_EQ(panel(2), QString("Position : 0"));
    EXPECT_EQ(panel(3), QString("Nicht geändert"));
    tmain().Textbox()->setSelStart(3);
    EXPECT_EQ(panel(2), QString("Position : 3"));
    type("!");
    EXPECT_EQ(panel(3), QString("Geändert"));
    // "hallo" plus the typed "!" makes six bytes.
    EXPECT_EQ(panel(1), QString("Bytes : 6"));
    EXPECT_EQ(main->windowTitle(), QString("a.htm - RERO Dudiru"));
    // The editor font keeps the mark either way.
    trigger("Alternativ1");
    // Switching the editor font does not clear the changed mark.
    EXPECT_EQ(panel(3), QString("Geändert"));
    EXPECT_TRUE(main->action("Alternativ1")->isChecked());
    EXPECT_FALSE(main->action("Standard1")->isChecked());
    tmain().Textbox()->document()->setModified(false);
    trigger("Standard1");
    // The mark follows the editor's modified flag, which was cleared just before the font switch
    // refreshed it.
    EXPECT_EQ(panel(3), QString("Nicht geändert"));
}

TEST_F(WendritTest, StepsThroughTheDocumentsWithTheKeysAndWraps) {
    const QString a = writeFile("a.htm", "a");
    const QString b = writeFile("b.htm", "b");
    const QString c = writeFile("c.htm", "c");
    open(a);
    open(b);
    open(c);
    tmain().dropdown()->setFocus();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    EXPECT_TRUE(tmain().Textbox()->hasFocus()); // the window gives its editor the focus
    struct Step {
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
        QString shown;
    };
    // The entries are c, b, a with c at index 0 current. Ctrl+Tab moves to the lower index and
    // wraps from 0 to the last, giving a and then b. The Shift forms move to the higher index and
    // wrap from the last to 0.
    const std::vector<Step> steps = {
        {Qt::ControlModifier, Qt::Key_Tab, "a"}, // above entry 0 lies the last one
        {Qt::ControlModifier, Qt::Key_Tab, "b"},
        {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Backtab, "a"},
        {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Tab, "c"}, // past the last: entry 0
    };
    for (const Step &s : steps) {
        QTest::keyClick(tmain().Textbox(), s.key, s.modifiers);
        EXPECT_EQ(text(), s.shown);
        EXPECT_EQ(tmain().Dateiname(), dir.filePath(s.shown + ".htm"));
    }
    // None of the tab keys inserted a tab character.
    EXPECT_FALSE(text().contains('\t'));
    // With nothing selected: "Letztes Dokument" gives entry 0, "Nächstes" the last one.
    trigger("Schliessen1");
    // After closing c no entry is selected, and the remaining entries are b, a.
    EXPECT_EQ(tmain().dropdown()->currentIndex(), -1);
    trigger("LetztesDokument1");
    // Entry 0 is now b.
    EXPECT_EQ(text(), QString("b"));
    EXPECT_EQ(main->action("NchstesDokument1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Tab));
}

TEST_F(WendritTest, TheDropdownSwitchesOnlyToAnotherDocument) {
    const QString a = openWritten("a.htm", "a");
    const QString b = openWritten("b.htm", "b", "1");
    tmain().dropdown()->setCurrentIndex(1);
    // The entries are b, a, so index 1 is a.
    emit tmain().dropdown()->activated(1);
    EXPECT_EQ(text(), QString("a"));
    typeAtStart("2");
    emit tmain().dropdown()->activated(1); // its own entry: nothing
    EXPECT_EQ(text(), QString("2a"));
    tmain().dropdown()->setCurrentIndex(0);
    emit tmain().dropdown()->activated(0);
    EXPECT_EQ(text(), QString("1b"));
    // Switching replaces the editor text without leaving undo steps, so one document's edits
    // cannot be undone into another.
    EXPECT_FALSE(tmain().Textbox()->document()->isUndoAvailable());
}

TEST_F(WendritTest, CloseWithPromptAnswers) {
    struct Case {
        const char *name;
        bool named;
        int answer;
        std::optional<QString> saveAs; // answer of the save dialog, "%d" the folder
        bool closed;
        QByteArray file;
    };
    // "a0.htm" is a file written by the first case, so a path beneath it cannot be created and the
    // write fails. For the named "yes" case, the test expects the raw byte E4 to be kept rather
    // than written as an entity.
    const std::vector<Case> cases = {
        {"named, cancel", true, Cancel, {}, false, "\xE4"},
        {"named, no", true, No, {}, true, "\xE4"},
        {"named, yes: unconverted", true, Yes, {}, true, "X\xE4\r\n"},
        {"unnamed, yes, dialog cancelled: stays", false, Yes, std::nullopt, false, ""},
        {"unnamed, yes, saved", false, Yes, QString("%d/neu.htm"), true, "X\r\n"},
        {"unnamed, yes, failed write: stays", false, Yes, QString("%d/a0.htm/x.htm"), false, ""},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        d.dialogs->messages.clear();
        tmain().settings().SAVEUML = true;
        // Each case gets its own file, so no case reads bytes written by an earlier one.
        const QString path = writeFile(QString("a%1.htm").arg(n++), "\xE4");
        if (c.named)
            open(path);
        type("X");
        d.dialogs->messageAnswers.push_back(c.answer);
        if (!c.named)
            d.dialogs->fileAnswers.push_back(
                c.saveAs ? std::optional<QString>(QString(*c.saveAs).replace("%d", dir.path()))
                         : std::nullopt);
        trigger("Schliessen1");
        ASSERT_GE(d.dialogs->messages.size(), 1u);
        EXPECT_EQ(d.dialogs->messages[0].text, QString("Text vor schliessen speichern"));
        EXPECT_EQ(d.dialogs->messages[0].title, QString("Schliessen"));
        EXPECT_EQ(d.dialogs->messages[0].style, platform::mb::YesNoCancel);
        EXPECT_EQ(text().isEmpty(), c.closed);
        if (c.named)
            EXPECT_EQ(readFile(path), c.file);
        else if (c.saveAs && c.closed)
            EXPECT_EQ(readFile(dir.filePath("neu.htm")), c.file);
        // Where the text stayed, clearing the modified flag lets the second close go through
        // without a question.
        if (!c.closed) {
            tmain().Textbox()->document()->setModified(false);
            trigger("Schliessen1");
        }
        // The open-files panel follows the number of dropdown entries.
        EXPECT_EQ(panel(0), QString("Offene Dateien :%1").arg(tmain().dropdown()->count()));
        EXPECT_EQ(main->windowTitle(), QString("RERO Dudiru"));
        // Every entry still open is closed, so the next case starts with an empty list.
        while (tmain().dropdown()->count()) {
            tmain().dropdown()->setCurrentIndex(0);
            emit tmain().dropdown()->activated(0);
            main->CloseDocument();
        }
    }
}

// Closing a typed, unnamed text, answering Yes and then cancelling the name dialog loses
// nothing: the text stays with its mark and its undo steps, and a later save still writes it.
TEST_F(WendritTest, ACancelledNameDialogAfterYesKeepsTheUnnamedText) {
    const std::function<void()> ways[] = {
        [this] { QTest::keyClick(tmain().Textbox(), Qt::Key_Q, Qt::ControlModifier); },
        [this] {
            QTest::mouseClick(main->findChild<QToolButton *>("schliessenButton"), Qt::LeftButton);
        },
    };
    // The Ctrl+Q shortcut needs the window to be active.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    int n = 0;
    for (const auto &closeIt : ways) {
        SCOPED_TRACE(n);
        const QString kept = dir.filePath(QString("gerettet%1.htm").arg(n++));
        tmain().Textbox()->setFocus();
        QTest::keyClicks(tmain().Textbox(), "Mein Text");
        d.dialogs->messages.clear();
        d.dialogs->fileCalls.clear();
        d.dialogs->messageAnswers = {Yes};
        d.dialogs->fileAnswers = {std::nullopt};
        closeIt();
        ASSERT_EQ(d.dialogs->messages.size(), 1u);
        EXPECT_EQ(d.dialogs->messages[0].text, QString("Text vor schliessen speichern"));
        ASSERT_EQ(d.dialogs->fileCalls.size(), 1u);
        EXPECT_EQ(d.dialogs->fileCalls[0].request.title, QString("Datei speichern als..."));
        EXPECT_EQ(text(), QString("Mein Text"));
        EXPECT_EQ(panel(3), QString("Geändert"));
        EXPECT_EQ(panel(0), QString("Offene Dateien :0"));
        EXPECT_TRUE(tmain().Dateiname().isEmpty());
        // The unnamed text lives in the sentinel record "nil", which the cancelled close kept
        // shown.
        EXPECT_EQ(tmain().list().current().fileName, QString("nil"));
        // The undo steps of the typing survive the cancelled close.
        EXPECT_TRUE(tmain().Textbox()->document()->isUndoAvailable());

        // Saved with a name this time, the same text reaches the file.
        d.dialogs->fileAnswers = {kept};
        // The unnamed text has no name, so Speichern asks for one and takes the queued answer.
        trigger("Speichern1");
        EXPECT_EQ(readFile(kept), "Mein Text\r\n");
        EXPECT_EQ(entries(), QStringList{kept});
        // The saved document is closed, so the next way starts again from an empty list.
        main->CloseDocument();
    }
}

TEST_F(WendritTest, ClosingTheSecondOfThreeKeepsTheOthersMarks) {
    const QString a = openWritten("a.htm", "a", "1");
    const QString b = openWritten("b.htm", "b");
    const QString c = openWritten("c.htm", "c");
    open(b);
    // Entries were c, b, a. Closing b leaves c, a and shows the sentinel with no undo steps.
    trigger("Schliessen1");
    EXPECT_EQ(entries(), (QStringList{c, a}));
    EXPECT_EQ(tmain().list().current().fileName, QString("nil"));
    EXPECT_FALSE(tmain().Textbox()->document()->isUndoAvailable());
    open(a);
    // a kept its typed "1" and its mark while another document was shown.
    EXPECT_EQ(text(), QString("1a"));
    EXPECT_EQ(panel(3), QString("Geändert"));
    // Closing while the unnamed text is shown leaves the others open.
    trigger("Schliessen1"); // answered Cancel by the double
    tmain().Textbox()->document()->setModified(false);
    // With the mark cleared, this closes a without a question and shows the sentinel. The next
    // close acts on the unnamed text only, so c and the sentinel remain.
    trigger("Schliessen1");
    trigger("Schliessen1");
    EXPECT_EQ(entries(), QStringList{c});
    EXPECT_EQ(tmain().list().size(), 2u);
}

TEST_F(WendritTest, SaveAsIntoAMissingFolderChangesNothing) {
    const QString a = openWritten("a.htm", "erste");
    const QString b = openWritten("b.htm", "zweite", "neu ");
    d.dialogs->fileAnswers.push_back(dir.filePath("fehlt/c.htm"));
    trigger("Speichernals1");
    const auto request = d.dialogs->fileCalls.back().request;
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].title, QString("RERO Dudiru PRO"));
    // The error message names the path that could not be written.
    EXPECT_TRUE(d.dialogs->messages[0].text.contains(dir.filePath("fehlt/c.htm")));
    EXPECT_EQ(entries(), (QStringList{b, a}));
    EXPECT_EQ(tmain().Dateiname(), b);
    // The failed save leaves the current record under its old name, with its text still changed.
    EXPECT_EQ(tmain().list().current().fileName, b);
    EXPECT_EQ(panel(3), QString("Geändert"));
    open(a); // a switch after the failure must not overwrite a neighbour
    open(b);
    // Each record kept its own text across the switches.
    EXPECT_EQ(text(), QString("neu zweite"));
    open(a);
    EXPECT_EQ(text(), QString("erste"));

    EXPECT_EQ(request.title, QString("Datei speichern als..."));
    EXPECT_EQ(request.filter,
              QString("HTML (*.htm;*.html)|*.htm;*.html|Vorlage (*.txt)|*.txt|Alle Dateien|*.*"));
    EXPECT_EQ(request.defaultExtension, QString("htm"));
    // There is one extension per filter pair, and the *.* pair maps to htm.
    EXPECT_EQ(request.filterExtensions, (QStringList{"htm", "txt", "htm"}));
    EXPECT_EQ(request.flags, 0x806);
}

TEST_F(WendritTest, SaveAsMovesTheEntry) {
    const QString a = writeFile("a.htm", "a");
    open(a);
    typeAtStart("ä");
    d.dialogs->fileAnswers.push_back(dir.filePath("b.htm"));
    trigger("Speichernals1");
    // The entry is replaced, not added: the list still holds only the sentinel and this document.
    EXPECT_EQ(entries(), QStringList{dir.filePath("b.htm")});
    EXPECT_EQ(tmain().list().size(), 2u);
    // The typed ä is written as an entity, while the old file keeps its bytes.
    EXPECT_EQ(readFile(dir.filePath("b.htm")), "&auml;a\r\n");
    EXPECT_EQ(readFile(a), "a");
    EXPECT_EQ(main->windowTitle(), QString("b.htm - RERO Dudiru"));
    EXPECT_EQ(panel(3), QString("Nicht geändert"));
    // The unnamed text saved under a name leaves the sentinel in place.
    trigger("Schliessen1");
    // After the close, the sentinel is shown and "u" goes into the unnamed text.
    type("u");
    d.dialogs->fileAnswers.push_back(dir.filePath("c.htm"));
    trigger("Speichern1");
    // Speichern asks for a name and appends the new document, while index 0 stays the sentinel.
    EXPECT_EQ(entries(), QStringList{dir.filePath("c.htm")});
    EXPECT_EQ(tmain().list().size(), 2u);
    EXPECT_EQ(tmain().list().at(0).fileName, QString("nil"));
}

TEST_F(WendritTest, OriginalTextIsRestoredAndAccepted) {
    const QString a = writeFile("a.htm", "gr&uuml;n");
    open(a);
    EXPECT_EQ(text(), QString("grün"));
    typeAtStart("sehr ");
    d.dialogs->messageAnswers.push_back(Cancel);
    trigger("Originaltextwiederherstellen1");
    // Cancel on the warning keeps the edited text.
    EXPECT_EQ(text(), QString("sehr grün"));
    d.dialogs->messageAnswers.push_back(Ok);
    trigger("Originaltextwiederherstellen1");
    EXPECT_EQ(text(), QString("grün")); // converted again
    // Restoring reads the stored original again, converts its entities and puts the caret at 1.
    EXPECT_EQ(tmain().Textbox()->selStart(), 1);
    EXPECT_EQ(d.dialogs->messages[0].text,
              QString("Alle Änderungen dieser Datei seit dem letzem Öffnen rückgängig machen ?"));
    EXPECT_EQ(d.dialogs->messages[0].title, QString("Vorsicht !"));
    EXPECT_EQ(d.dialogs->messages[0].style, platform::mb::OkCancel);
    // Typed at caret 1, this gives "gganz rün", which the next step takes as the new original.
    type("ganz ");
    trigger("AktuellenTextalsOriginaltextbernehmen1");
    typeAtStart("nicht ");
    d.dialogs->messageAnswers.push_back(Ok);
    trigger("Originaltextwiederherstellen1");
    // The typed "nicht " is undone back to the accepted text, not to the file's text.
    EXPECT_EQ(text(), QString("gganz rün"));
}

TEST_F(WendritTest, DeletingTheShownFile) {
    const QString a = writeFile("a.htm", "inhalt");
    open(a);
    d.dialogs->messageAnswers = {Cancel};
    trigger("Dateilschen1");
    // Cancel on the first question deletes nothing.
    EXPECT_TRUE(QFileInfo::exists(a));
    d.dialogs->messageAnswers = {Ok, Ok};
    trigger("Dateilschen1");
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_EQ(text(), QString("inhalt"));
    EXPECT_EQ(tmain().Dateiname(), a);
    EXPECT_EQ(main->windowTitle(), QString("a.htm - RERO Dudiru"));
    // Its text, on no disk now, keeps a record of its own while shown and counts as changed.
    EXPECT_EQ(tmain().list().size(), 2u);
    EXPECT_EQ(panel(3), QString("Geändert"));
    // messages[0] is the cancelled question above; the second delete asked again at [1] and gave
    // its notice at [2].
    EXPECT_EQ(d.dialogs->messages[1].text, QString("Die aktuelle Datei löschen?"));
    EXPECT_EQ(d.dialogs->messages[1].title, QString("Warnung"));
    EXPECT_EQ(d.dialogs->messages[2].text, QString("Datei wurde gelöscht !"));
    EXPECT_EQ(d.dialogs->messages[2].title, QString("Hinweis"));
    // Gone already: the second delete fails and says so.
    d.dialogs->messageAnswers = {Ok, Ok};
    trigger("Dateilschen1");
    EXPECT_EQ(d.dialogs->messages.back().text, QString("Datei konnte nicht gelöscht werden !"));
    // A later save writes the file anew.
    trigger("Speichern1");
    EXPECT_EQ(readFile(a), "inhalt\r\n");
    // Saving writes the file again under its old name and lists it in the dropdown again.
    EXPECT_EQ(entries(), QStringList{a}); // on disk again, it is listed again
    EXPECT_EQ(panel(3), QString("Nicht geändert"));
    EXPECT_EQ(tmain().list().size(), 2u);
}

TEST_F(WendritTest, RenamingLeavesOpenEntriesAlone) {
    const QString a = writeFile("a.htm", "a");
    open(a);
    d.dialogs->fileAnswers.push_back(a);
    main->RenameFileWithDialog(a);
    // Answering with the same name leaves the file where it is.
    EXPECT_TRUE(QFileInfo::exists(a));
    EXPECT_EQ(d.dialogs->fileCalls.back().request.title, QString("Datei umbenennen in:"));
    EXPECT_EQ(d.dialogs->fileCalls.back().request.initialName, a);
    d.dialogs->fileAnswers.push_back(dir.filePath("b.htm"));
    main->RenameFileWithDialog(a);
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_EQ(readFile(dir.filePath("b.htm")), "a");
    // The open entry keeps the old name even though the file moved.
    EXPECT_EQ(entries(), QStringList{a});
    EXPECT_TRUE(d.dialogs->messages.empty());
    d.dialogs->fileAnswers.push_back(dir.filePath("b.htm/c.htm"));
    main->RenameFileWithDialog(dir.filePath("b.htm"));
    // b.htm is a file, so a path beneath it cannot be created, and the rename fails with one
    // message.
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].text, QString("Konnte Datei nicht umbenennen !"));
    EXPECT_EQ(d.dialogs->messages[0].title, QString("Fehler"));
    const auto calls = d.dialogs->fileCalls.size();
    main->RenameFileWithDialog("");
    // With an empty name no dialog is opened.
    EXPECT_EQ(d.dialogs->fileCalls.size(), calls);
}

TEST_F(WendritTest, ToolButtonsRunTheirMenuItems) {
    const QString a = writeFile("a.htm", "a");
    struct Case {
        const char *button;
        std::function<void()> script;
        std::function<void()> check;
    };
    // The cases share state in order: 13 opens a with the queued answer, 36 saves the typed "1"
    // into it, 39 calls the launcher with the viewer setting, and the close button then closes an
    // unchanged document without a question.
    const std::vector<Case> cases = {
        {"SpeedButton13", [&] { d.dialogs->fileAnswers.push_back(a); },
         [&] { EXPECT_EQ(entries(), QStringList{a}); }},
        {"SpeedButton36", [&] { typeAtStart("1"); }, [&] { EXPECT_EQ(readFile(a), "1a\r\n"); }},
        {"SpeedButton39", [&] { tmain().settings().HTMLVIEWER = "browser"; },
         [&] { EXPECT_EQ(d.launcher->calls.size(), 1u); }},
        {"schliessenButton", [] {}, [&] { EXPECT_TRUE(entries().isEmpty()); }},
    };
    for (const Case &c : cases) {
        c.script();
        auto *button = main->findChild<QToolButton *>(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        QTest::mouseClick(button, Qt::LeftButton);
        c.check();
    }
    // This button shows the new-page window without making it modal.
    QTest::mouseClick(main->findChild<QToolButton *>("SpeedButton6"), Qt::LeftButton);
    EXPECT_TRUE(tmain().newform()->isVisible());
    EXPECT_FALSE(tmain().newform()->isModal());
    EXPECT_EQ(main->findChild<QToolButton *>("SpeedButton39")->toolTip(),
              QString("Vorschau in Browser"));
    EXPECT_TRUE(d.dialogs->messages.empty());
}

// A file its owner made read-only is not replaced, though its folder takes new files: the save
// says so, naming the file, and the document stays changed. Root would write through it.
TEST_F(WendritTest, SavingAReadOnlyFileIsRefused) {
    // The checks run in the callable handed to asOrdinaryUser, whose outcome EXPECT_CHILD_PASSED
    // checks; the string is the reason given when no unprivileged user is available.
    EXPECT_CHILD_PASSED(testing_support::asOrdinaryUser(
                            dir.path(),
                            [&] {
                                const QString page = openWritten("geschuetzt.htm", "alt", "neu ");
                                // Owner and others may only read the file; the folder stays
                                // writable.
                                QFile::setPermissions(page, QFile::ReadOwner | QFile::ReadOther);
                                d.dialogs->messages.clear();
                                trigger("Speichern1");
                                ASSERT_EQ(d.dialogs->messages.size(), 1u);
                                EXPECT_TRUE(d.dialogs->messages[0].text.startsWith(
                                    "Die Datei " + page + " kann nicht geschrieben werden."))
                                    << d.dialogs->messages[0].text.toStdString();
                                EXPECT_EQ(panel(3), QString("Geändert"));
                                EXPECT_EQ(readFile(page), QByteArray("alt"));
                            }),
                        "no unprivileged user to run as");
}

// The name the save dialog gives is the file written, double quotes and all; the file a quoted
// part of it names stays as it was, and the next "Speichern als" offers the name as it is.
TEST_F(WendritTest, SaveAsWritesANameWithDoubleQuotesAsItIs) {
    const QString entwurf = writeFile("Entwurf.htm", "alt");
    const QString a = openWritten("a.htm", "a");
    const QString ziel = dir.filePath("mein \"Entwurf\".htm");
    // The second "Speichern als" is cancelled; only the name it offers is checked.
    d.dialogs->fileAnswers = {ziel, std::nullopt};
    trigger("Speichernals1");
    EXPECT_EQ(readFile(ziel), "a\r\n");
    EXPECT_EQ(readFile(entwurf), "alt");
    EXPECT_EQ(entries(), QStringList{ziel});
    trigger("Speichernals1");
    EXPECT_EQ(d.dialogs->fileCalls.back().request.initialName, ziel);
}

// Switching back to a document shows its text as it was left: the entities converted once at
// loading are not converted again, so an entity typed by hand stays as typed, and so does its
// mark; saving then writes what the editor shows.
TEST_F(WendritTest, SwitchingNeverConvertsTheEntitiesAgain) {
    const QString a = openWritten("a.htm", "gr&uuml;n");
    ASSERT_EQ(text(), QString("grün"));
    typeAtStart("&auml;");
    const QString b = openWritten("b.htm", "b");
    // The three ways back are: opening a again, choosing dropdown index 1 (entries b, a), and
    // "Nächstes Dokument", which from entry 0 wraps to the last entry. Each round ends on b again.
    for (const auto &back :
         std::vector<std::function<void()>>{[&] { open(a); },
                                            [&] {
                                                tmain().dropdown()->setCurrentIndex(1);
                                                emit tmain().dropdown()->activated(1);
                                            },
                                            [&] { trigger("NchstesDokument1"); }}) {
        back();
        EXPECT_EQ(tmain().Dateiname(), a);
        EXPECT_EQ(text(), QString("&auml;grün"));
        EXPECT_EQ(panel(3), QString("Geändert"));
        open(b);
    }
    open(a);
    tmain().settings().SAVEUML = false;
    trigger("Speichern1");
    // With SAVEUML off, ü is written as byte FC, while the typed "&auml;" is written literally.
    EXPECT_EQ(readFile(a), "&auml;gr\xFCn\r\n");
}
