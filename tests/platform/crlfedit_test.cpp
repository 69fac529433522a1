// What the plain and the rich editor controls share, run on both.
#include "platform/controls/plainedit.h"
#include "platform/controls/richedit.h"
#include "platform/text/cp1252.h"

#include <QCursor>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include "support/qtgtest.h"

namespace {

template <class Edit> class CrLfEditTest : public ::testing::Test {};

using Controls = ::testing::Types<platform::PlainEdit, platform::RichEdit>;
TYPED_TEST_SUITE(CrLfEditTest, Controls);

// Text as a file may hold it: line ends of every kind, NUL, controls and umlauts.
const QString texts[] = {
    QString(),        "a",        "a\r\nb",         "a\r\n",
    "\r\n\r\n",       "a\nb\r\n", "x\r\n\ny\n\r\n", QString("n") + QChar(0) + "ul\r\n" + QChar(0),
    "\tä\x01\r\n\x7f"};

TYPED_TEST(CrLfEditTest, TextAndLengthComeBackAsPutIn) {
    TypeParam edit;
    for (const QString &text : texts) {
        edit.setText(text);
        EXPECT_EQ(edit.text(), text) << text.toStdString();
        EXPECT_EQ(edit.textLength(), text.size()) << text.toStdString();
    }
}

TYPED_TEST(CrLfEditTest, LoneCarriageReturnIsALineBreakUnlessKept) {
    TypeParam edit;
    const QString text = "\ra\rb\r\nc\r";
    edit.setText(text);
    EXPECT_EQ(edit.text(), QString("\r\na\r\nb\r\nc\r\n"));
    edit.setLoneCrKept(true);
    edit.setText(text);
    EXPECT_EQ(edit.text(), text);
    EXPECT_EQ(edit.textLength(), text.size());
    EXPECT_EQ(edit.document()->blockCount(), 2) << "only the CR LF breaks the line";
    edit.select(1, 1);
    EXPECT_EQ(edit.selText(), "a");
    edit.setSelText("\r");
    EXPECT_EQ(edit.text(), "\r\r\rb\r\nc\r");
}

TYPED_TEST(CrLfEditTest, EveryByteValueSurvives) {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    bytes += "\r\n\r\n\r";
    const QString text = platform::cp1252::decode(bytes);
    TypeParam edit;
    edit.setLoneCrKept(true);
    edit.setText(text);
    EXPECT_EQ(platform::cp1252::encode(edit.text()), bytes);
    edit.select(0, edit.textLength());
    EXPECT_EQ(platform::cp1252::encode(edit.selText()), bytes);
}

// Every selection of a short text reads as the same piece of the text, and positions convert
// back and forth.
TYPED_TEST(CrLfEditTest, EverySelectionCountsCrLfAsTwo) {
    TypeParam edit;
    const QString text = "ab\r\n\r\ncd\ne\r\n";
    edit.setText(text);
    for (int start = 0; start <= text.size(); ++start) {
        for (int length = 0; start + length <= text.size(); ++length) {
            // A position between CR and LF is not one the control can hold.
            auto inside = [&](int p) { return p > 0 && text.at(p - 1) == u'\r'; };
            if (inside(start) || inside(start + length))
                continue;
            edit.select(start, length);
            EXPECT_EQ(edit.selStart(), start);
            EXPECT_EQ(edit.selLength(), length);
            EXPECT_EQ(edit.selText(), text.mid(start, length)) << start << "+" << length;
            EXPECT_EQ(edit.toControl(edit.toDocument(start)), start);
        }
    }
}

TYPED_TEST(CrLfEditTest, AfterSetTextTheCaretIsAtTheStartAndNothingIsUndone) {
    TypeParam edit;
    edit.setText("alt");
    edit.select(3, 0);
    edit.setSelText("er");
    ASSERT_TRUE(edit.document()->isUndoAvailable());
    QSignalSpy changed(&edit, &TypeParam::changed);
    edit.setText("neu\r\ntext");
    EXPECT_EQ(changed.size(), 1);
    EXPECT_FALSE(edit.document()->isUndoAvailable());
    EXPECT_TRUE(edit.document()->isUndoRedoEnabled());
    EXPECT_TRUE(edit.document()->isModified());
    EXPECT_EQ(edit.selStart(), 0);
    edit.select(5, 0);
    edit.setSelText("X");
    edit.undo();
    EXPECT_EQ(edit.text(), "neu\r\ntext");
}

// A long text goes in piece by piece: nothing is lost or doubled where the pieces meet, not
// even a CR LF or a surrogate pair at the piece size.
// Short lines of exactly `size` characters.
QString lines(qsizetype size) {
    return QString("<td>eine Zeile</td>\r\n").repeated(size / 21 + 1).left(size);
}

TYPED_TEST(CrLfEditTest, LongTextComesBackWhole) {
    const qsizetype piece = qsizetype(1) << 20;
    const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString cases[] = {
        lines(piece - 1) + "\r\n" + lines(piece) + smiley + "\r\nc",
        lines(piece - 1) + smiley + "\r\n\r\r\n" + lines(piece) + "\n\r",
        lines(piece - 2) + "\r\n\r\n" + lines(piece) + "\r\n" + smiley,
    };
    TypeParam edit;
    edit.setLoneCrKept(true);
    for (const QString &text : cases) {
        edit.setText(text);
        EXPECT_TRUE(edit.text() == text);
        EXPECT_EQ(edit.textLength(), text.size());
    }
}

TYPED_TEST(CrLfEditTest, TheWaitCursorShowsWhileALongTextGoesIn) {
    TypeParam edit;
    std::vector<bool> waiting;
    QObject::connect(&edit, &TypeParam::changed, [&] {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        waiting.push_back(cursor && cursor->shape() == Qt::WaitCursor);
    });
    edit.setText("short");
    edit.setText(lines(3 << 20));
    ASSERT_GE(waiting.size(), 2u);
    EXPECT_FALSE(waiting.front());
    EXPECT_TRUE(waiting.back());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace

namespace {
template <class Edit> QStringList piecesOf(const Edit &edit) {
    QStringList pieces;
    edit.textPieces([&](QStringView piece) {
        pieces << piece.toString();
        return true;
    });
    return pieces;
}
} // namespace

// A long text is handed over in short pieces that together are its text, lone CRs and LFs and
// line ends at the pieces' edges included.
TYPED_TEST(CrLfEditTest, TheTextComesInPiecesThatMakeItUp) {
    const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString longLine = QString("x").repeated(100000);
    const QString cases[] = {
        QString(),
        "a\nb\r\n\r\nc\r",
        lines(50000) + "\n" + lines(50000) + "\r" + lines(50000) + smiley + "\r\n",
        QString("a\n\r\n").repeated(30000) + longLine + "\r\n\r\n",
    };
    TypeParam edit;
    for (bool kept : {false, true}) {
        edit.setLoneCrKept(kept);
        for (const QString &text : cases) {
            edit.setText(text);
            const QStringList pieces = piecesOf(edit);
            ASSERT_TRUE(pieces.join(QString()) == edit.text()) << text.size() << kept;
            EXPECT_EQ(pieces.isEmpty(), text.isEmpty());
            for (const QString &piece : pieces)
                EXPECT_TRUE(piece.size() < 20000 || piece.contains(longLine));
            if (text.size() > 100000)
                EXPECT_GT(pieces.size(), 5);
        }
    }
    int asked = 0;
    edit.textPieces([&](QStringView) { return ++asked > 1; });
    EXPECT_EQ(asked, 1) << "no more pieces once the taker wants none";
}
