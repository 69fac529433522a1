#include "farbkarte.h"
#include "fixture.h"

#include "dokument/fortschritt.h"
#include "dokument/tagengine.h"

#include "platform/services/busycursor.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeySequence>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

using namespace tarsk;

namespace {

const QColor blue(0, 0, 255);
const QColor red(255, 0, 0);

// "b" blue, "r" red, "." any other colour.
QString colourMap(platform::RichEdit *edit) {
    return ::colourMap(edit, {{blue, u'b'}, {red, u'r'}}, u'.');
}

const char *menuItem(char modus) {
    return modus == 'g' ? "gross" : modus == 'k' ? "klein" : "tagsentfernen";
}

} // namespace

struct EditCase {
    const char *name;
    char modus;
    QByteArray file; // Windows-1252, as saved
    QString text;    // the document afterwards
    QString marks;   // its colours afterwards
};

class TagEditing : public TarskTest, public ::testing::WithParamInterface<EditCase> {};

// The document is loaded from a file, so its tags are coloured as a user's would be.
TEST_P(TagEditing, MenuItemChangesEveryTagOfTheDocument) {
    const EditCase &c = GetParam();
    Form2 *doc = open(writeFile("seite.htm", c.file));
    ASSERT_NE(doc, nullptr);
    doc->geandert = false;
    trigger(menuItem(c.modus));
    // Loading ends the last line with a line break.
    EXPECT_EQ(doc->Text1->text(), c.text + "\r\n");
    EXPECT_EQ(colourMap(doc->Text1), c.marks + "||");
    EXPECT_TRUE(doc->geandert);
    EXPECT_TRUE(d.dialogs->messages.empty());
    EXPECT_TRUE(main->isEnabled());
    EXPECT_FALSE(platform::hourglassShown());
    EXPECT_FALSE(main->Pic->isVisible());
    EXPECT_TRUE(main->Text2->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TagEditing,
    ::testing::Values(
        EditCase{"UpperReachesAttributeValues", 'g', "<a href=\"seite.htm\">Link</a>",
                 "<A HREF=\"SEITE.HTM\">Link</A>", "bbbbbbbbbbbbbbbbbbbb....bbbb"},
        EditCase{"LowerLeavesTextAlone", 'k', "<P ALIGN=CENTER>Text</P>",
                 "<p align=center>Text</p>", "bbbbbbbbbbbbbbbb....bbbb"},
        EditCase{"UpperAcrossLines", 'g', "<a\r\nb>c\r\n<d>e", "<A\r\nB>c\r\n<D>e",
                 "bb||bb.||bbb."},
        // Letters whose other case Windows-1252 has change; the others stay.
        EditCase{"UpperOfLatinOne", 'g', "<\xe4 \xdf \xb5 \xff>\xe4", "<Ä ß µ Ÿ>ä", "bbbbbbbbb."},
        EditCase{"LowerOfLatinOne", 'k', "<\xc4\x9f>\xc4", "<äÿ>Ä", "bbbb."},
        EditCase{"RemovalOfTagsOnlyLeavesNothing", 'l', "<html><body></body></html>", "", ""},
        EditCase{"RemovalOfAdjacentTags", 'l', "a<b><i>c</i></b>d", "acd", "..."},
        EditCase{"RemovalKeepsTheLineBreaksBetween", 'l', "<p>\r\nx<br>\r\n</p>", "\r\nx\r\n",
                 "||.||"},
        EditCase{"RemovalOfATagAcrossLines", 'l', "a<b\r\nc>d", "ad", ".."},
        EditCase{"UnclosedBracketStaysInUpper", 'g', "x<b>y<z w", "x<B>y<z w", ".bbb....."},
        EditCase{"UnclosedBracketStaysInRemoval", 'l', "x<b>y<z w>", "xy", ".."},
        EditCase{"OpenBracketWithoutCloseStays", 'l', "x<b>y<z w", "xy<z w", "......"},
        EditCase{"CloseBeforeOpenStays", 'l', "a>b<c>d", "a>bd", "...."},
        EditCase{"NoTagsChangesNothing", 'g', "nur Text", "nur Text", "........"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TarskTest, TagEditingKeepsEachCharactersOwnColour) {
    Form2 *doc = open(writeFile("seite.htm", "<b>x</b><i>y</i>"));
    // A red letter inside a tag and a red letter between tags.
    doc->Text1->select(1, 1);
    doc->Text1->setSelColor(red);
    doc->Text1->select(11, 1);
    doc->Text1->setSelColor(red);
    ASSERT_EQ(colourMap(doc->Text1), QString("brb.bbbbbbbrbbbb||"));
    trigger("gross");
    EXPECT_EQ(doc->Text1->text(), QString("<B>x</B><I>y</I>\r\n"));
    EXPECT_EQ(colourMap(doc->Text1), QString("brb.bbbbbbbrbbbb||"));
    trigger("tagsentfernen");
    EXPECT_EQ(doc->Text1->text(), QString("xy\r\n"));
    EXPECT_EQ(colourMap(doc->Text1), QString(".r||"));
}

TEST_F(TarskTest, ColouringOffMakesNoDifferenceToTheText) {
    hm().tagsfarbig = 0;
    Form2 *doc = open(writeFile("seite.htm", "<a href=x>y</a>"));
    trigger("gross");
    EXPECT_EQ(doc->Text1->text(), QString("<A HREF=X>y</A>\r\n"));
    EXPECT_EQ(colourMap(doc->Text1), QString("...............||"));
    trigger("tagsentfernen");
    EXPECT_EQ(doc->Text1->text(), QString("y\r\n"));
    EXPECT_TRUE(main->isEnabled());
}

struct CaretCase {
    const char *name;
    char modus;
    int before;
    int after;
};

class TagEditingCaret : public TarskTest, public ::testing::WithParamInterface<CaretCase> {};

TEST_P(TagEditingCaret, CaretKeepsItsNumberOrEndsAtTheEnd) {
    const CaretCase &c = GetParam();
    // 24 characters, each line break counting two.
    Form2 *doc = open(writeFile("seite.htm", "<p>eins</p>\r\n<p>zwei</p>"));
    doc->Text1->select(c.before, 3);
    trigger(menuItem(c.modus));
    EXPECT_EQ(doc->Text1->selStart(), c.after);
    EXPECT_EQ(doc->Text1->selLength(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TagEditingCaret,
                         ::testing::Values(CaretCase{"UpperKeepsIt", 'g', 14, 14},
                                           CaretCase{"LowerKeepsIt", 'k', 5, 5},
                                           // "eins", "zwei" and two line breaks: 12
                                           CaretCase{"RemovalKeepsAShortNumber", 'l', 4, 4},
                                           CaretCase{"RemovalClampsToTheEnd", 'l', 16, 12}),
                         [](const auto &info) { return std::string(info.param.name); });

struct ProgressCase {
    const char *name;
    char modus;
    QByteArray file;
    std::vector<int> shown;
};

class TagEditingProgress : public TarskTest, public ::testing::WithParamInterface<ProgressCase> {};

// The bar shows the scan position against the text's current length after every span, rounded
// half to even. A loaded text ends in a line break.
TEST_P(TagEditingProgress, BarFollowsTheScanAndIsHiddenAfterwards) {
    const ProgressCase &c = GetParam();
    Form2 *doc = open(writeFile("seite.htm", c.file));
    std::vector<int> seen;
    bool disabled = true;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        disabled = disabled && !main->isEnabled() && platform::hourglassShown();
        if (main->Pic->isVisible() && (seen.empty() || seen.back() != main->Pic->tag))
            seen.push_back(main->Pic->tag);
    });
    probe.start(0);
    trigger(menuItem(c.modus));
    probe.stop();
    EXPECT_EQ(seen, c.shown);
    EXPECT_TRUE(disabled);
    EXPECT_FALSE(main->Pic->isVisible());
    EXPECT_EQ(main->Pic->tag, 0);
    EXPECT_TRUE(main->isEnabled());
    EXPECT_NE(doc, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TagEditingProgress,
    ::testing::Values(
        // spans end at 3 and 8 of 11: 27.3 and 72.7
        ProgressCase{"CaseChangeCountsToTheClosingBracket", 'g', "<a>bb<c>d", {27, 73}},
        // after the removals the scan stands at 1 of 8 (12.5), then at 2 of 5
        ProgressCase{"RemovalCountsTheShortenedText", 'l', "<a>b<c>de", {12, 40}},
        // each line break counts two: the span ends at 9 of 12
        ProgressCase{"LineBreaksCountTwo", 'k', "x\r\n<a\r\nb>c", {75}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TarskTest, TagEditingWithoutDocumentReportsAndLeavesTheWindowUsable) {
    trigger("gross");
    EXPECT_FALSE(d.dialogs->messages.empty());
    for (const auto &m : d.dialogs->messages)
        EXPECT_TRUE(m.text.contains("Fehlernummer: 91")) << m.text.toStdString();
    EXPECT_TRUE(main->isEnabled());
    EXPECT_FALSE(platform::hourglassShown());
    EXPECT_FALSE(main->Pic->isVisible());
}

// One undo step gives back the text and colours the command replaced, through the menu item and
// through Ctrl+Z in the document.
class TagEditingUndo : public TarskTest,
                       public ::testing::WithParamInterface<std::tuple<char, bool>> {};

TEST_P(TagEditingUndo, OneUndoGivesBackTheDocumentAsItWas) {
    const auto [modus, perTaste] = GetParam();
    Form2 *doc = open(writeFile("seite.htm", "<b>x</b> und <I>y</I>"));
    doc->Text1->select(0, 0);
    doc->Text1->setSelText("<p>"); // typed after loading: an undo step of its own before
    doc->Text1->select(12, 3);
    doc->Text1->setSelColor(red);
    const QString text = doc->Text1->text();
    const QString marks = colourMap(doc->Text1);

    trigger(menuItem(modus));
    ASSERT_NE(doc->Text1->text(), text);
    if (perTaste) {
        main->activateWindow();
        doc->Text1->setFocus();
        QTest::keyClick(doc->Text1, Qt::Key_Z, Qt::ControlModifier);
    } else {
        trigger("ruckgangig");
    }
    EXPECT_EQ(doc->Text1->text(), text);
    EXPECT_EQ(colourMap(doc->Text1), marks);
}

INSTANTIATE_TEST_SUITE_P(AllThree, TagEditingUndo,
                         ::testing::Combine(::testing::Values('g', 'k', 'l'), ::testing::Bool()),
                         [](const auto &info) {
                             return std::string(menuItem(std::get<0>(info.param))) +
                                    (std::get<1>(info.param) ? "_Taste" : "_Menue");
                         });

// On a page longer than its window, undoing a tag command with Ctrl+Z gives back the selection
// and the view the user had before it, and so does redoing it (the control's own key), with the
// command's text and caret; the command itself leaves the view alone.
class TagEditingPlace : public TarskTest, public ::testing::WithParamInterface<char> {};

TEST_P(TagEditingPlace, UndoAndRedoKeepTheCaretAndTheView) {
    QByteArray page;
    for (int i = 0; i < 400; ++i)
        page += "<P>Zeile " + QByteArray::number(i) + " mit <b>etwas</b> Text</P>\r\n";
    Form2 *doc = open(writeFile("lang.htm", page));
    ASSERT_NE(doc, nullptr);
    main->activateWindow();
    doc->Text1->setFocus();
    QTextDocument *text = doc->Text1->document();
    text->documentLayout()->blockBoundingRect(text->lastBlock());
    QApplication::processEvents();
    QScrollBar *bar = doc->Text1->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 2 * doc->Text1->viewport()->height());
    bar->setValue(bar->maximum() / 2);
    // A selection in the middle of the view, made backwards.
    const int mitte =
        doc->Text1->cursorForPosition(doc->Text1->viewport()->rect().center()).position();
    QTextCursor auswahl(text);
    auswahl.setPosition(mitte + 12);
    auswahl.setPosition(mitte, QTextCursor::KeepAnchor);
    doc->Text1->setTextCursor(auswahl);
    const int ansicht = bar->value();
    ASSERT_GT(ansicht, 0);
    ASSERT_LT(ansicht, bar->maximum());
    const QString vorher = doc->Text1->text();

    trigger(menuItem(GetParam()));
    const QString nachher = doc->Text1->text();
    ASSERT_TRUE(nachher != vorher);
    const int caret = doc->Text1->textCursor().position();
    EXPECT_FALSE(doc->Text1->textCursor().hasSelection());
    EXPECT_EQ(bar->value(), ansicht);

    QTest::keyClick(doc->Text1, Qt::Key_Z, Qt::ControlModifier);
    auto pruefen = [&](const QString &inhalt, int anker, int position) {
        EXPECT_TRUE(doc->Text1->text() == inhalt);
        EXPECT_EQ(doc->Text1->textCursor().anchor(), anker);
        EXPECT_EQ(doc->Text1->textCursor().position(), position);
        EXPECT_EQ(bar->value(), ansicht);
    };
    pruefen(vorher, mitte + 12, mitte);
    // Nothing left over to move it later.
    QApplication::processEvents();
    pruefen(vorher, mitte + 12, mitte);

    const QKeyCombination wiederholen = QKeySequence(QKeySequence::Redo)[0];
    QTest::keyClick(doc->Text1, wiederholen.key(), wiederholen.keyboardModifiers());
    QApplication::processEvents();
    pruefen(nachher, caret, caret);
}

INSTANTIATE_TEST_SUITE_P(AllThree, TagEditingPlace, ::testing::Values('g', 'k', 'l'),
                         [](const auto &info) { return std::string(menuItem(info.param)); });
