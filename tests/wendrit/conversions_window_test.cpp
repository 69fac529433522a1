/*
 * Drives the editor's text-conversion commands through the window's menu actions and shortcuts.
 * Whole-text commands rewrite everything, mark the document changed and put the caret at 1.
 * Selection commands rewrite only the selected span and leave the caret just after the rewritten
 * part. Menu shortcuts act on the editor text while the editor has focus. Each case sets the
 * editor text directly, triggers an action by its object name and reads the result back through
 * the fixture's text().
 */
#include "fixture.h"

TEST_F(WendritTest, WholeTextCommandsPutTheCaretAtOne) {
    struct Case {
        const char *item;
        QString before, after;
    };
    const std::vector<Case> cases = {
        {"Konvertieren1", "Größe", "Gr&ouml;&szlig;e"},
        {"Restaurieren1", "&Auml;rger", "Ärger"},
        {"HTMLCodesinGrossbuchstaben1", "<a href=\"x.htm\">link</a>", "<A HREF=\"x.htm\">link</A>"},
        {"HTMLCodesinKleinbuchstaben1", "<IMG ALT=\"A\">", "<img alt=\"A\">"},
    };
    for (const Case &c : cases) {
        tmain().Textbox()->setText(c.before);
        // Both the editor's flag and the current record's flag are cleared first, so the checks
        // below show that the command itself set them again.
        tmain().Textbox()->document()->setModified(false);
        tmain().list().current().modified = false;
        trigger(c.item);
        EXPECT_EQ(text(), c.after) << c.item;
        // The caret goes to 1 even when the text starts with the converted part; position 0 is
        // left only for an empty text, as the last check shows.
        EXPECT_EQ(tmain().Textbox()->selStart(), 1);
        EXPECT_EQ(tmain().Textbox()->selLength(), 0);
        EXPECT_EQ(panel(3), QString("Geändert"));
        EXPECT_TRUE(tmain().list().current().modified);
    }
    tmain().Textbox()->setText("");
    main->ReplaceEditorText("");
    // An empty text has no position 1, so the caret stays at 0.
    EXPECT_EQ(tmain().Textbox()->selStart(), 0);
}

TEST_F(WendritTest, SelectionCommandsReplaceOnlyTheSelection) {
    struct Case {
        const char *item;
        QString before;
        int start, length;
        QString after;
    };
    const std::vector<Case> cases = {
        {"upperc", "Die straße hier", 4, 6, "Die STRAßE hier"},
        {"lowerc", "ABC ÄÖ", 0, 6, "abc ÄÖ"},
        {"umlkonvert", "x<b>&y", 1, 5, "x&lt;b&gt;&amp;y"},
        {"HTMLSonderzeichenrestaurieren1", "&amp;quot;", 0, 10, "\""},
        {"HTMLBefehleentfernen1", "a<b>b</b>c<d", 0, 12, "abc"},
        {"ersetzendurch1", "c:\\a\\b", 0, 6, "c:/a/b"},
        {"upperc", "nichts", 2, 0, "nichts"},
    };
    for (const Case &c : cases) {
        tmain().Textbox()->setText(c.before);
        tmain().Textbox()->select(c.start, c.length);
        trigger(c.item);
        EXPECT_EQ(text(), c.after) << c.item;
        EXPECT_EQ(tmain().Textbox()->selLength(), 0);
        // For example, "x<b>&y" with 1..6 selected becomes "x&lt;b&gt;&amp;y", 10 characters
        // longer, so the caret is 1+10+5=16, the end of the new span. With no selection the text
        // is unchanged and the caret stays where it was.
        EXPECT_EQ(tmain().Textbox()->selStart(),
                  c.length ? c.start + c.after.size() - c.before.size() + c.length : c.start);
    }
    // The menu caption shows the backslash-to-slash replacement with each character quoted.
    EXPECT_EQ(main->action("ersetzendurch1")->text(), QString("\" \\ \" ersetzen durch \" / \""));
}

TEST_F(WendritTest, MenuKeysWinOverTheEditor) {
    // Key shortcuts only reach the actions once the window is active.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    tmain().Textbox()->setFocus();
    tmain().Textbox()->setText("a <b>x</b> c");
    tmain().Textbox()->select(2, 8);
    // Ctrl+Delete on "<b>x</b>" leaves only "x", so the tag-removing action took the key, not the
    // editor's own delete.
    QTest::keyClick(tmain().Textbox(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(text(), QString("a x c"));
    tmain().Textbox()->select(0, 1);
    QTest::keyClick(tmain().Textbox(), Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(text(), QString("A x c"));
    tmain().Textbox()->select(0, 5);
    QTest::keyClick(tmain().Textbox(), Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
    // "A x c" holds nothing that Ctrl+Shift+Delete converts, so the text stays; the next case
    // shows the same key turning "<" into "&lt;".
    EXPECT_EQ(text(), QString("A x c"));
    tmain().Textbox()->setText("<");
    tmain().Textbox()->select(0, 1);
    QTest::keyClick(tmain().Textbox(), Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(text(), QString("&lt;"));
}
