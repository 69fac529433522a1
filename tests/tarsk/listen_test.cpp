/*
 * Tests the lists' palette "command5", whose buttons Command59 to Command62 open the ol, ul, menu
 * and dir dialogs. A table of inputs is run through PalettenDialogTest::pruefen, which compares
 * the inserted markup. Further tests check that Abbrechen discards changes so a reopened dialog
 * shows its defaults again, and that all four dialogs can be open at once.
 */
#include "palettendialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

using namespace tarsk;

namespace {

class ListenFaelle : public PalettenDialogTest,
                     public ::testing::WithParamInterface<PalettenFall> {};

// The lists' palette: Ol, Ul, Menu, Dir.
PalettenFall fall(const char *name, const char *knopf,
                  std::vector<std::pair<const char *, QString>> eingaben, const char *erwartet) {
    // Every case uses the "command5" palette; the expected text is converted from UTF-8.
    return {name, "command5", knopf, std::move(eingaben), QString::fromUtf8(erwartet)};
}

} // namespace

TEST_P(ListenFaelle, OkInsertsTheListWithOneEmptyItem) {
    pruefen(GetParam());
}

// Attributes always come out in the order compact, type, start, whatever order they were entered
// in: Text1 "3", Option2 and Check1 give "compact type=A start=3". The start value is written as
// typed, even "x" or a blank. Ticking Check1 twice clears it, and going back to Option1 writes no
// type.
INSTANTIATE_TEST_SUITE_P(
    Listen, ListenFaelle,
    ::testing::Values(
        fall("OlAtOnce", "Command59", {}, "<ol><li></li></ol>"),
        fall("OlCompactTypeAndStartInThatOrder", "Command59",
             {{"Text1", "3"}, {"Option2", ""}, {"Check1", ""}},
             "<ol compact type=A start=3><li></li></ol>"),
        fall("OlSmallLetters", "Command59", {{"Option3", ""}}, "<ol type=a><li></li></ol>"),
        fall("OlLargeRoman", "Command59", {{"Option4", ""}}, "<ol type=I><li></li></ol>"),
        fall("OlSmallRoman", "Command59", {{"Option5", ""}}, "<ol type=i><li></li></ol>"),
        fall("OlStandardAgainWritesNoType", "Command59", {{"Option5", ""}, {"Option1", ""}},
             "<ol><li></li></ol>"),
        fall("OlStartAsTyped", "Command59", {{"Text1", "x"}}, "<ol start=x><li></li></ol>"),
        fall("OlStartBlanks", "Command59", {{"Text1", " "}}, "<ol start= ><li></li></ol>"),
        fall("UlAtOnce", "Command60", {}, "<ul><li></li></ul>"),
        fall("UlFileSymbol", "Command60", {{"Option4", ""}}, "<ul type=disc><li></li></ul>"),
        fall("UlRound", "Command60", {{"Option2", ""}}, "<ul type=circle><li></li></ul>"),
        fall("UlSquareCompact", "Command60", {{"Option3", ""}, {"Check1", ""}},
             "<ul compact type=square><li></li></ul>"),
        fall("UlCompactTickedTwice", "Command60", {{"Check1", ""}, {"Check1", ""}},
             "<ul><li></li></ul>"),
        fall("DirCompact", "Command62", {{"Check1", ""}}, "<dir compact><li></li></dir>"),
        fall("DirAtOnce", "Command62", {}, "<dir><li></li></dir>"),
        fall("MenuAtOnce", "Command61", {}, "<menu><li></li></menu>"),
        fall("MenuCompact", "Command61", {{"Check1", ""}}, "<menu compact><li></li></menu>")),
    fallname);

namespace {
class ListenTest : public PalettenDialogTest {};
} // namespace

TEST_F(ListenTest, OlOpensWithStandardInItsFrameAndComesBackAsDesignedAfterAbbrechen) {
    neu();
    // The palette name, then the button on it, select the dialog to open.
    QPointer<Feldtagdialog> ol = oeffnen<Feldtagdialog>("command5", "Command59");
    ASSERT_TRUE(ol);
    EXPECT_EQ(ol->windowTitle(), QString("Nummerierte Liste"));
    // The type options sit in a group box titled "Typ", reached through Option1's parent.
    auto *typ = qobject_cast<QGroupBox *>(ol->steuerelement("Option1")->parentWidget());
    ASSERT_TRUE(typ);
    EXPECT_EQ(typ->title(), QString("Typ"));
    EXPECT_TRUE(ol->feld<QRadioButton>("Option1")->isChecked());
    eingeben(ol, "Option3", "");
    eingeben(ol, "Check1", "");
    eingeben(ol, "Text1", "7");
    ol->abbrechenKnopf()->click();
    // Lets the cancelled dialog finish closing before the same button is pressed again.
    QApplication::processEvents();

    ol = oeffnen<Feldtagdialog>("command5", "Command59");
    ASSERT_TRUE(ol);
    EXPECT_TRUE(ol->feld<QRadioButton>("Option1")->isChecked());
    EXPECT_FALSE(ol->feld<QRadioButton>("Option3")->isChecked());
    EXPECT_FALSE(ol->feld<QCheckBox>("Check1")->isChecked());
    // The start field comes back empty, not holding the 7 typed before.
    EXPECT_EQ(ol->wertVon("Text1"), QString());
}

TEST_F(ListenTest, EachListButtonOpensItsOwnDialogBesideTheOthers) {
    neu();
    const std::pair<const char *, const char *> knoepfe[] = {
        {"Command59", "ol"}, {"Command60", "ul"}, {"Command61", "menu"}, {"Command62", "dir"}};
    // All four buttons are pressed before any check, so opening one dialog must not close another.
    for (const auto &[knopf, form] : knoepfe)
        druecken("command5", knopf);
    for (const auto &[knopf, form] : knoepfe) {
        EXPECT_TRUE(hm().offenFlag(form)) << form;
        QWidget *w = main->geladenesFenster(form);
        ASSERT_TRUE(w) << form;
        EXPECT_TRUE(w->isVisible()) << form;
    }
}
