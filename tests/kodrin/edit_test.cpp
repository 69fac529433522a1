#include "fixture.h"

#include "platform/text/cp1252.h"

using EditTest = KodrinTest;

namespace {

TEST_F(EditTest, UndoPutsTheClipboardBackAndEmptiesIt) {
    kodrin::frmChild *doc = neu();
    doc->Text1->setText("xabcx");
    doc->Changed = false;
    doc->Text1->select(1, 3);
    trigger("mnu_Cut");
    EXPECT_EQ(doc->Text1->text(), "xx");
    EXPECT_EQ(clipboard(), "abc");
    EXPECT_TRUE(undoOn());
    EXPECT_TRUE(doc->Changed);

    trigger("mnu_Undo");
    EXPECT_EQ(doc->Text1->text(), "xabcx");
    EXPECT_TRUE(clipboard().isEmpty());
    EXPECT_FALSE(undoOn());

    toolbar(1, 9); // the toolbar runs it even with the item switched off
    EXPECT_EQ(doc->Text1->text(), "xabcx");

    // After an insertion it brings back the clipboard, not the text before.
    setClipboard("clip");
    trigger("mnu_fett");
    EXPECT_TRUE(undoOn());
    trigger("mnu_Undo");
    EXPECT_EQ(doc->Text1->text(), "xabc<B>....</B>\r\nclipx");
}

// The command itself leaves the document's state alone, but the text it puts back is not in the
// file: closing must ask.
TEST_F(EditTest, UndoThatPutsTextBackMarksTheDocumentChanged) {
    const QString a = writeFile("a.htm", "ab");
    kodrin::frmChild *doc = open(a);
    d.dialogs->fileAnswers.push_back(a);
    trigger("mnu_Save");
    ASSERT_FALSE(doc->Changed);
    setClipboard("q");
    ASSERT_FALSE(undoOn());
    toolbar(1, 9);
    EXPECT_EQ(doc->Text1->text(), "qab");
    EXPECT_TRUE(doc->Changed);
}

// Cut by the text's own key and put back by "Rückgängig", or copied by its key and pasted over
// the selection: the saved page holds every byte it held, a no-break space (A0), each kind of
// line end and a lone CR included, and the clipboard has the text as the page holds it.
TEST_F(EditTest, TheTextsOwnCutAndCopyKeepEveryByte) {
    const QByteArray bytes("a\xa0"
                           "b\r\nc\nd\re\r\n");
    const QString datei = writeFile("a.htm", bytes);
    struct Weg {
        QKeyCombination taste;
        int knopf; // of the toolbar: "Rückgängig" or "Einfügen"
    };
    const Weg wege[] = {
        {Qt::ControlModifier | Qt::Key_X, 9},
        {Qt::ShiftModifier | Qt::Key_Delete, 9},
        {Qt::ControlModifier | Qt::Key_Insert, 8},
    };
    for (const Weg &w : wege) {
        kodrin::frmChild *doc = open(datei);
        ASSERT_TRUE(testing_support::warten([&] { return doc->Text1->hasFocus(); }));
        trigger("mnu_Mark");
        QTest::keyClick(doc->Text1, w.taste.key(), w.taste.keyboardModifiers());
        EXPECT_TRUE(clipboard() == platform::cp1252::decode(bytes)) << w.knopf;
        toolbar(1, w.knopf);
        d.dialogs->fileAnswers.push_back(datei);
        trigger("mnu_Save");
        EXPECT_EQ(readFile(datei), bytes) << w.knopf;
        closeDocument(doc);
    }
}

TEST_F(EditTest, EmptyClipboardLeavesTheSelection) {
    kodrin::frmChild *doc = neu();
    doc->Text1->setText("keep this");
    doc->Changed = false;
    for (int button : {8, 9}) { // "Einfügen", "Rückgängig"
        doc->Text1->select(5, 4);
        toolbar(1, button);
        EXPECT_EQ(doc->Text1->text(), "keep this") << button;
        EXPECT_EQ(doc->Text1->selText(), "this") << button;
    }
    EXPECT_FALSE(doc->Changed);
}

TEST_F(EditTest, PasteReplacesTheSelection) {
    kodrin::frmChild *doc = neu();
    doc->Text1->setText("a-b");
    doc->Changed = false;
    trigger("mnu_Undo");
    ASSERT_FALSE(undoOn());
    setClipboard("X\r\nY");
    doc->Text1->select(1, 1);
    trigger("mnu_insert");
    EXPECT_EQ(doc->Text1->text(), "aX\r\nYb");
    EXPECT_EQ(clipboard(), "X\r\nY");
    EXPECT_TRUE(doc->Changed);
    EXPECT_TRUE(undoOn());
}

TEST_F(EditTest, CopyAndCutWithoutSelectionLeaveTheClipboard) {
    kodrin::frmChild *doc = neu();
    doc->Text1->setText("text");
    doc->Changed = false;
    setClipboard("before");
    trigger("mnu_Copy");
    trigger("mnu_Cut");
    EXPECT_EQ(clipboard(), "before");
    EXPECT_EQ(doc->Text1->text(), "text");
    EXPECT_FALSE(doc->Changed);

    doc->Text1->select(0, 2);
    trigger("mnu_Copy");
    EXPECT_EQ(clipboard(), "te");
    EXPECT_EQ(doc->Text1->text(), "text");
    trigger("mnu_delcopy");
    EXPECT_TRUE(clipboard().isEmpty());
    EXPECT_TRUE(main->action("mnu_delcopy")->isEnabled());
}

TEST_F(EditTest, WithoutADocumentOnlyTheClipboardChanges) {
    setClipboard("shared");
    for (int index : {6, 7, 8})
        toolbar(1, index);
    EXPECT_EQ(clipboard(), "shared");
    EXPECT_TRUE(main->dokumente().isEmpty());
    toolbar(1, 9);
    EXPECT_TRUE(clipboard().isEmpty());
    setClipboard("again");
    trigger("mnu_delcopy");
    EXPECT_TRUE(clipboard().isEmpty());
}

TEST_F(EditTest, MarkAndUnmark) {
    kodrin::frmChild *doc = neu();
    doc->Text1->setText("ab\r\ncd");
    doc->Text1->select(4, 1);
    trigger("mnu_Mark");
    EXPECT_EQ(doc->Text1->selStart(), 0);
    EXPECT_EQ(doc->Text1->selLength(), 6);
    doc->Text1->select(1, 4);
    trigger("mnu_Unmark");
    EXPECT_EQ(doc->Text1->selStart(), 1);
    EXPECT_EQ(doc->Text1->selLength(), 0);
}

TEST_F(EditTest, MenuShortcutsWinOverTheEditor) {
    kodrin::frmChild *doc = neu();
    ASSERT_TRUE(testing_support::warten([&] { return doc->Text1->hasFocus(); }));
    setClipboard("z");
    QTest::keyClick(doc->Text1, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(doc->Text1->text(), "z");
    QTest::keyClick(doc->Text1, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(doc->Text1->text(), "zz");
    EXPECT_TRUE(clipboard().isEmpty());
}

} // namespace
