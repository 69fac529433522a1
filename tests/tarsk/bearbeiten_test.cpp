/*
 * Tests the main window's edit commands on a document: typed shortcuts, toolbar buttons and menu
 * actions for cut, copy, paste, delete, undo and select all. Each test is judged by the document's
 * text, selection and colours and by the system clipboard. The fixture stops the periodic timer so
 * that each test sets the enabled states of the actions itself, and empties the clipboard before
 * and after, so no case sees another's content. Parameterized suites cover the shortcuts, the
 * messages shown with no document open, and buttons clicked while their menu action is still
 * disabled.
 */
#include "fixture.h"

#include "dokument/fortschritt.h"

#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QToolButton>

namespace {

const QColor blue(0, 0, 255);

class EditTest : public TarskTest {
protected:
    void SetUp() override {
        TarskTest::SetUp();
        main->Timer2->stop(); // the tests set the enabled states themselves
        clipboard()->clear();
    }
    void TearDown() override {
        clipboard()->clear();
        TarskTest::TearDown();
    }

    static QClipboard *clipboard() { return QGuiApplication::clipboard(); }

    // Opens a new document with text, colours all of it in the window text colour as a known base
    // for the colour checks, puts the caret at 0 and focuses the editor so that typed keys reach
    // it.
    tarsk::Form2 *docWith(const QString &text) {
        tarsk::Form2 *doc = neu();
        doc->Text1->setText(text);
        doc->Text1->select(0, doc->Text1->textLength());
        doc->Text1->setSelColor(platform::windowTextColor());
        doc->Text1->setSelStart(0);
        main->activateWindow();
        doc->Text1->setFocus();
        return doc;
    }
};

struct KeyCase {
    const char *name;
    QKeySequence keys;
    // Selection before the key, start and length in characters with CR LF counting as two; start 2
    // and length 4 on abc CR LF def cover c, CR, LF and d, so Ctrl+X leaves abef.
    int selStart, selLength;
    // Set on the clipboard only when not empty; an empty value leaves the clipboard as SetUp
    // cleared it.
    QString clipboardBefore;
    QString text;          // the document afterwards
    QString clipboardText; // the clipboard afterwards
    friend void PrintTo(const KeyCase &c, std::ostream *os) { *os << c.name; }
};

class TypedShortcut : public EditTest, public ::testing::WithParamInterface<KeyCase> {};

} // namespace

// The menu's commands, not the editor's own bindings, answer the keys typed into the document.
TEST_P(TypedShortcut, ReachesTheMenuCommand) {
    const KeyCase &c = GetParam();
    tarsk::Form2 *doc = docWith("abc\r\ndef");
    if (!c.clipboardBefore.isEmpty())
        clipboard()->setText(c.clipboardBefore);
    doc->Text1->select(c.selStart, c.selLength);
    // Only the first combination of the sequence is typed; every case has just one.
    const auto combo = c.keys[0];
    QTest::keyClick(doc->Text1, combo.key(), combo.keyboardModifiers());
    EXPECT_EQ(doc->Text1->text(), c.text);
    EXPECT_EQ(clipboard()->text(), c.clipboardText);
    // The editor's own copy would put rich text there too.
    const QMimeData *inhalt = clipboard()->mimeData();
    // No data at all also passes, as after Del.
    EXPECT_TRUE(!inhalt || !inhalt->hasHtml());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TypedShortcut,
    ::testing::Values(KeyCase{"CtrlX", QKeySequence("Ctrl+X"), 2, 4, "", "abef", "c\r\nd"},
                      KeyCase{"CtrlC", QKeySequence("Ctrl+C"), 0, 3, "", "abc\r\ndef", "abc"},
                      KeyCase{"Del", QKeySequence(Qt::Key_Delete), 1, 2, "", "a\r\ndef", ""},
                      KeyCase{"DelWithoutSelectionWhileEnabled", QKeySequence(Qt::Key_Delete), 1, 0,
                              "", "abc\r\ndef", ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EditTest, CtrlVPastesThroughTheScratchBoxWithTheTagInBlue) {
    tarsk::Form2 *doc = docWith("xy");
    doc->Text1->setSelStart(1);
    clipboard()->setText("a<b>c");
    QTest::keyClick(doc->Text1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(doc->Text1->text(), QString("xa<b>cy"));
    EXPECT_EQ(doc->Text1->colorAt(1), platform::windowTextColor());
    // The pasted a<b>c occupies indices 1 to 5: only the tag at 2 to 4 is blue, and the caret ends
    // after it at 1 + 5 = 6.
    for (int i = 2; i <= 4; ++i)
        EXPECT_EQ(doc->Text1->colorAt(i), blue) << i;
    EXPECT_EQ(doc->Text1->colorAt(5), platform::windowTextColor());
    EXPECT_EQ(doc->Text1->selStart(), 6);
    EXPECT_TRUE(main->Text2->text().isEmpty());
    EXPECT_TRUE(main->isEnabled());
}

TEST_F(EditTest, PasteShowsTheProgressAndEndsLinesInCrLf) {
    tarsk::Form2 *doc = docWith("");
    QString lines;
    for (int i = 0; i < 100; ++i)
        lines += "<p>x</p>\n";
    clipboard()->setText(lines);
    // progressDuring collects the progress values shown while the paste runs; 100 lines must show
    // at least one.
    const std::vector<int> seen = progressDuring([&] { trigger("einfugen"); });
    QString expected = lines;
    // Every LF from the clipboard becomes CR LF in the document.
    expected.replace("\n", "\r\n");
    EXPECT_EQ(doc->Text1->text(), expected);
    EXPECT_FALSE(seen.empty());
    EXPECT_FALSE(main->Pic->isVisible());
}

TEST_F(EditTest, DelWithoutSelectionDeletesForwardOnceDeleteIsDisabled) {
    tarsk::Form2 *doc = docWith("abc");
    doc->Text1->setSelStart(1);
    main->action("loschen")->setEnabled(false); // as a tick leaves it without a selection
    // With the action disabled, Delete reaches the editor and removes the character after the
    // caret, the b.
    QTest::keyClick(doc->Text1, Qt::Key_Delete);
    EXPECT_EQ(doc->Text1->text(), QString("ac"));
}

TEST_F(EditTest, CtrlZUndoesTheLastTyping) {
    tarsk::Form2 *doc = docWith("");
    QTest::keyClicks(doc->Text1, "ab");
    ASSERT_EQ(doc->Text1->text(), QString("ab"));
    QTest::keyClick(doc->Text1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc->Text1->text(), QString());
}

TEST_F(EditTest, SelectAllCoversTheWholeTextCountingCrLfAsTwo) {
    tarsk::Form2 *doc = docWith("ab\r\ncd");
    trigger("allesmarkieren");
    EXPECT_EQ(doc->Text1->selStart(), 0);
    // Four letters plus CR LF counted as two give 6.
    EXPECT_EQ(doc->Text1->selLength(), 6);
    EXPECT_TRUE(doc->Text1->hasFocus());
}

TEST_F(EditTest, ToolbarButtonsRunTheCommands) {
    tarsk::Form2 *doc = docWith("hallo");
    doc->Text1->select(1, 3);
    // Image32 copies all, Image29 cuts it leaving ho, Image35 pastes it back, and Image38 deletes
    // the selected h.
    main->knopf("Image32")->click();
    EXPECT_EQ(clipboard()->text(), QString("all"));
    main->knopf("Image29")->click();
    EXPECT_EQ(doc->Text1->text(), QString("ho"));
    main->knopf("Image35")->click();
    EXPECT_EQ(doc->Text1->text(), QString("hallo"));
    doc->Text1->select(0, 1);
    main->knopf("Image38")->click();
    EXPECT_EQ(doc->Text1->text(), QString("allo"));
}

struct FailureCase {
    const char *action;
    QString message;
    friend void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.action; }
};

class EditWithoutDocument : public EditTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(EditWithoutDocument, ReportsWithItsOwnMessage) {
    // The clipboard holds text, so each command has content to work on while no document is open.
    clipboard()->setText("<b>");
    trigger(GetParam().action);
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].text, GetParam().message);
    EXPECT_EQ(d.dialogs->messages[0].style, 0);
    EXPECT_EQ(d.dialogs->messages[0].title, QString("Pelmo"));
    EXPECT_TRUE(main->Text2->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, EditWithoutDocument,
    ::testing::Values(FailureCase{"ausschneiden",
                                  "Zwischenablage ist im Moment von einer Anderen "
                                  "Anwendung geöffnet. Bitte versuchen Sie es nochmal"},
                      FailureCase{"kopieren", "Zwischenablage ist im Moment von einer Anderen "
                                              "Anwendung geöffnet. Bitte versuchen Sie es nochmal"},
                      FailureCase{"einfugen", "Kann Inhalt der Zwischenablage nicht einfügen"}),
    [](const auto &info) { return std::string(info.param.action); });

namespace {

struct StaleCase {
    const char *button;
    const char *action;
    QString clipboardBefore;
    QString text;          // the document afterwards
    QString clipboardText; // the clipboard afterwards
    friend void PrintTo(const StaleCase &c, std::ostream *os) { *os << c.button; }
};

class ToolbarBeforeTheTick : public EditTest, public ::testing::WithParamInterface<StaleCase> {};

} // namespace

// Opening a document enables the buttons at once; the menu items follow at the next tick. A click
// in between still runs the command.
TEST_P(ToolbarBeforeTheTick, ButtonRunsItsCommandWhileTheMenuItemIsStillDisabled) {
    const StaleCase &c = GetParam();
    main->action(c.action)->setEnabled(false); // as a tick without a selection left it
    // The document opens after the action was disabled and the stopped timer brings no tick, so
    // the button is enabled while the action is not.
    tarsk::Form2 *doc = docWith("hallo");
    ASSERT_TRUE(main->knopf(c.button)->isEnabled());
    if (!c.clipboardBefore.isEmpty())
        clipboard()->setText(c.clipboardBefore);
    doc->Text1->select(1, 3);
    // The click must run the command even though its menu action is disabled.
    main->knopf(c.button)->click();
    EXPECT_EQ(doc->Text1->text(), c.text);
    EXPECT_EQ(clipboard()->text(), c.clipboardText);
}

// With hallo and 1,3 selected: cut leaves ho and all on the clipboard, copy keeps the text,
// pasting e gives heo, and delete gives ho with the clipboard left empty.
INSTANTIATE_TEST_SUITE_P(Buttons, ToolbarBeforeTheTick,
                         ::testing::Values(StaleCase{"Image29", "ausschneiden", "", "ho", "all"},
                                           StaleCase{"Image32", "kopieren", "", "hallo", "all"},
                                           StaleCase{"Image35", "einfugen", "e", "heo", "e"},
                                           StaleCase{"Image38", "loschen", "", "ho", ""}),
                         [](const auto &info) { return std::string(info.param.button); });
