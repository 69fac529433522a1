/*
 * Tests the Memo text control. The modified flag follows edits, alignment holds for lines typed
 * later, word wrap sets the scroll bars, rich text is pasted as plain text, and lines() lists
 * lines. Text is read back with CR LF line ends, as "axq\r\nb" shows.
 */
#include "platform/controls/memo.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>

#include "support/qtgtest.h"

using platform::Memo;

TEST(Memo, ModifiedFlagFollowsEveryChangeAndIsClearedOnRequest) {
    Memo memo;
    memo.setText("a\r\nb");
    // Cleared so the edits that follow are what set the flag.
    memo.setModified(false);
    EXPECT_FALSE(memo.modified());
    memo.select(1, 0);
    // select(1, 0) puts the caret after "a": inserting "x" gives "ax\r\nb", and the typed "q" then
    // follows it.
    memo.setSelText("x");
    EXPECT_TRUE(memo.modified());
    memo.setModified(false);
    memo.show();
    QTest::keyClicks(&memo, "q");
    EXPECT_TRUE(memo.modified());
    EXPECT_EQ(memo.text(), QString("axq\r\nb"));
}

TEST(Memo, AlignmentHoldsForTheWholeTextAlsoLinesTypedLater) {
    Memo memo;
    memo.resize(300, 200);
    memo.show();
    memo.setText("ab\r\ncd");
    struct Case {
        Qt::Alignment alignment;
        int minX, maxX;
    } cases[] = {{Qt::AlignLeft, 0, 30}, {Qt::AlignRight, 220, 300}, {Qt::AlignHCenter, 110, 170}};
    for (const Case &c : cases) {
        memo.setTextAlignment(c.alignment);
        EXPECT_EQ(memo.textAlignment(), c.alignment);
        memo.select(memo.textLength(), 0);
        QTest::keyClick(&memo, Qt::Key_Return);
        QTest::keyClicks(&memo, "e");
        // Position 4 is the start of "cd", after "ab" and CR LF; the end lies in the newly typed
        // line.
        for (int position : {0, 4, memo.textLength()}) {
            memo.select(position, 0);
            const int x = memo.cursorRect().x();
            EXPECT_GE(x, c.minX) << int(c.alignment) << " at " << position;
            EXPECT_LE(x, c.maxX) << int(c.alignment) << " at " << position;
        }
    }
}

TEST(Memo, WordWrapDecidesTheScrollBars) {
    Memo memo;
    memo.resize(200, 150);
    memo.setText(QString(300, u'w') + "\r\n" + QString(300, u'v'));
    memo.show();
    EXPECT_TRUE(memo.wordWrap());
    // With wrapping, no horizontal bar is needed, and the vertical one is always on.
    EXPECT_EQ(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    memo.setWordWrap(false);
    QApplication::processEvents();
    EXPECT_TRUE(memo.horizontalScrollBar()->isVisible());
    // Lines of 300 characters do not fit in 200 pixels, so unwrapped text needs horizontal
    // scrolling.
    EXPECT_GT(memo.horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(memo.verticalScrollBar()->isVisible());
    memo.setWordWrap(true);
    QApplication::processEvents();
    EXPECT_FALSE(memo.horizontalScrollBar()->isVisible());
}

TEST(Memo, PastedRichTextArrivesAsPlainText) {
    Memo memo;
    auto *mime = new QMimeData;
    mime->setHtml("<b>fett</b>");
    mime->setText("fett");
    // The clipboard takes ownership of mime; the HTML part must not carry the bold format into the
    // memo.
    QApplication::clipboard()->setMimeData(mime);
    memo.paste();
    EXPECT_EQ(memo.text(), QString("fett"));
    EXPECT_FALSE(memo.currentCharFormat().font().bold());
    QApplication::clipboard()->clear();
}

TEST(Memo, LinesCountedAsTheControlCountedThem) {
    struct Case {
        QString text;
        QStringList lines;
    } cases[] = {{"", {}},
                 {"\r\n", {""}},
                 {"a\r\nb\r\nc\r\n", {"a", "b", "c"}},
                 {"a\r\nb", {"a", "b"}},
                 {"a\r\n\r\n", {"a", ""}}};
    Memo memo;
    for (const Case &c : cases) {
        memo.setText(c.text);
        EXPECT_EQ(memo.lines(), c.lines) << c.text.toStdString();
    }
}
