/*
 * Checks the tag dialogs that palette buttons open for paragraph, basefont, font, horizontal-rule
 * and marquee tags by driving their controls through the dialogbedienung helpers and comparing the
 * text each inserts into the document. A table of cases covers the snippets. Separate tests cover
 * the size bar's display and keyboard steps, the font sample, cancelled choosers, and a chooser's
 * result lasting only for one opening. A chooser's answer is queued on d.dialogs before the button
 * that opens it is pressed, and a queued std::nullopt acts as a cancelled chooser.
 */
#include "dialogbedienung.h"

#include "gemeinsam/hauptmodul.h"
#include "rahmen/farbwahl.h"

#include <QLabel>
#include <QPointer>
#include <QScrollBar>

using namespace tarsk;
using namespace dialogbedienung;

namespace {

// Builds a font that carries only a family name, the form the queued font answers take; the tests
// compare only the family that reaches the sample or the face attribute.
QFont schrift(const char *name) {
    QFont f;
    f.setFamily(name);
    return f;
}

} // namespace

// Each case presses one palette button, feeds its inputs in order and expects the whole inserted
// text. The dialog, not the input order, fixes the attribute order: HrAllInTheirOrder sets align,
// size, width and shade but gets noshade width size align. Size input is relative, so
// BasefontBackToZero's +2 then -2 ends at 0 and writes nothing, and 12 steps stop at +10. The font
// tag always carries a colour, black when none was chosen.
INSTANTIATE_TEST_SUITE_P(
    Text, Tagdialogfaelle,
    ::testing::Values(
        Fall{"PAtOnceIsLeft", "Command26", {}, "<p align=left></p>"},
        Fall{"PMitte", "Command26", {{"Option2", ""}}, "<p align=center></p>"},
        Fall{"PRechts", "Command26", {{"Option3", ""}}, "<p align=right></p>"},
        Fall{"BasefontZeroInsertsNothing", "Command14", {}, ""},
        Fall{"BasefontTwo", "Command14", {{"HScroll1", "2"}}, "<basefont size=\"+2\">"},
        Fall{"BasefontMinusThree", "Command14", {{"HScroll1", "-3"}}, "<basefont size=\"-3\">"},
        Fall{"BasefontBackToZero", "Command14", {{"HScroll1", "2"}, {"HScroll1", "-2"}}, ""},
        Fall{"BasefontStopsAtTen", "Command14", {{"HScroll1", "12"}}, "<basefont size=\"+10\">"},
        Fall{"FontAtOnce", "Command29", {}, "<font color=\"#000000\"></font>"},
        Fall{"FontSize",
             "Command29",
             {{"HScroll1", "3"}},
             "<font size=\"+3\" color=\"#000000\"></font>"},
        Fall{"FontColour",
             "Command29",
             {{"Command3", ""}},
             "<font color=\"#FF0000\"></font>",
             {Qt::red}},
        Fall{"FontFaceAfterColour",
             "Command29",
             {{"HScroll1", "-1"}, {"Command4", ""}},
             "<font size=\"-1\" color=\"#000000\" face=\"Liberation Serif\"></font>",
             {},
             {schrift("Liberation Serif")}},
        Fall{"HrAtOnce", "Command54", {}, "<hr>"},
        Fall{"HrWidthInPercent", "Command54", {{"Text2", "50"}}, "<hr width=50%>"},
        Fall{"HrWidthInPixels", "Command54", {{"Option4", ""}, {"Text2", "50"}}, "<hr width=50>"},
        Fall{"HrThickLeftUnshaded",
             "Command54",
             {{"Text1", "3"}, {"Option1", ""}, {"Check1", ""}},
             "<hr noshade size=3 align=left>"},
        Fall{"HrAllInTheirOrder",
             "Command54",
             {{"Option3", ""}, {"Text1", "2"}, {"Text2", "80"}, {"Check1", ""}},
             "<hr noshade width=80% size=2 align=right>"},
        Fall{"MarqueeAtOnce", "Command83", {}, "<marquee></marquee>"},
        Fall{"MarqueeEverything",
             "Command83",
             {{"Command3", ""},
              {"Check1", ""},
              {"Text5", "3"},
              {"Text4", "20"},
              {"Combo2", "top"},
              {"Text3", "10"},
              {"Text2", "5"},
              {"Combo1", "up"},
              {"Text1", "Hallo"}},
             "<marquee direction=up scrollamount=5 scrolldelay=10 align=top height=20 hspace=3 "
             "behavior=alternate bgcolor=#0000FF>Hallo</marquee>",
             {Qt::blue}},
        Fall{"MarqueeDirectionPicked",
             "Command83",
             {{"Combo1", "right"}},
             "<marquee direction=right></marquee>"}),
    fallname);

namespace {

class Textdialoge : public TarskTest {
protected:
    // Returns the dialog a palette button opened; when none opened it records a failure but still
    // returns null, so callers that dereference it assert first.
    Feldtagdialog *druecken(std::string_view knopf) {
        Feldtagdialog *dialog = paletteDruecken(main, knopf);
        EXPECT_TRUE(dialog);
        return dialog;
    }
};

} // namespace

TEST_F(Textdialoge, TheSizeDisplayShowsTheScrollBarsValue) {
    neu();
    // Both size dialogs share a scroll bar from -10 to +10 and a bold display label.
    for (std::string_view knopf : {"Command14", "Command29"}) {
        Feldtagdialog *dialog = druecken(knopf);
        ASSERT_TRUE(dialog);
        auto *anzeige = dialog->feld<QLabel>("Label2");
        auto *schieber = dialog->feld<QScrollBar>("HScroll1");
        ASSERT_TRUE(anzeige && schieber);
        EXPECT_EQ(schieber->minimum(), -10);
        EXPECT_EQ(schieber->maximum(), 10);
        EXPECT_EQ(anzeige->text(), QString("0"));
        EXPECT_TRUE(anzeige->font().bold());
        // Input to HScroll1 moves the bar by that many steps, so -3, +6 and -3 show -3, +3 and
        // then 0, with positive values written with a plus sign.
        eingeben(dialog, "HScroll1", "-3");
        EXPECT_EQ(anzeige->text(), QString("-3"));
        eingeben(dialog, "HScroll1", "6");
        EXPECT_EQ(anzeige->text(), QString("+3"));
        eingeben(dialog, "HScroll1", "-3");
        EXPECT_EQ(anzeige->text(), QString("0"));
        abbrechen(dialog);
    }
}

TEST_F(Textdialoge, TheFontSampleShowsTheChosenFaceAndColour) {
    neu();
    Feldtagdialog *dialog = druecken("Command29");
    auto *probe = dialog->feld<QLabel>("Label4");
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->text(), QString("gewählte Schrift"));
    EXPECT_TRUE(probe->font().bold());
    EXPECT_EQ(probe->font().pointSize(), 12);
    EXPECT_EQ(probenfarbe(probe, Probe::Hintergrund), QColor(Qt::white));
    EXPECT_EQ(probenfarbe(probe, Probe::Textfarbe), QColor(Qt::black));
    EXPECT_EQ(dialog->feld<QPushButton>("Command4")->text(), QString("Au&swählen"));
    EXPECT_EQ(dialog->feld<QPushButton>("Command3")->text(), QString("A&uswählen"));
    // The font answer is queued before Command4 opens its chooser and the colour answer before
    // Command3 opens its chooser; the sample then takes the chosen family while keeping its bold
    // weight.
    d.dialogs->fontAnswers.push_back(schrift("Liberation Mono"));
    eingeben(dialog, "Command4", "");
    d.dialogs->colorAnswers.push_back(QColor(Qt::red));
    eingeben(dialog, "Command3", "");
    EXPECT_EQ(probe->font().family(), QString("Liberation Mono"));
    EXPECT_TRUE(probe->font().bold());
    EXPECT_EQ(probenfarbe(probe, Probe::Textfarbe), QColor(Qt::red));
    // Pins the flags of the most recent colour-chooser call to the value this dialog passes.
    EXPECT_EQ(d.dialogs->colorCalls.back().flags, 4);
}

// A cancelled chooser leaves sample and mark as they were, also after an earlier choice.
TEST_F(Textdialoge, ACancelledChooserChangesNothing) {
    Form2 *doc = neu();
    // Text1 is emptied so that after ok the dialog's tag is the whole text to compare.
    doc->Text1->setText(QString());
    Feldtagdialog *dialog = druecken("Command29");
    auto *probe = dialog->feld<QLabel>("Label4");
    const QString vorher = probe->font().family();
    // Both choosers answer cancelled: the family stays, and the tag keeps the default black colour
    // with no face.
    d.dialogs->fontAnswers.push_back(std::nullopt);
    eingeben(dialog, "Command4", "");
    d.dialogs->colorAnswers.push_back(std::nullopt);
    eingeben(dialog, "Command3", "");
    EXPECT_EQ(probe->font().family(), vorher);
    ok(dialog);
    EXPECT_EQ(doc->Text1->text(), QString("<font color=\"#000000\"></font>"));

    doc->Text1->setText(QString());
    dialog = druecken("Command29");
    // A face chosen first survives a later cancelled font chooser in the same opening.
    d.dialogs->fontAnswers.push_back(schrift("Liberation Serif"));
    eingeben(dialog, "Command4", "");
    d.dialogs->fontAnswers.push_back(std::nullopt);
    eingeben(dialog, "Command4", "");
    ok(dialog);
    EXPECT_EQ(doc->Text1->text(),
              QString("<font color=\"#000000\" face=\"Liberation Serif\"></font>"));

    doc->Text1->setText(QString());
    dialog = druecken("Command83");
    // A cancelled colour chooser on the marquee dialog leaves bgcolor out entirely; none of these
    // paths may raise a message box.
    d.dialogs->colorAnswers.push_back(std::nullopt);
    eingeben(dialog, "Command3", "");
    ok(dialog);
    EXPECT_EQ(doc->Text1->text(), QString("<marquee></marquee>"));
    EXPECT_TRUE(d.dialogs->messages.empty());
}

namespace {

// One chooser per case: knopf opens the dialog, chooser is the button pressed inside it, mitWahl
// is the text expected after a choice, and spaeter is the text from the next opening with nothing
// chosen.
struct Marke {
    const char *name;
    std::string_view knopf;
    const char *chooser;
    QString mitWahl;
    QString spaeter;
};

// Lets gtest print a case by its name in failure output instead of as raw bytes.
void PrintTo(const Marke &m, std::ostream *os) {
    *os << m.name;
}

class Marken : public Textdialoge, public ::testing::WithParamInterface<Marke> {};

} // namespace

// A choice belongs to its opening: the next opening writes no face or background.
TEST_P(Marken, AChoiceCountsInItsOwnOpeningOnly) {
    Form2 *doc = neu();
    doc->Text1->setText(QString());
    // Both answers are queued before the dialog opens; each case presses only one chooser.
    d.dialogs->fontAnswers.push_back(schrift("Liberation Serif"));
    d.dialogs->colorAnswers.push_back(QColor(Qt::blue));
    Feldtagdialog *dialog = druecken(GetParam().knopf);
    eingeben(dialog, GetParam().chooser, "");
    ok(dialog);
    EXPECT_EQ(doc->Text1->text(), GetParam().mitWahl);
    // The second opening presses no chooser, so its output must show the defaults again: the
    // earlier face or background is not carried over.
    doc->Text1->setText(QString());
    dialog = druecken(GetParam().knopf);
    ok(dialog);
    EXPECT_EQ(doc->Text1->text(), GetParam().spaeter);
}

INSTANTIATE_TEST_SUITE_P(
    Text, Marken,
    ::testing::Values(Marke{"FontFace", "Command29", "Command4",
                            "<font color=\"#000000\" face=\"Liberation Serif\"></font>",
                            "<font color=\"#000000\"></font>"},
                      Marke{"MarqueeBackground", "Command83", "Command3",
                            "<marquee bgcolor=#0000FF></marquee>", "<marquee></marquee>"}),
    [](const auto &info) { return std::string(info.param.name); });

namespace {

// The size bar worked from the keyboard: Tab to it from the focus it opens with, then keys.
struct Tastenfall {
    // knopf opens the dialog, tasten are pressed on the scroll bar, anzeige is the expected label
    // text matching the bar's value, and erwartet is the inserted tag.
    const char *name;
    std::string_view knopf;
    std::vector<Qt::Key> tasten;
    QString anzeige;
    QString erwartet;
    int mausschritte = 0; // arrow clicks before the keys
};

void PrintTo(const Tastenfall &f, std::ostream *os) {
    *os << f.name;
}

class Groessentasten : public Textdialoge, public ::testing::WithParamInterface<Tastenfall> {};

} // namespace

// Right and Up make the size larger, as the right arrow of the bar does.
TEST_P(Groessentasten, KeysMoveTheSizeTheWayTheArrowsDo) {
    Form2 *doc = neu();
    doc->Text1->setText(QString());
    Feldtagdialog *dialog = druecken(GetParam().knopf);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(fokusIn(dialog));
    auto *schieber = dialog->feld<QScrollBar>("HScroll1");
    ASSERT_TRUE(schieber);
    // Mouse steps come first and are relative to 0: BasefontMouseThenKeys reaches +2 and one Left
    // leaves +1, while FontMouseBackThenDown reaches -1 and Down leaves -2. A zero moves nothing.
    eingeben(dialog, "HScroll1", QString::number(GetParam().mausschritte));
    // Reached by Tab like any other control of the dialog.
    for (int i = 0; i < 20 && QApplication::focusWidget() != schieber; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The Tab loop above gives up after 20 presses, so a bar left out of the tab chain fails here
    // instead of looping forever.
    ASSERT_EQ(QApplication::focusWidget(), schieber);
    for (Qt::Key taste : GetParam().tasten)
        QTest::keyClick(schieber, taste);
    EXPECT_EQ(dialog->feld<QLabel>("Label2")->text(), GetParam().anzeige);
    // After key input the label and the bar's own value must agree, as they do after mouse steps.
    EXPECT_EQ(schieber->value(), GetParam().anzeige.toInt());
    ok(dialog);
    EXPECT_EQ(doc->Text1->text(), GetParam().erwartet);
}

// Right and Up raise the size, Left and Down lower it, and a single PageUp from 0 reaches the
// upper limit of +10.
INSTANTIATE_TEST_SUITE_P(Text, Groessentasten,
                         ::testing::Values(Tastenfall{"BasefontRightTwice",
                                                      "Command14",
                                                      {Qt::Key_Right, Qt::Key_Right},
                                                      "+2",
                                                      "<basefont size=\"+2\">"},
                                           Tastenfall{"BasefontLeftThrice",
                                                      "Command14",
                                                      {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left},
                                                      "-3",
                                                      "<basefont size=\"-3\">"},
                                           Tastenfall{"BasefontUpTwiceDownOnce",
                                                      "Command14",
                                                      {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down},
                                                      "+1",
                                                      "<basefont size=\"+1\">"},
                                           Tastenfall{"BasefontPageUpToTheTop",
                                                      "Command14",
                                                      {Qt::Key_PageUp},
                                                      "+10",
                                                      "<basefont size=\"+10\">"},
                                           Tastenfall{"BasefontMouseThenKeys",
                                                      "Command14",
                                                      {Qt::Key_Left},
                                                      "+1",
                                                      "<basefont size=\"+1\">",
                                                      2},
                                           Tastenfall{
                                               "FontRightThrice",
                                               "Command29",
                                               {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right},
                                               "+3",
                                               "<font size=\"+3\" color=\"#000000\"></font>"},
                                           Tastenfall{"FontMouseBackThenDown",
                                                      "Command29",
                                                      {Qt::Key_Down},
                                                      "-2",
                                                      "<font size=\"-2\" color=\"#000000\"></font>",
                                                      -1}),
                         [](const auto &info) { return std::string(info.param.name); });
