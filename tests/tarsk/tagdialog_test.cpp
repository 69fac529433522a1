/*
 * Tests the shared tag dialog frame through a test dialog registered as "title", along with the
 * colour text helpers and the Snippet builder. TagdialogFrame's SetUp registers the test windows,
 * creates an emptied document and opens the dialog, and ok clicks its Command2. The frame tests
 * cover writing attributes, button labels and defaults, Enter on a focused button, the multi-line
 * box, colour choosing with answers queued in d.dialogs, and OK once no document is left.
 * ColourText checks that a colour value holding red in its low byte prints as #RRGGBB and survives
 * a round trip through QColor.
 */
#include "fixture.h"
#include "testfenster.h"

#include "rahmen/farbtext.h"
#include "rahmen/snippet.h"

#include <QPointer>
#include <QTest>

using namespace tarsk;

namespace {

// The shared frame, seen through a test dialog registered as "title".
class TagdialogFrame : public TarskTest {
protected:
    void SetUp() override {
        TarskTest::SetUp();
        // The test windows must be registered before "title" can be opened.
        testfensterEintragen();
        doc = neu();
        // Emptied so that the inserted snippet is the document's whole text.
        doc->Text1->setText(QString());
        // The cast gives null if "title" opens any other type; the assert stops the test there.
        dialog = dynamic_cast<TestTagdialog *>(werkzeugfensterOeffnen("title"));
        ASSERT_NE(dialog, nullptr);
    }

    void ok() { dialog->findChild<QPushButton *>("Command2")->click(); }

    Form2 *doc = nullptr;
    // A QPointer, because several tests close or delete the dialog.
    QPointer<TestTagdialog> dialog;
};

struct AttributeCase {
    const char *name;
    QString typed;
    QString snippet;
};

void PrintTo(const AttributeCase &c, std::ostream *os) {
    *os << c.name;
}

class TagdialogAttributes : public TagdialogFrame,
                            public ::testing::WithParamInterface<AttributeCase> {};

} // namespace

// The cases show that blanks count as content and that nothing is escaped. Quotes and <&> pass
// unchanged into both the quoted a and the unquoted b.
TEST_P(TagdialogAttributes, AnAttributeIsWrittenExactlyWhenItsFieldIsNotEmpty) {
    QTest::keyClicks(dialog->Text1, GetParam().typed);
    ok();
    EXPECT_EQ(doc->Text1->text(), GetParam().snippet);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, TagdialogAttributes,
    ::testing::Values(AttributeCase{"Empty", "", "<t></t>"},
                      AttributeCase{"Text", "x", "<t a=\"x\" b=x></t>"},
                      AttributeCase{"OnlyBlanks", "  ", "<t a=\"  \" b=  ></t>"},
                      AttributeCase{"AsTyped", " A\"<&> ", "<t a=\" A\"<&> \" b= A\"<&> ></t>"}),
    [](const auto &info) { return std::string(info.param.name); });

// Only OK is default. Abbrechen and the colour button are not even auto-default, so Enter on them
// acts as shown by EnterOnAButton.
TEST_F(TagdialogFrame, ButtonNamesComeFromTheDialogAndOnlyOkIsDefault) {
    auto *ok = dialog->findChild<QPushButton *>("Command2");
    auto *abbrechen = dialog->findChild<QPushButton *>("Command1");
    ASSERT_TRUE(ok && abbrechen);
    EXPECT_EQ(ok->text(), QString("&OK"));
    EXPECT_EQ(abbrechen->text(), QString("&Abbrechen"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(abbrechen->autoDefault());
    EXPECT_FALSE(dialog->Command3->autoDefault());
    EXPECT_EQ(dialog->windowTitle(), QString("Titel"));
    EXPECT_TRUE(hm().offenFlag("title"));
}

namespace {

// Key to press on the focused button, and the outcome expected from it.
struct FocusedButtonCase {
    const char *name;
    const char *button;
    Qt::Key key;
    bool inserted;    // OK ran
    int chooserCalls; // the colour button ran
};

void PrintTo(const FocusedButtonCase &c, std::ostream *os) {
    *os << c.name;
}

class EnterOnAButton : public TagdialogFrame,
                       public ::testing::WithParamInterface<FocusedButtonCase> {};

} // namespace

TEST_P(EnterOnAButton, PressesTheFocusedButtonNotTheDefault) {
    const FocusedButtonCase &c = GetParam();
    QTest::keyClicks(dialog->Text1, "x");
    // Queues a cancelled answer, so the colour button case returns without a colour.
    d.dialogs->colorAnswers.push_back(std::nullopt);
    auto *button = dialog->findChild<QPushButton *>(c.button);
    ASSERT_TRUE(button);
    // The window must be active for setFocus to take effect, which the assert after it checks.
    dialog->activateWindow();
    button->setFocus();
    ASSERT_EQ(dialog->focusWidget(), button);
    QTest::keyClick(button, c.key);
    EXPECT_EQ(doc->Text1->text(), c.inserted ? QString("<t a=\"x\" b=x></t>") : QString());
    EXPECT_EQ(int(d.dialogs->colorCalls.size()), c.chooserCalls);
    const bool open = dialog && dialog->isVisible();
    // Only the colour button leaves the dialog open; OK and Abbrechen close it, and the "title"
    // flag must match.
    EXPECT_EQ(open, c.chooserCalls == 1);
    EXPECT_EQ(hm().offenFlag("title"), open);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, EnterOnAButton,
    ::testing::Values(FocusedButtonCase{"AbbrechenReturn", "Command1", Qt::Key_Return, false, 0},
                      FocusedButtonCase{"AbbrechenEnter", "Command1", Qt::Key_Enter, false, 0},
                      FocusedButtonCase{"ColourButton", "Command3", Qt::Key_Return, false, 1},
                      FocusedButtonCase{"Ok", "Command2", Qt::Key_Return, true, 0}),
    [](const auto &info) { return std::string(info.param.name); });

// Return in Text2 adds a line break instead of pressing OK, and the break is inserted as CRLF.
TEST_F(TagdialogFrame, MultiLineBoxKeepsEnterAndGivesCrLf) {
    QTest::keyClicks(dialog->Text2, "eins");
    QTest::keyClick(dialog->Text2, Qt::Key_Return);
    QTest::keyClicks(dialog->Text2, "zwei");
    ASSERT_TRUE(dialog && dialog->isVisible()); // Enter in a multi-line box is a line break
    ok();
    EXPECT_EQ(doc->Text1->text(), QString("<t>eins\r\nzwei</t>"));
}

// The chooser is called once with flags 4 and no initial colour. The chosen red sets marke,
// colours the sample's text and adds c=#FF0000.
TEST_F(TagdialogFrame, ChosenColourGoesToTheSampleAndSetsTheMark) {
    d.dialogs->colorAnswers.push_back(QColor(255, 0, 0));
    dialog->Command3->click();
    ASSERT_EQ(d.dialogs->colorCalls.size(), 1u);
    EXPECT_EQ(d.dialogs->colorCalls[0].flags, 4);
    EXPECT_FALSE(d.dialogs->colorCalls[0].initial.has_value());
    EXPECT_TRUE(dialog->marke);
    EXPECT_EQ(probenfarbe(dialog->Label2, Probe::Textfarbe), QColor(255, 0, 0));
    ok();
    EXPECT_EQ(doc->Text1->text(), QString("<t c=#FF0000></t>"));
}

// A cancelled chooser changes neither the sample nor marke, and no c attribute is written.
TEST_F(TagdialogFrame, CancelledChooserLeavesSampleAndMark) {
    const QColor before = probenfarbe(dialog->Label2, Probe::Textfarbe);
    d.dialogs->colorAnswers.push_back(std::nullopt);
    dialog->Command3->click();
    EXPECT_EQ(d.dialogs->colorCalls.size(), 1u);
    EXPECT_FALSE(dialog->marke);
    EXPECT_EQ(probenfarbe(dialog->Label2, Probe::Textfarbe), before);
    ok();
    EXPECT_EQ(doc->Text1->text(), QString("<t></t>"));
}

// With Probe::Hintergrund the background is painted, and autoFillBackground is turned on so the
// colour shows.
TEST_F(TagdialogFrame, BackgroundSampleTakesTheColour) {
    QWidget box(dialog);
    d.dialogs->colorAnswers.push_back(QColor(0, 0, 255));
    bool mark = false;
    EXPECT_TRUE(farbeWaehlen(dialog, &box, Probe::Hintergrund, &mark));
    EXPECT_TRUE(mark);
    EXPECT_EQ(farbtext(probenfarbe(&box, Probe::Hintergrund)), QString("#0000FF"));
    EXPECT_TRUE(box.autoFillBackground());
}

// Closing the last document also closes the dialog. Reopening it without a document and pressing
// OK shows the runtime error box, still closes the dialog and leaves the main window enabled.
TEST_F(TagdialogFrame, OkWithoutADocumentReportsAndStillCloses) {
    doc->schliessenOhneFrage(); // the last document takes the dialog with it
    // Lets the pending deletion of the dialog run, so the QPointer becomes null.
    QApplication::processEvents();
    EXPECT_TRUE(dialog.isNull());
    dialog = dynamic_cast<TestTagdialog *>(werkzeugfensterOeffnen("title"));
    ASSERT_TRUE(dialog);
    ok();
    EXPECT_FALSE(dialog && dialog->isVisible());
    EXPECT_FALSE(hm().offenFlag("title"));
    ASSERT_FALSE(d.dialogs->messages.empty());
    EXPECT_EQ(d.dialogs->messages[0].title, QString("Fehler in Programmausführung"));
    EXPECT_TRUE(main->isEnabled());
}

namespace {

struct ColourTextCase {
    const char *name;
    std::uint32_t value;
    QString text;
};

void PrintTo(const ColourTextCase &c, std::ostream *os) {
    *os << c.name;
}

class ColourText : public ::testing::TestWithParam<ColourTextCase> {};

} // namespace

// Checks three things: the value printed directly, the value printed through QColor, and the value
// taken back from QColor.
TEST_P(ColourText, WindowsColourValueGivesRedGreenBlue) {
    EXPECT_EQ(farbtext(GetParam().value), GetParam().text);
    EXPECT_EQ(farbtext(farbeAusWert(GetParam().value)), GetParam().text);
    EXPECT_EQ(farbwert(farbeAusWert(GetParam().value)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Values, ColourText,
                         ::testing::Values(ColourTextCase{"Black", 0, "#000000"},
                                           ColourTextCase{"Blue", 0xFF0000, "#0000FF"},
                                           ColourTextCase{"Red", 0x0000FF, "#FF0000"},
                                           ColourTextCase{"White", 0xFFFFFF, "#FFFFFF"},
                                           ColourTextCase{"LeadingZeros", 0x0A0B0C, "#0C0B0A"},
                                           ColourTextCase{"UpperCase", 0xABCDEF, "#EFCDAB"}),
                         [](const auto &info) { return std::string(info.param.name); });

// farbwert puts red in the low byte: QColor(1,2,3) gives 0x030201.
TEST(ColourTextOfQColor, ComponentsInRedGreenBlueOrder) {
    EXPECT_EQ(farbtext(QColor(0, 0, 255)), QString("#0000FF"));
    EXPECT_EQ(farbtext(QColor(255, 0, 0)), QString("#FF0000"));
    EXPECT_EQ(farbwert(QColor(1, 2, 3)), 0x030201u);
}

// optional adds its text only when true, and alwaysAttribute writes even an empty value. attribute
// with an empty value is dropped entirely, and Unquoted leaves "w=" bare.
TEST(SnippetBuilder, OptionsAndAlwaysWrittenAttributes) {
    const QString s = Snippet("<x")
                          .optional(true, " compact")
                          .optional(false, " nie")
                          .alwaysAttribute("v", "", Quoting::Quoted)
                          .alwaysAttribute("w", "", Quoting::Unquoted)
                          .attribute("u", "", Quoting::Quoted)
                          .literal(">")
                          .text();
    EXPECT_EQ(s, QString("<x compact v=\"\" w=>"));
}
