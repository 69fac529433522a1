#include "fixture.h"

#include <QTest>

namespace {

using PlainTextTest = WendritTest;

TEST_F(PlainTextTest, EachDocumentUndoesOnlyItsOwnTyping) {
    const QString a = openWritten("a.htm", "a\r\n");
    QTest::keyClicks(tmain().Textbox(), "x");
    const QString b = openWritten("b.htm", "b\r\n");
    QTest::keyClicks(tmain().Textbox(), "y");
    EXPECT_EQ(text(), "yb\r\n");
    tmain().Textbox()->undo();
    EXPECT_EQ(text(), "b\r\n");
    tmain().Textbox()->undo(); // nothing of a.htm comes into b.htm
    EXPECT_EQ(text(), "b\r\n");

    open(a);
    EXPECT_EQ(text(), "xa\r\n");
    tmain().Textbox()->undo(); // the history starts afresh with the document shown
    EXPECT_EQ(text(), "xa\r\n");
    QTest::keyClicks(tmain().Textbox(), "z");
    tmain().Textbox()->undo();
    EXPECT_EQ(text(), "xa\r\n");
}

// A page longer than the pieces the editor takes its text in: entities converted on the way in
// and back on the way out, every line where it was.
TEST_F(PlainTextTest, ALongPageRoundTripsThroughTheEditor) {
    tmain().settings().LOADUML = tmain().settings().SAVEUML = true;
    const QByteArray line = "<tr><td>Gr&ouml;&szlig;e</td><td>&amp; 3&sup2;</td></tr>\r\n";
    QByteArray page;
    while (page.size() < (3 << 20))
        page += line;
    const QString path = openWritten("lang.htm", page);
    const int lines = int(page.size() / line.size());
    EXPECT_EQ(tmain().Textbox()->document()->blockCount(), lines + 1);
    EXPECT_TRUE(
        text().startsWith(QString::fromUtf8("<tr><td>Größe</td><td>&amp; 3²</td></tr>\r\n")));
    EXPECT_FALSE(tmain().Textbox()->document()->isUndoAvailable());
    EXPECT_EQ(panel(3), QString("Nicht geändert"));
    EXPECT_EQ(panel(1), QString("Bytes : %1").arg(tmain().Textbox()->textLength()));
    tmain().Textbox()->select(tmain().Textbox()->textLength() / 2, 0);
    QTest::keyClicks(tmain().Textbox(), "x");
    tmain().Textbox()->undo();
    trigger("Speichern1");
    EXPECT_TRUE(readFile(path) == page);
}

} // namespace
