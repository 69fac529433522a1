/*
 * Checks the BODY tag built from the five fields of the background dialog, once through grundTag
 * and once by typing into the real dialog. One case table serves both. In the dialog, the tag
 * replaces the selection, and an empty expected tag means the document, its selection and Changed
 * stay as they were. Further tests cover blank-only entries, the ways of cancelling, the toolbar
 * button and a pasted text of several lines.
 */
#include "dialoge.h"

#include <QClipboard>
#include <QGuiApplication>

#include <array>
#include <memory>

namespace {

using namespace kodrin::editmodul;

// The fields in the order of the dialog: background colour, picture, text, link, visited link.
struct GrundFall {
    const char *name;
    // In the dialog's order, so index i goes to field Text(i+1).
    std::array<QString, 5> felder;
    // Empty means no tag is inserted.
    QString erwartet;
};

// Several combinations, such as text with link colour, expect no tag at all; the dialog must then
// leave the document unchanged.
const GrundFall grundFaelle[] = {
    {"background colour",
     {"#FFFFCC", "", "", "", ""},
     "<BODY  text='#000000'  bgcolor='#FFFFCC' link='#990000' vlink='#660000'> </BODY>"},
    {"picture",
     {"", "bild.gif", "", "", ""},
     "<BODY  text='#000000'  bgcolor='#FFFFFF'  link='#990000'  vlink='#660000'  "
     "background='bild.gif'>  </BODY>"},
    {"text colour", {"", "", "#112233", "", ""}, "<BODY  text='#112233'>  </BODY>"},
    {"link colour", {"", "", "", "#0000FF", ""}, "<BODY  link='#0000FF'> </BODY>"},
    {"visited link colour", {"", "", "", "", "red"}, "<BODY  vlink='red'> </BODY>"},
    {"background colour and picture",
     {"#FFFFCC", "bild.gif", "", "", ""},
     "<BODY  bgcolor='#FFFFCC'  background='bild.gif'>  </BODY>"},
    {"text and link colour", {"", "", "#000000", "#0000FF", ""}, ""},
    {"colour and visited link", {"#FFFFCC", "", "", "", "red"}, ""},
    {"everything", {"a", "b", "c", "d", "e"}, ""},
    {"nothing", {"", "", "", "", ""}, ""},
};

TEST(GrundTag, EveryCase) {
    for (const GrundFall &f : grundFaelle) {
        const auto &v = f.felder;
        // The fields are passed in dialog order.
        EXPECT_EQ(grundTag(v[0], v[1], v[2], v[3], v[4]), f.erwartet) << f.name;
    }
}

using GrundDialogTest = KodrinDialogTest;

// Typed into the real dialog, with blanks around every entry that must not count.
TEST_F(GrundDialogTest, EveryCaseThroughTheDialog) {
    const char *const namen[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
    for (const GrundFall &f : grundFaelle) {
        Bedienung b;
        // Only filled fields are typed, with blanks around them. The expected tag holds the
        // untrimmed values, so the blanks must not reach it.
        for (int i = 0; i < 5; ++i)
            if (!f.felder[i].isEmpty())
                b.tippen.push_back({namen[i], "  " + f.felder[i] + " "});
        // Start 3 and length 5 select "[alt]", so a tag gives "vor" + tag + "nach".
        kodrin::frmChild *doc = dokument("vor[alt]nach", 3, 5);
        doc->Changed = false;
        ASSERT_TRUE(bedienen("mnu_grund", b)) << f.name;
        // letzter names the last dialog form shown.
        EXPECT_EQ(letzter, "frmGrund");
        if (f.erwartet.isEmpty()) {
            EXPECT_EQ(doc->Text1->text(), "vor[alt]nach") << f.name;
            EXPECT_EQ(doc->Text1->selLength(), 5) << f.name;
            EXPECT_FALSE(doc->Changed) << f.name;
        } else {
            EXPECT_EQ(doc->Text1->text(), "vor" + f.erwartet + "nach") << f.name;
            EXPECT_TRUE(doc->Changed);
            EXPECT_TRUE(undoOn());
        }
        closeDocument(doc);
    }
}

TEST_F(GrundDialogTest, BlanksOnlyAndCancelChangeNothing) {
    // Blanks only confirmed with Knopf0, then Knopf1, the close box and Esc, each with a colour
    // typed.
    const Bedienung faelle[] = {
        {{{"Text1", "   "}, {"Text4", " "}}, {}, Schluss::Knopf0},
        {{{"Text1", "#FFFFCC"}}, {}, Schluss::Knopf1},
        {{{"Text1", "#FFFFCC"}}, {}, Schluss::Schliessfeld},
        {{{"Text1", "#FFFFCC"}}, {}, Schluss::Esc},
    };
    for (const Bedienung &b : faelle) {
        kodrin::frmChild *doc = dokument("abc", 1, 1);
        // An earlier confirmation in another dialog must not carry over as a confirmation of this
        // one.
        ASSERT_TRUE(bedienen("mnu_anker", {{{"Text1", "x"}}})); // confirmed before
        // The anchor dialog changed the text, so text and selection are set again to "abc" with
        // "b" selected.
        doc->Text1->setText("abc");
        doc->Text1->select(1, 1);
        ASSERT_TRUE(bedienen("mnu_grund", b));
        EXPECT_EQ(doc->Text1->text(), "abc");
        EXPECT_EQ(doc->Text1->selStart(), 1);
        EXPECT_EQ(doc->Text1->selLength(), 1);
        closeDocument(doc);
    }
}

TEST_F(GrundDialogTest, ToolbarButtonOpensTheDialog) {
    kodrin::frmChild *doc = dokument("");
    // The timer fires inside the modal dialog's event loop. It types into the link field and
    // confirms with Return.
    QTimer::singleShot(0, main, [] {
        auto *f = qobject_cast<kodrin::Dialogform *>(QApplication::activeModalWidget());
        QTest::keyClicks(f->feld("Text4"), "#0000FF");
        QTest::keyClick(f->feld("Text4"), Qt::Key_Return); // Enter confirms
    });
    // Toolbar 2, index 19, is expected to open the background dialog; with only the link filled,
    // the tag is the link-only one.
    toolbar(2, 19);
    EXPECT_EQ(doc->Text1->text(), "<BODY  link='#0000FF'> </BODY>");
}

} // namespace

namespace {

// A text of several lines pasted into the picture field gives its first line: the document gets
// no lone LF among its CR LF line ends.
TEST_F(GrundDialogTest, APastedTextOfSeveralLinesGivesItsFirstLine) {
    kodrin::frmChild *doc = dokument("vor\r\n[alt]nach", 5, 5);
    // Shared, so the lambda's copy (captured by [=]) and the test see the same flag.
    auto gezeigt = std::make_shared<bool>(false);
    QTimer::singleShot(0, main, [=] {
        auto *form = qobject_cast<kodrin::Dialogform *>(QApplication::activeModalWidget());
        // Without a modal dialog the flag stays false, and the ASSERT below fails.
        if (!form)
            return;
        *gezeigt = true;
        QLineEdit *bild = form->feld("Text2");
        bild->setFocus();
        // Two lines with LF ends; only "bild.gif" may reach the tag.
        QGuiApplication::clipboard()->setText("bild.gif\nzweite Zeile\n");
        QTest::keyClick(bild, Qt::Key_V, Qt::ControlModifier);
        verlassen(form, Schluss::Knopf0);
    });
    trigger("mnu_grund");
    ASSERT_TRUE(*gezeigt);
    const QString text = doc->Text1->text();
    EXPECT_EQ(text, "vor\r\n" + grundTag("", "bild.gif", "", "", "") + "nach");
    // Each LF must belong to a CR LF: "vor\r\n" gives one of each, and a lone LF from the paste
    // would make the counts differ.
    EXPECT_EQ(text.count(u'\n'), text.count("\r\n"));
}

} // namespace
