/*
 * Drives the search window through its buttons and checks where each search leaves the editor's
 * selection, which message it shows and when the step buttons appear or hide. Each test fills the
 * editor and the search field through setUp and clicks only visible buttons. It reads the
 * selection as first and last character counted from 1, so expected spans read like positions in
 * the text. The replace buttons, the menu items that bring back the three tool windows, and a long
 * pasted search text are covered too.
 */
#include "fixture.h"

#include "terrorlog.h"
#include "tersetzen.h"
#include "tsuchen.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

namespace {

class SearchTest : public WendritTest {
protected:
    wendrit::TSuchen &suchen() { return *tmain().Suchen(); }

    // Fills the editor first, then shows the dialog; matchCase goes to the upper box, and the
    // search text goes into the s field.
    void setUp(const QString &content, const QString &find, bool matchCase) {
        tmain().Textbox()->setText(content);
        suchen().showDialog();
        suchen().upper->setChecked(matchCase);
        suchen().s->setText(find);
    }
    void click(QPushButton *button) {
        // Asserting visibility first makes a test fail when it clicks a step button the window has
        // hidden; the button's text names it in the failure.
        ASSERT_TRUE(button->isVisible()) << button->text().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The selection as first and last character, counted from 1.
    std::pair<int, int> selection() const {
        // selStart counts from 0. A selection starting at 5 with length 4 gives {6, 9}, which is
        // the second "haus" in "Haus haus HAUS".
        const int start = tmain().Textbox()->selStart();
        return {start + 1, start + tmain().Textbox()->selLength()};
    }
    QString lastMessage() const {
        // Gives an empty string when no message was shown, so a comparison fails instead of
        // reading from an empty list.
        return d.dialogs->messages.empty() ? QString() : d.dialogs->messages.back().text;
    }
};

using Span = std::pair<int, int>;

} // namespace

TEST_F(SearchTest, StepsForwardAndBackOverEveryMatch) {
    // Case is ignored, so all three spellings match, at 1-4, 6-9 and 11-14. The back button stays
    // hidden until one step forward.
    setUp("Haus haus HAUS", "haus", false);
    click(suchen().SpeedButton1);
    EXPECT_EQ(selection(), Span(1, 4));
    EXPECT_TRUE(suchen().next->isVisible());
    EXPECT_FALSE(suchen().back->isVisible());
    click(suchen().next);
    EXPECT_EQ(selection(), Span(6, 9));
    EXPECT_TRUE(suchen().back->isVisible());
    click(suchen().next);
    EXPECT_EQ(selection(), Span(11, 14));
    // A step past the last match shows the message and hides Vorwärts, and the selection stays on
    // the last match.
    click(suchen().next);
    EXPECT_EQ(lastMessage(), QString("Das war die letzte !"));
    EXPECT_EQ(d.dialogs->messages.back().style, platform::mb::OkOnly | platform::mb::Information);
    EXPECT_FALSE(suchen().next->isVisible());
    EXPECT_EQ(selection(), Span(11, 14));
    click(suchen().back);
    EXPECT_EQ(selection(), Span(6, 9));
    click(suchen().back);
    EXPECT_EQ(selection(), Span(1, 4));
    click(suchen().back);
    EXPECT_EQ(lastMessage(), QString("Das war die Erste !"));
    EXPECT_EQ(d.dialogs->messages.back().style, platform::mb::OkOnly | platform::mb::Information);
    EXPECT_FALSE(suchen().back->isVisible());
    EXPECT_EQ(selection(), Span(1, 4));
    // After stepping back to the first match, the stored position is 1, counted from 1 as in
    // selection().
    EXPECT_EQ(suchen().LastMatchPos, 1);
}

// In "ab\r\ncd haus", CR and LF count as one character each, so h sits at 8 and the match is 8-11.
// In "Öl öl", with case ignored, the capital Ö is not taken for ö, so only 4-5 matches.
TEST_F(SearchTest, FirstMatchCases) {
    const struct {
        const char *name;
        QString text, find;
        bool matchCase;
        Span first;
        Span afterNext; // {0, 0}: "Vorwärts" finds nothing more
    } cases[] = {
        {"exact case", "Haus haus HAUS", "haus", true, {6, 9}, {0, 0}},
        {"overlapping", "aaaa", "aa", true, {1, 2}, {2, 3}},
        {"CR LF counts two", "ab\r\ncd haus", "HAUS", false, {8, 11}, {0, 0}},
        {"umlauts keep their case",
         QString::fromUtf8("Öl öl"),
         QString::fromUtf8("öl"),
         false,
         {4, 5},
         {0, 0}},
    };
    // Messages are cleared for each case, so lastMessage() cannot report the previous case's
    // "letzte" message.
    for (const auto &c : cases) {
        d.dialogs->messages.clear();
        setUp(c.text, c.find, c.matchCase);
        click(suchen().SpeedButton1);
        EXPECT_EQ(selection(), c.first) << c.name;
        // The selected characters must equal the slice of the case's text at the match, as long as
        // the search text.
        EXPECT_EQ(tmain().Textbox()->selText(), c.text.mid(c.first.first - 1, c.find.size()))
            << c.name;
        click(suchen().next);
        if (c.afterNext.first)
            EXPECT_EQ(selection(), c.afterNext) << c.name;
        else
            EXPECT_EQ(lastMessage(), QString("Das war die letzte !")) << c.name;
    }
    // Overlapping: the third step finds position 3.
    setUp("aaaa", "aa", true);
    // Overlapping matches step by one character: 1-2, then 2-3, then 3-4.
    click(suchen().SpeedButton1);
    click(suchen().next);
    click(suchen().next);
    EXPECT_EQ(selection(), Span(3, 4));
}

TEST_F(SearchTest, EditingTheSearchTextHidesTheStepButtons) {
    setUp("Haus haus", "haus", false);
    click(suchen().SpeedButton1);
    click(suchen().next);
    ASSERT_TRUE(suchen().back->isVisible());
    // Any keystroke in the search field drops the previous match. Both step buttons hide and
    // LastMatchPos goes back to 0.
    QTest::keyClick(suchen().s, Qt::Key_X);
    EXPECT_FALSE(suchen().next->isVisible());
    EXPECT_FALSE(suchen().back->isVisible());
    EXPECT_EQ(suchen().LastMatchPos, 0);
}

TEST_F(SearchTest, EmptyAndMissingSearchTexts) {
    setUp("Text", "", false);
    // With an empty search text, the selection collapses to the start and no message is shown.
    tmain().Textbox()->select(2, 1);
    click(suchen().SpeedButton1);
    EXPECT_EQ(tmain().Textbox()->selStart(), 0);
    EXPECT_EQ(tmain().Textbox()->selLength(), 0);
    EXPECT_TRUE(d.dialogs->messages.empty());

    setUp("Text", "fehlt", false);
    // A missing text leaves the selection as it was: select(1, 2) still reads 2-3 after the
    // message.
    tmain().Textbox()->select(1, 2);
    click(suchen().SpeedButton1);
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(lastMessage(), QString("Die Zeichenkette ist nicht in dem Text vorhanden"));
    EXPECT_EQ(d.dialogs->messages.back().style, platform::mb::OkOnly | platform::mb::Information);
    EXPECT_EQ(selection(), Span(2, 3));
    EXPECT_FALSE(suchen().next->isVisible());
}

TEST_F(SearchTest, ReplaceTheSelectionAndReplaceAll) {
    setUp("a-b-c", "-", false);
    suchen().e->setText("--");
    click(suchen().SpeedButton4); // nothing selected: nothing happens
    EXPECT_EQ(text(), QString("a-b-c"));
    // select(0, 1) marks the "a", which is not a "-". SpeedButton4 replaces it anyway, which gives
    // "---b-c".
    tmain().Textbox()->select(0, 1);
    click(suchen().SpeedButton4); // any selection, match or not
    EXPECT_EQ(text(), QString("---b-c"));

    tmain().Textbox()->setText("a-b-c");
    // Cancel on the confirmation leaves the text untouched. The question's text, title and button
    // set are checked.
    d.dialogs->messageAnswers = {platform::mb::Cancel};
    click(suchen().SpeedButton5);
    EXPECT_EQ(text(), QString("a-b-c"));
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].text, QString("Alle Textelemente ersetzen?"));
    EXPECT_EQ(d.dialogs->messages[0].title, QString("Bestätigen"));
    EXPECT_EQ(d.dialogs->messages[0].style, platform::mb::OkCancel);

    // Ok replaces each "-" with "--", so "a-b-c" becomes "a--b--c", and the status panel marks the
    // text changed.
    d.dialogs->messageAnswers = {platform::mb::Ok};
    click(suchen().SpeedButton5);
    EXPECT_EQ(text(), QString("a--b--c"));
    EXPECT_TRUE(tmain().Textbox()->isVisible());
    EXPECT_EQ(panel(3), QString("Geändert"));
}

TEST_F(SearchTest, TheMenuItemsShowTheWindowsAgainEvenWhenMinimised) {
    const struct {
        const char *item;
        QWidget *window;
    } cases[] = {
        {"Suchen1", tmain().Suchen()},
        {"ErweitertesErsetzen1", tmain().ersetzen()},
        {"FehlerinQuelltextfinden1", tmain().errorlog()},
    };
    // Each window is shown non-modal and minimised, then its menu item fires again; the window
    // must come back restored and visible.
    for (const auto &c : cases) {
        trigger(c.item);
        ASSERT_TRUE(c.window->isVisible()) << c.item;
        EXPECT_FALSE(c.window->isModal()) << c.item;
        c.window->setWindowState(Qt::WindowMinimized);
        trigger(c.item);
        EXPECT_FALSE(c.window->isMinimized()) << c.item;
        EXPECT_TRUE(c.window->isVisible()) << c.item;
    }
    EXPECT_EQ(main->action("Suchen1")->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_EQ(main->action("ErweitertesErsetzen1")->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_F6));
}

TEST_F(SearchTest, ALongPasteIsSearchedWhole) {
    // The needle is 40000 "a" and a "b". The text has one "a" more, so the only match starts at
    // the second character and ends at 40002.
    const QString needle = QString(40000, u'a') + u'b';
    setUp(QString(40001, u'a') + u'b', "", false);
    QApplication::clipboard()->setText(needle);
    suchen().s->setFocus();
    QTest::keyClick(suchen().s, Qt::Key_V, Qt::ControlModifier);
    // The length check proves the field took the whole paste before the search runs.
    ASSERT_EQ(suchen().s->text().size(), needle.size());
    click(suchen().SpeedButton1);
    EXPECT_EQ(selection(), Span(2, 40002));
}
