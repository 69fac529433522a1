/*
 * Tests platform::RichEdit's text interface. Text comes back with CR LF and lone LF as set, while
 * a lone CR becomes CR LF, and every offset counts CR LF as two characters. A colour set on a
 * selection, or at an empty caret, applies to that text or to what is typed next, and rich text
 * carries its colours into another control. changed fires only on edits. keyPressed runs before
 * the character goes in and can cancel it, and a handed-over document keeps the control's scroll
 * bar policy.
 */
#include "platform/controls/richedit.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextDocument>

#include <QTest>
#include <memory>

#include "support/qtgtest.h"

using platform::RichEdit;

TEST(RichEdit, TextComesBackWithCrLfAndLoneLineFeeds) {
    RichEdit edit;
    // The cases include empty text, a trailing CR LF, two CR LFs in a row and lone LFs mixed with
    // CR LF; textLength must equal the QString size each time.
    const QString cases[] = {QString(),  "a",        "a\r\nb",        "a\r\n",
                             "\r\n\r\n", "a\nb\r\n", "x\r\n\ny\n\r\n"};
    for (const QString &text : cases) {
        edit.setText(text);
        EXPECT_EQ(edit.text(), text) << text.toStdString();
        EXPECT_EQ(edit.textLength(), text.size()) << text.toStdString();
    }
}

TEST(RichEdit, LoneCarriageReturnBecomesALineBreak) {
    RichEdit edit;
    edit.setText("a\rb");
    EXPECT_EQ(edit.text(), QString("a\r\nb"));
}

TEST(RichEdit, SelectionCountsCrLfAsTwo) {
    RichEdit edit;
    edit.setText("ab\r\ncd\r\nef");
    // In "ab\r\ncd\r\nef" the offsets are a0 b1 CR2 LF3 c4 d5 CR6 LF7 e8 f9, so start 4 with
    // length 2 gives "cd".
    edit.select(4, 2);
    EXPECT_EQ(edit.selText(), QString("cd"));
    EXPECT_EQ(edit.selStart(), 4);
    EXPECT_EQ(edit.selLength(), 2);
    edit.select(1, 4);
    EXPECT_EQ(edit.selText(), QString("b\r\nc"));
    EXPECT_EQ(edit.selLength(), 4);
    // A length past the end is cut to the text's end, giving "ef" from offset 8.
    edit.select(8, 100);
    EXPECT_EQ(edit.selText(), QString("ef"));
    EXPECT_EQ(edit.selStart(), 8);
}

TEST(RichEdit, SelectedTextIsReplacedAndCaretEndsBehind) {
    RichEdit edit;
    edit.setText("ab\r\ncd");
    edit.select(1, 3);
    // Replacing "b\r\n" (offsets 1 to 3) with the four characters "X\r\nY" leaves the caret at 1 +
    // 4 = 5, with nothing selected.
    edit.setSelText("X\r\nY");
    EXPECT_EQ(edit.text(), QString("aX\r\nYcd"));
    EXPECT_EQ(edit.selStart(), 5);
    EXPECT_EQ(edit.selLength(), 0);
}

TEST(RichEdit, ColourOfSelectionAndOfTypedText) {
    RichEdit edit;
    edit.setText("abc");
    edit.select(1, 1);
    edit.setSelColor(Qt::blue);
    EXPECT_EQ(edit.colorAt(0), platform::windowTextColor());
    EXPECT_EQ(edit.colorAt(1), QColor(Qt::blue));
    EXPECT_EQ(edit.colorAt(2), platform::windowTextColor());
    // A colour set on an empty selection at the end does not colour any existing text; it applies
    // to the character typed next.
    edit.select(3, 0);
    edit.setSelColor(Qt::red);
    edit.show();
    edit.setFocus();
    QTest::keyClicks(&edit, "d");
    EXPECT_EQ(edit.text(), QString("abcd"));
    EXPECT_EQ(edit.colorAt(3), QColor(Qt::red));
}

TEST(RichEdit, RichTextMovesWithItsColours) {
    RichEdit from, to;
    // The angle brackets are plain characters, not markup; select(0, 3) colours only "<b>" and
    // leaves "x" in the default colour.
    from.setText("<b>x");
    from.select(0, 3);
    from.setSelColor(Qt::blue);
    to.setText("12\r\n34"); // "2", CR LF replaced
    to.select(1, 3);
    // The pasted "<b>x" starts at offset 1 and is four characters long, so the caret ends at 5;
    // offset 1 holds the blue "<" and offset 4 the uncoloured "x".
    to.setSelRtf(from.richText());
    EXPECT_EQ(to.text(), QString("1<b>x34"));
    EXPECT_EQ(to.selStart(), 5);
    EXPECT_EQ(to.colorAt(1), QColor(Qt::blue));
    EXPECT_EQ(to.colorAt(4), platform::windowTextColor());
}

TEST(RichEdit, ChangedFiresOnEditsOnly) {
    RichEdit edit;
    edit.setText("abc");
    QSignalSpy spy(&edit, &RichEdit::changed);
    // Moving the caret alone is not an edit.
    edit.select(3, 0);
    EXPECT_EQ(spy.count(), 0);
    edit.setSelText("d");
    EXPECT_GE(spy.count(), 1);
}

TEST(RichEdit, KeyPressComesBeforeTheCharacterAndCanSwallowIt) {
    RichEdit edit;
    edit.show();
    std::vector<int> keys;
    QString textAtPress;
    // The handler receives the key by reference, and setting it to 0 swallows the character. At
    // the press of 'x' the text already holds "a<" but not the 'x' itself.
    QObject::connect(&edit, &RichEdit::keyPressed, [&](int &key) {
        keys.push_back(key);
        textAtPress = edit.text();
        if (key == 'x')
            key = 0;
    });
    QTest::keyClicks(&edit, "a<x");
    EXPECT_EQ(keys, (std::vector<int>{'a', '<', 'x'}));
    EXPECT_EQ(textAtPress, QString("a<"));
    EXPECT_EQ(edit.text(), QString("a<"));
}

// A document handed over keeps the control's scroll bar rule: a long one brings the bar, a
// short one leaves none, and a bar the control never shows stays away.
TEST(RichEdit, AdoptedDocumentKeepsTheScrollBarRule) {
    const struct {
        const char *name;
        int lines;
        Qt::ScrollBarPolicy policy;
        bool barShown;
    } cases[] = {
        {"long", 400, Qt::ScrollBarAsNeeded, true},
        {"short", 2, Qt::ScrollBarAsNeeded, false},
        {"never", 400, Qt::ScrollBarAlwaysOff, false},
    };
    for (const auto &c : cases) {
        RichEdit edit;
        edit.setVerticalScrollBarPolicy(c.policy);
        edit.resize(300, 200);
        edit.show();
        QApplication::processEvents();
        auto document = std::make_unique<QTextDocument>();
        QString text;
        for (int i = 0; i < c.lines; ++i)
            text += QStringLiteral("<p>Zeile %1</p>\n").arg(i);
        document->setPlainText(text);
        // The control takes ownership of the document through the unique_ptr.
        edit.adoptDocument(std::move(document));
        // Lets layout and the scroll bar catch up with the new document before the checks.
        QApplication::processEvents();
        EXPECT_EQ(edit.verticalScrollBarPolicy(), c.policy) << c.name;
        EXPECT_EQ(edit.verticalScrollBar()->isVisible(), c.barShown) << c.name;
        EXPECT_EQ(edit.document()->toPlainText(), text) << c.name;
    }
}
