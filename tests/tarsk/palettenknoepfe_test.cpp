/*
 * Tests the palette buttons of the main window: clicking a selector in leiste1 shows a panel in
 * leiste2, and each button on it inserts a fixed snippet into the active document. Inserting runs
 * every entry of insertions with colouring on and off, checking that the snippet replaces a
 * selection, then goes in at the caret, along with the colour of each character and the button's
 * caption and panel. Further tests cover special characters after a coloured tag, a selection over
 * a line break, focus, panel layout and the first click after a new document. All tests go through
 * press, which needs each panel listed in selectorOfPanel.
 */
#include "fixture.h"

#include "paletten/palettenleiste.h"
#include "paletten/selektor.h"

#include <QPushButton>
#include <QTest>

using namespace tarsk;

namespace {

// colourMap compares each character's colour to exactly this value, so any other shade counts as
// ".".
const QColor blue(0, 0, 255);

// "b" for a blue character, "." for any other colour.
QString colourMap(platform::RichEdit *edit) {
    // One mark per character of text(), so the result is as long as the text; for example,
    // "<b></b> x" with only the tag blue gives "bbbbbbb..".
    QString marks;
    for (int i = 0; i < edit->text().size(); ++i)
        marks += edit->colorAt(i) == blue ? u'b' : u'.';
    return marks;
}

// Maps each palette panel to the object name of the selector in leiste1 that shows it. press looks
// a panel up with at(), which throws std::out_of_range for a panel that is not a key here.
const std::map<QString, QString> selectorOfPanel = {
    {"Picture1", "command13"}, {"Picture2", "command1"},   {"Picture3", "command2"},
    {"Picture4", "command3"},  {"Picture5", "command4"},   {"Picture12", "command5"},
    {"Picture6", "command6"},  {"Picture10", "command7"},  {"Picture8", "command8"},
    {"Picture7", "command9"},  {"Picture13", "command10"},
};

// One palette button: the panel that holds it, its object name, the caption it must show and the
// exact text one click inserts.
struct Insertion {
    const char *panel;
    const char *control;
    const char *caption;
    const char *snippet;
    bool tag; // coloured when colouring is on; a special character never is
};

// Each entry becomes two test cases, and the control's name starts the test name, so no control
// may be listed twice: gtest rejects duplicate test names.
const Insertion insertions[] = {
    {"Picture1", "C1", "HTML", "<html></html>", true},
    {"Picture1", "C3", "Head", "<head></head>", true},
    {"Picture1", "C11", "Division", "<div></div>", true},
    {"Picture1", "C6", "Banner", "<banner></banner>", true},
    {"Picture3", "Command21", "Adress", "<address></address>", true},
    {"Picture3", "Command22", "Blockquote", "<blockquote></blockquote>", true},
    {"Picture3", "Command23", "Byline", "<byline></byline>", true},
    {"Picture3", "Command24", "Center", "<center></center>", true},
    {"Picture3", "Command25", "Literal", "<lit></lit>", true},
    {"Picture3", "Command27", "Pre", "<pre></pre>", true},
    {"Picture3", "Command28", "Plaintext", "<plaintext></plaintext>", true},
    {"Picture4", "Command30", "Blink", "<blink></blink>", true},
    {"Picture4", "Command31", "B", "<b></b>", true},
    {"Picture4", "Command32", "I", "<i></i>", true},
    {"Picture4", "Command33", "S", "<s></s>", true},
    {"Picture4", "Command34", "Tt", "<tt></tt>", true},
    {"Picture4", "Command35", "U", "<u></u>", true},
    {"Picture4", "Command36", "Strong", "<strong></strong>", true},
    {"Picture4", "Command37", "Sub", "<sub></sub>", true},
    {"Picture4", "Command38", "Sup", "<sup></sup>", true},
    {"Picture4", "Command39", "Em", "<em></em>", true},
    {"Picture4", "Command40", "Kbd", "<kbd></kbd>", true},
    {"Picture4", "Command92", "Strike", "<strike></strike>", true},
    {"Picture4", "Command90", "Big", "<big></big>", true},
    {"Picture4", "Command91", "Small", "<small></small>", true},
    {"Picture5", "Command41", "Abbrev", "<abbrev></abbrev>", true},
    {"Picture5", "Command42", "Acronym", "<acronym></acronym>", true},
    {"Picture5", "Command43", "Arg", "<arg></arg>", true},
    {"Picture5", "Command44", "Cite", "<cite></cite>", true},
    {"Picture5", "Command45", "Var", "<var></var>", true},
    {"Picture5", "Command46", "Samp", "<samp></samp>", true},
    {"Picture5", "Command47", "Person", "<person></person>", true},
    {"Picture5", "Command48", "Q", "<q></q>", true},
    {"Picture5", "Command49", "dfn", "<dfn></dfn>", true},
    {"Picture5", "Command50", "Code", "<code></code>", true},
    {"Picture5", "Command86", "Lang", "<lang></lang>", true},
    {"Picture5", "Command87", "Au", "<au></au>", true},
    {"Picture5", "Command88", "Ins", "<ins></ins>", true},
    {"Picture5", "Command89", "Del", "<del></del>", true},
    {"Picture12", "Command51", "Br", "<br>", true},
    {"Picture12", "Command52", "Nobr", "<nobr></nobr>", true},
    {"Picture12", "Command53", "Wbr", "<wbr>", true},
    {"Picture12", "Command55", "Dl", "<dl></dl>", true},
    {"Picture12", "Command56", "Dt", "<dt></dt>", true},
    {"Picture12", "Command57", "Dd", "<dd></dd>", true},
    {"Picture12", "Command63", "Li", "<li></li>", true},
    {"Picture6", "Command69", "Tr", "<tr></tr>", true},
    {"Picture13", "Command94", "Ä", "&Auml;", false},
    {"Picture13", "Command95", "Ö", "&Ouml;", false},
    {"Picture13", "Command96", "Ü", "&Uuml;", false},
    {"Picture13", "Command97", "ä", "&auml;", false},
    {"Picture13", "Command98", "ö", "&ouml;", false},
    {"Picture13", "Command104", "ü", "&uuml;", false},
    {"Picture13", "Command99", "ß", "&szlig;", false},
    {"Picture13", "Command100", "©", "&copy;", false},
    {"Picture13", "Command101", "®", "&reg;", false},
    {"Picture13", "Command102", "<", "&lt;", false},
    {"Picture13", "Command103", ">", "&gt;", false},
    {"Picture13", "Command107", "µ", "&micro;", false},
    {"Picture13", "Command105", "½", "&frac12;", false},
    {"Picture13", "Command106", "¼", "&frac14;", false},
    {"Picture13", "Command110", "¾", "&frac34;", false},
    {"Picture13", "Command108", "»", "&raquo;", false},
    {"Picture13", "Command109", "§", "&sect;", false},
    {"Picture13", "Command112", "±", "&plusmn;", false},
    {"Picture13", "Command111", "¹", "&sup1;", false},
    {"Picture13", "Command113", "²", "&sup2;", false},
    {"Picture13", "Command114", "³", "&sup3;", false},
};

// Only the control is printed, which is enough to tell a failing button apart.
void PrintTo(const Insertion &c, std::ostream *os) {
    *os << c.control;
}

class PaletteButtonTest : public TarskTest {
protected:
    // Shows the button's palette through its selector and clicks the button.
    void press(const char *panel, const char *control) {
        // The selector click comes first and shows the panel; the button is then found by name and
        // must be visible before it is clicked.
        QTest::mouseClick(main->leiste1->findChild<Selektor *>(selectorOfPanel.at(panel)),
                          Qt::LeftButton);
        // findChild searches every descendant of leiste2 and returns the first match, so the
        // control name is what tells buttons apart, across all panels.
        auto *button = main->leiste2->findChild<QPushButton *>(control);
        // An ASSERT inside a void helper returns only from press; the calling test goes on and
        // fails later on its own checks.
        ASSERT_TRUE(button) << control;
        ASSERT_TRUE(button->isVisible()) << control;
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

} // namespace

// Parameters: the button, and whether tags are coloured (hm().tagsfarbig).
class Inserting : public PaletteButtonTest,
                  public ::testing::WithParamInterface<std::tuple<Insertion, bool>> {};

TEST_P(Inserting, ReplacesTheSelectionThenInsertsAtTheCaret) {
    const auto &[c, farbig] = GetParam();
    const QString snippet = QString::fromUtf8(c.snippet);
    const int n = int(snippet.size());
    Form2 *doc = neu();
    // Set before any press, so both insertions use the same colouring rule.
    hm().tagsfarbig = farbig ? 1 : 0;
    // "Wort Rest" has 9 characters: selecting all 9 and setting the window text colour makes every
    // later mark start as ".".
    doc->Text1->setText("Wort Rest");
    doc->Text1->select(0, 9);
    doc->Text1->setSelColor(platform::windowTextColor()); // the template left the caret blue
    // Selects "Wort", so the first press must replace it and leave " Rest".
    doc->Text1->select(0, 4);
    // Cleared so that the check on geandert below shows the insertion itself marks the document
    // changed.
    doc->geandert = false;

    press(c.panel, c.control);
    EXPECT_EQ(doc->Text1->text(), snippet + " Rest");
    // The caret sits right after the snippet; for "<b></b>", n is 7, so selStart is 7.
    EXPECT_EQ(doc->Text1->selStart(), n);
    EXPECT_EQ(doc->Text1->selLength(), 0);
    EXPECT_TRUE(doc->geandert);

    // No selection is left now, so this press inserts at the caret and the snippet appears twice.
    press(c.panel, c.control);
    EXPECT_EQ(doc->Text1->text(), snippet + snippet + " Rest");
    EXPECT_EQ(doc->Text1->selStart(), 2 * n);
    // Snippet characters are blue only for a tag with colouring on; " Rest" is always 5 plain
    // characters. For "<br>" with colouring on, the map reads "bbbbbbbb.....".
    const QString marks(n, c.tag && farbig ? u'b' : u'.');
    EXPECT_EQ(colourMap(doc->Text1), marks + marks + ".....");
    // A palette insertion writes nothing into the main window's Text2 and shows no message.
    EXPECT_TRUE(main->Text2->text().isEmpty());
    EXPECT_TRUE(d.dialogs->messages.empty());

    auto *button = main->leiste2->findChild<QPushButton *>(c.control);
    // The button's direct parent, not just some ancestor, must be the panel named in the entry.
    EXPECT_EQ(button->text(), QString::fromUtf8(c.caption));
    EXPECT_EQ(button->parentWidget()->objectName(), QString(c.panel));
}

// Names such as "Command31_farbig" or "C1_ohneFarbe".
INSTANTIATE_TEST_SUITE_P(AllButtons, Inserting,
                         ::testing::Combine(::testing::ValuesIn(insertions), ::testing::Bool()),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).control) +
                                    (std::get<1>(info.param) ? "_farbig" : "_ohneFarbe");
                         });

// In Inserting a special character is never coloured, but "&lt;" inserted right after the blue
// "<b></b>" takes the colour at the caret, so all 11 characters (7 + 4) read "b".
TEST_F(PaletteButtonTest, SpecialCharacterTakesTheColourAtTheCaret) {
    Form2 *doc = neu();
    doc->Text1->setText(QString());
    press("Picture4", "Command31"); // "<b></b>", blue
    press("Picture13", "Command102");
    EXPECT_EQ(doc->Text1->text(), QString("<b></b>&lt;"));
    EXPECT_EQ(colourMap(doc->Text1), QString("bbbbbbbbbbb"));
}

// "ab\r\ncd" holds a at 0, b at 1, CR at 2 and LF at 3; the tag replaces b and the line break
// instead of going around them, and the caret ends at 1 + 4 = 5.
TEST_F(PaletteButtonTest, TagButtonInsideAWordInsertsWithoutWrapping) {
    Form2 *doc = neu();
    doc->Text1->setText("ab\r\ncd");
    doc->Text1->select(1, 3); // "b", CR LF
    press("Picture12", "Command51");
    EXPECT_EQ(doc->Text1->text(), QString("a<br>cd"));
    EXPECT_EQ(doc->Text1->selStart(), 5);
}

// Focus is moved to the MDI area before each press, so the check shows that the press itself gives
// focus back to the document.
TEST_F(PaletteButtonTest, FocusReturnsToTheDocument) {
    Form2 *doc = neu();
    main->activateWindow();
    for (const char *control : {"Command32", "Command94"}) {
        main->mdiArea()->setFocus();
        // The eighth character picks the panel: "Command94"[7] is '9', giving Picture13, and
        // "Command32"[7] is '3', giving Picture4.
        press(control[7] == '9' ? "Picture13" : "Picture4", control);
        EXPECT_TRUE(doc->Text1->hasFocus()) << control;
    }
}

// Every panel must sit at (0, 0) in leiste2, hold exactly the listed number of buttons, keep each
// button inside its rectangle and let no two overlap; each pair is checked in both orders.
TEST_F(PaletteButtonTest, EveryPanelHoldsItsButtonsSideBySideWithoutOverlap) {
    const std::map<QString, int> counts = {{"Picture1", 18}, {"Picture2", 6},  {"Picture3", 8},
                                           {"Picture4", 16}, {"Picture5", 14}, {"Picture12", 13},
                                           {"Picture6", 6},  {"Picture10", 5}, {"Picture8", 3},
                                           {"Picture7", 1},  {"Picture13", 21}};
    for (const auto &[name, count] : counts) {
        auto *panel = main->leiste2->findChild<QWidget *>(name);
        ASSERT_TRUE(panel) << name.toStdString();
        EXPECT_EQ(panel->pos(), QPoint(0, 0)) << name.toStdString();
        const auto buttons = panel->findChildren<QPushButton *>();
        EXPECT_EQ(int(buttons.size()), count) << name.toStdString();
        for (QPushButton *b : buttons) {
            EXPECT_TRUE(panel->rect().contains(b->geometry())) << b->objectName().toStdString();
            for (QPushButton *other : buttons)
                if (other != b)
                    EXPECT_FALSE(b->geometry().intersects(other->geometry()))
                        << b->objectName().toStdString() << " "
                        << other->objectName().toStdString();
        }
    }
    auto *sz = main->leiste2->findChild<QPushButton *>("Command110"); // row 5, column 3
    // The expected rectangle divides each value by 15: 780/15 = 52, 1200/15 = 80, 345/15 = 23 and
    // 285/15 = 19.
    EXPECT_EQ(sz->geometry(), QRect(780 / 15, 1200 / 15, 345 / 15, 285 / 15));
    auto *small = main->leiste2->findChild<QPushButton *>("Command91");
    // In the same way: 4200/15 = 280 down, 1095/15 = 73 wide and 255/15 = 17 high.
    EXPECT_EQ(small->geometry(), QRect(0, 4200 / 15, 1095 / 15, 255 / 15));
}

// The first click after "Neu" goes into the new document, whether the insertion colours or
// not and whether other documents were open before.
class FirstClickAfterNew : public PaletteButtonTest,
                           public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

// When andereOffen is false, the first document is closed so that none is open; processEvents lets
// the close and the activation run before the next step.
TEST_P(FirstClickAfterNew, InsertsIntoTheNewDocument) {
    const auto [farbig, andereOffen] = GetParam();
    hm().tagsfarbig = farbig ? 1 : 0;
    main->activateWindow();
    Form2 *erstes = neu();
    QApplication::processEvents();
    if (!andereOffen) {
        trigger("schliessen");
        QApplication::processEvents();
        ASSERT_TRUE(main->dokumente().empty());
    }
    // The first document's text is kept only when it stays open, so that it can be checked as
    // unchanged afterwards.
    const QString vorher = erstes && andereOffen ? erstes->Text1->text() : QString();

    trigger("neu");
    press("Picture1", "C1");
    EXPECT_TRUE(d.dialogs->messages.empty());
    Form2 *doc = active();
    ASSERT_TRUE(doc);
    EXPECT_NE(doc, erstes);
    // In both cases the new document is named "unbenannt2": closing the first document does not
    // reuse its number.
    EXPECT_EQ(doc->caption(), QString("unbenannt2"));
    // "<html></html>" is 13 characters; left(13) compares only the start, so whatever follows is
    // not checked.
    EXPECT_EQ(doc->Text1->text().left(13), QString("<html></html>"));
    if (andereOffen) {
        EXPECT_EQ(erstes->Text1->text(), vorher);
        // Picking the other window afterwards makes it the active document again.
        main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(erstes->parentWidget()));
        EXPECT_EQ(active(), erstes);
    }
}

// Two booleans give four cases, named by gtest with their index.
INSTANTIATE_TEST_SUITE_P(Colouring, FirstClickAfterNew,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()));
