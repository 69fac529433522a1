// The plain-text control's view of lines longer than its window.
#include "platform/controls/plainedit.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "support/qtgtest.h"

namespace {

// How far a line's text reaches, margins included, against what the horizontal range shows.
int reach(const platform::PlainEdit &edit) {
    const QScrollBar *bar = edit.horizontalScrollBar();
    return bar->maximum() + edit.viewport()->width();
}

int lineWidth(const platform::PlainEdit &edit, const QString &line) {
    return int(QFontMetricsF(edit.font()).horizontalAdvance(line) +
               2 * edit.document()->documentMargin());
}

class PlainEditView : public ::testing::Test {
protected:
    void SetUp() override {
        edit.setLineWrapMode(QPlainTextEdit::NoWrap);
        edit.resize(300, 200);
        edit.show();
        QApplication::processEvents();
    }

    platform::PlainEdit edit;
};

// Typing at the end of the longest line, past the window's right edge: the caret stays in view,
// but the scroll range and the view move only now and then, not with every key (each move lays
// out and repaints the scroll bars or the whole view).
TEST_F(PlainEditView, KeysAtTheEndOfTheLongestLineMoveTheViewOnlyNowAndThen) {
    const QString line(100, u'w');
    edit.setText(QStringList(10, line).join("\r\n"));
    QTextCursor end(edit.document()->findBlockByNumber(5));
    end.movePosition(QTextCursor::EndOfBlock);
    edit.setTextCursor(end);
    edit.setFocus();
    QApplication::processEvents();
    QSignalSpy ranges(edit.horizontalScrollBar(), &QScrollBar::rangeChanged);
    QSignalSpy moves(edit.horizontalScrollBar(), &QScrollBar::valueChanged);
    const int keys = 40;
    for (int k = 0; k < keys; ++k) {
        QTest::keyClick(&edit, Qt::Key_A, Qt::NoModifier);
        QApplication::processEvents();
        EXPECT_TRUE(edit.viewport()->rect().contains(edit.cursorRect())) << "key " << k;
    }
    EXPECT_EQ(edit.document()->findBlockByNumber(5).text(), line + QString(keys, u'a'));
    EXPECT_LE(ranges.count(), keys / 8);
    EXPECT_LE(moves.count(), keys / 8);
    EXPECT_GE(reach(edit), lineWidth(edit, line + QString(keys, u'a')));
}

// Room beyond the longest line only where it runs past the window, at most a window's width.
TEST_F(PlainEditView, RoomBeyondTheLongestLineOnlyWhereItRunsPast) {
    edit.setText("short\r\nlines");
    QApplication::processEvents();
    EXPECT_EQ(edit.horizontalScrollBar()->maximum(), 0);

    const QString line(200, u'w');
    edit.setText("a\r\n" + line + "\r\nb");
    QApplication::processEvents();
    EXPECT_GE(reach(edit), lineWidth(edit, line));
    EXPECT_LE(reach(edit), lineWidth(edit, line) + edit.viewport()->width());

    edit.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QApplication::processEvents();
    EXPECT_EQ(edit.horizontalScrollBar()->maximum(), 0);
}

} // namespace
