/*
 * Checks the editor's text insert commands. A table of 38 cases pairs each menu item with the text
 * it should leave in two setups: one with a word selected, and one with only the caret placed. One
 * test drives every item through the main window's actions in both setups. Further tests check
 * that wrapping keeps a line break inside the selection, where keyboard focus ends up after a
 * command, and that saving turns the undo item off again.
 */
#include "fixture.h"

#include "einfuegetexte.h"

using InsertTest = KodrinTest;

namespace {

// One expectation per menu item; item is the action's object name, used to look the action up in
// the main window.
struct Case {
    QString item;
    QString overWord;    // the text after the command with "Wort" selected in "a Wort b"
    QString noSelection; // the text inserted at the caret
};

// Every inserted line ends with a carriage return and line feed pair, so the expected texts are
// built from this.
const QString crlf = "\r\n";

// Builds the table once, on the first call, through a function-local static set up by a lambda;
// later calls return the same vector.
const std::vector<Case> &cases() {
    static const std::vector<Case> all = [] {
        std::vector<Case> c;
        // For items that insert a fixed text: the text replaces Wort in "a Wort b", and with no
        // selection the same text appears at the caret.
        const auto same = [&c](const QString &item, const QString &text) {
            c.push_back({item, "a " + text + " b", text});
        };
        // For items that wrap the selection: Wort stays between open and close, and with no
        // selection the two are inserted back to back, e.g. <BIG> and </BIG> give "<BIG></BIG>".
        const auto wrap = [&c](const QString &item, const QString &open, const QString &close) {
            c.push_back({item, "a " + open + "Wort" + close + " b", open + close});
        };
        // Six heading items, H1 to H6, each a pair of tags with an empty line between them.
        for (int h = 1; h <= 6; ++h)
            same(QString("mnu_H%1").arg(h),
                 QString("<H%1>").arg(h) + crlf + crlf + QString("</H%1>").arg(h));
        same("mnu_einfach", "<P>" + crlf);
        same("mnu_ALINKS", "<P ALIGN=LEFT>" + crlf);
        same("mnu_ACenter", "<P ALIGN=CENTER>" + crlf);
        same("mnu_ARechts", "<P ALIGN=RIGHT>" + crlf);
        same("mnu_ecke", "<UL type=square>" + crlf + crlf + "</UL>");
        same("mnu_Rund", "<UL type=circle>" + crlf + crlf + "</UL>");
        same("mnu_DateiBullet", "<UL type=disc>" + crlf + crlf + "</UL>");
        same("mnu_GALpha", "<OL type=A>" + crlf + crlf + "</OL>");
        same("mnu_KAlpha", "<OL type=a>" + crlf + crlf + "</OL>");
        same("mnu_III", "<OL type=I>" + crlf + crlf + "</OL>");
        same("mnu_II", "<OL type=i>" + crlf + crlf + "</OL>");
        same("mnu_num", "<OL type=1>" + crlf + crlf + "</OL>");
        same("mnu_Listeneintrag", "<LI>" + crlf);
        same("mnu_title", "<TITLE>..</TITLE>" + crlf);
        same("mnu_HGerüst", QString("<HTML>\r\n<HEAD>\r\n<!--RUDORUZI-HTML EDITOR 1.0d-->\r\n"
                                    "<TITLE>IHR TITEL (PAGE)</TITLE>\r\n</HEAD>\r\n\r\n<BODY> "
                                    "\r\n\r\n</BODY> </HTML>"));
        same("mnu_EHTML", "<HTML>" + crlf);
        same("mnu_Head", "<HEAD>" + crlf + crlf + "</HEAD>");
        same("mnu_Body", "<BODY>" + crlf);
        same("mnu_fett", "<B>....</B>" + crlf);
        same("mnu_kursiv", "<I>....</I>" + crlf);
        same("mnu_Farbe", "<Font color='#FFFFFF'>....</FONT>" + crlf);
        same("mnu_kommentar", "<!--.....-->" + crlf);
        same("mnu_balken", "<HR>" + crlf);
        same("mnu_Zeilen", "<BR>" + crlf);
        same("mnu_bild", "<IMG src='...' alt='..'>" + crlf);
        // Wrapping items; underline and preformatted put the line break after the closing tag, so
        // their no-selection text ends with it too.
        wrap("mnu_zitat", "<BLOCKQUOTE>", "</BLOCKQUOTE>");
        wrap("mnu_adresse", "<ADDRESS>", "</ADDRESS>");
        wrap("mnu_underline", "<U>", "</U>" + crlf);
        wrap("mnu_vorformatiert", "<PRE>", "</PRE>" + crlf);
        wrap("mnu_Blinker", "<BLINK>", "</BLINK>");
        wrap("mnu_groß", "<BIG>", "</BIG>");
        wrap("mnu_schmal", "<SMALL>", "</SMALL>");
        return c;
    }();
    return all;
}

TEST_F(InsertTest, EveryCommandInsertsItsText) {
    // The table and the program's own list of insertions must both hold 38 entries, so an added
    // command can't slip past the loop.
    ASSERT_EQ(cases().size(), 38u);
    EXPECT_EQ(kodrin::einfuegungen().size(), 38u);
    kodrin::frmChild *doc = neu();
    for (const Case &c : cases()) {
        doc->Text1->setText("a Wort b");
        // Changed is reset and the undo item switched off before each command, so the checks below
        // prove that the command itself sets both.
        doc->Changed = false;
        trigger("mnu_Undo"); // switches the undo item off
        // select(2, 4) covers four characters from position 2, the word Wort.
        doc->Text1->select(2, 4);
        main->action(c.item)->trigger();
        EXPECT_EQ(doc->Text1->text(), c.overWord) << c.item.toStdString();
        EXPECT_EQ(doc->Text1->selLength(), 0) << c.item.toStdString();
        // The caret lands right after the inserted text, before the trailing " b"; e.g. for
        // mnu_Blinker, "a <BLINK>Wort</BLINK> b" has 23 characters, so the caret is at 21.
        EXPECT_EQ(doc->Text1->selStart(), int(c.overWord.size()) - 2) << c.item.toStdString();
        EXPECT_TRUE(doc->Changed) << c.item.toStdString();
        EXPECT_TRUE(undoOn()) << c.item.toStdString();

        // Second pass: the caret sits between a and b with nothing selected, so a fixed item
        // inserts its text there and a wrapping item inserts its empty pair.
        doc->Text1->setText("ab");
        doc->Text1->setSelStart(1);
        main->action(c.item)->trigger();
        EXPECT_EQ(doc->Text1->text(), "a" + c.noSelection + "b") << c.item.toStdString();
    }
}

TEST_F(InsertTest, WrappingKeepsALineBreakInside) {
    kodrin::frmChild *doc = neu();
    doc->Text1->setText("one\r\ntwo");
    // mnu_Mark selects the whole text, so the wrap encloses both lines and the CR LF between them.
    trigger("mnu_Mark");
    trigger("mnu_groß");
    EXPECT_EQ(doc->Text1->text(), "<BIG>one\r\ntwo</BIG>");
}

TEST_F(InsertTest, FocusGoesWhereTheCommandSays) {
    kodrin::frmChild *doc = neu();
    // StrongFocus lets the toolbar hold the focus, so the test can see whether a command moves it
    // away.
    main->Toolbar1->setFocusPolicy(Qt::StrongFocus);
    main->Toolbar1->setFocus();
    ASSERT_TRUE(testing_support::warten([&] { return main->Toolbar1->hasFocus(); }));
    trigger("mnu_fett"); // leaves the focus where it was
    EXPECT_TRUE(main->Toolbar1->hasFocus());
    trigger("mnu_balken"); // the document window, which hands it to its text
    // After mnu_balken the focused widget only has to lie inside the document window's parent, not
    // be the text itself.
    EXPECT_TRUE(doc->parentWidget()->isAncestorOf(QApplication::focusWidget()));
    main->Toolbar1->setFocus();
    // Focus goes back to the toolbar first, so mnu_H1 is seen moving it straight to the text.
    trigger("mnu_H1");
    EXPECT_TRUE(doc->Text1->hasFocus());
}

TEST_F(InsertTest, SavingSwitchesUndoOff) {
    kodrin::frmChild *doc = neu();
    trigger("mnu_HGerüst");
    EXPECT_TRUE(undoOn());
    // The faked file dialog answers the save request with page.htm in the test directory.
    d.dialogs->fileAnswers.push_back(path("page.htm"));
    trigger("mnu_Save");
    EXPECT_FALSE(undoOn());
    EXPECT_FALSE(doc->Changed);
    // The page frame from mnu_HGerüst reached the file, ending with its closing tags.
    EXPECT_TRUE(readFile(path("page.htm")).endsWith("</BODY> </HTML>"));
}

} // namespace
