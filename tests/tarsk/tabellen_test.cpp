/*
 * Tests the table group of the "command6" palette page: each case opens a dialog through one of
 * four buttons, feeds values into named controls and compares the text that OK inserts. The
 * parameterised cases are built by fall and all run through the base's pruefen. The fixture tests
 * open the Table dialog with tabelle and check several things: which controls the frame check box
 * switches, how the colour buttons paint their samples, that Abbrechen drops chosen colours, and
 * that the drop-down lists start empty and read-only. Each fixture test calls neu before it opens
 * a dialog.
 */
#include "palettendialog.h"

#include "rahmen/farbtext.h"
#include "rahmen/farbwahl.h"

#include <QComboBox>
#include <QLabel>

using namespace tarsk;

namespace {

// Joins the dialog fixture with a PalettenFall parameter, so each value listed below becomes one
// run of the single test body.
class TabellenFaelle : public PalettenDialogTest,
                       public ::testing::WithParamInterface<PalettenFall> {};

// The tables' palette: Table, Caption, Th, Td.
PalettenFall fall(const char *name, const char *knopf,
                  std::vector<std::pair<const char *, QString>> eingaben, const char *erwartet) {
    // Every case sits on the "command6" page, so only the button, the inputs and the expected text
    // vary. The expected text is decoded as UTF-8.
    return {name, "command6", knopf, std::move(eingaben), QString::fromUtf8(erwartet)};
}

// Object names of the four buttons, in the order the comment above fall gives: Table, Caption, Th,
// Td.
constexpr const char *table = "Command65";
constexpr const char *caption = "Command66";
constexpr const char *th = "Command67";
constexpr const char *td = "Command68";

} // namespace

TEST_P(TabellenFaelle, OkInsertsTheTablePart) {
    pruefen(GetParam());
}

// Inputs are applied in the listed order, but the expected strings show that the dialog fixes the
// order of the attributes. For example, Text1=80 then Text2=50 still gives "height=50% width=80%".
// Option2 drops the percent signs. Each "Check1" toggles the frame, so giving it twice restores
// it. Clearing the frame drops border, cellspacing and bordercolor but keeps cellpadding and
// bgcolor. fallname turns each case into its test name.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, TabellenFaelle,
    ::testing::Values(
        fall("TableAtOnce", table, {}, "<table border></table>"),
        fall("TableWithoutFrame", table, {{"Check1", ""}}, "<table></table>"),
        fall("TableThickness", table, {{"Text3", "2"}}, "<table border=2></table>"),
        fall("TableSizeInPercentHeightFirst", table, {{"Text1", "80"}, {"Text2", "50"}},
             "<table border height=50% width=80%></table>"),
        fall("TableSizeInPixels", table, {{"Text1", "80"}, {"Text2", "50"}, {"Option2", ""}},
             "<table border height=50 width=80></table>"),
        fall("TableEverything", table,
             {{"Text3", "2"},
              {"Text4", "3"},
              {"Text5", "4"},
              {"Command3", "#FF0000"},
              {"Command4", "#00FF00"},
              {"Command5", "#C0C0C0"},
              {"Command6", "#0000FF"}},
             "<table border=2 cellspacing=3 cellpadding=4 bordercolor=\"#FF0000\" "
             "bgcolor=\"#00FF00\" bordercolorlight=\"#C0C0C0\" bordercolordark=\"#0000FF\">"
             "</table>"),
        fall("FrameClearedAfterwardsDropsItsParts", table,
             {{"Text3", "2"},
              {"Text4", "3"},
              {"Text5", "4"},
              {"Command3", "#FF0000"},
              {"Command4", "#00FF00"},
              {"Check1", ""}},
             "<table cellpadding=4 bgcolor=\"#00FF00\"></table>"),
        fall("FrameTickedAgainKeepsTheFrameColour", table,
             {{"Command3", "#FF0000"}, {"Check1", ""}, {"Check1", ""}},
             "<table border bordercolor=\"#FF0000\"></table>"),
        fall("OnlyTheDarkerColour", table, {{"Command6", "#0000FF"}},
             "<table border bordercolordark=\"#0000FF\"></table>"),
        fall("CaptionAtOnce", caption, {}, "<caption></caption>"),
        fall("CaptionBelowCentred", caption, {{"Combo1", "Unterschrift"}, {"Combo2", "mitte"}},
             "<caption valign=bottom align=center></caption>"),
        fall("CaptionAboveLeftWithText", caption,
             {{"Text1", "Preise & <b>"}, {"Combo2", "links"}, {"Combo1", "Überschrift"}},
             "<caption valign=top align=left>Preise & <b></caption>"),
        fall("CaptionRight", caption, {{"Combo2", "rechts"}}, "<caption align=right></caption>"),
        fall("DataCellAtOnce", td, {}, "<td></td>"), fall("HeaderCellAtOnce", th, {}, "<th></th>"),
        fall("DataCellAlignValignRowspanInThatOrder", td,
             {{"Text4", "2"}, {"Combo2", "unten"}, {"Combo1", "rechts"}},
             "<td align=right valign=bottom rowspan=2></td>"),
        fall("HeaderCellEverything", th,
             {{"Text1", "10"},
              {"Text2", "20"},
              {"Combo1", "zentriert"},
              {"Combo2", "mitte"},
              {"Text4", "2"},
              {"Text5", "3"},
              {"Text3", "Name"}},
             "<th width=10 height=20 align=center valign=middle rowspan=2 colspan=3>Name</th>"),
        fall("DataCellLeftTop", td, {{"Combo1", "links"}, {"Combo2", "oben"}, {"Text3", " "}},
             "<td align=left valign=top> </td>")),
    fallname);

namespace {

// Fixture for tests that need the live Table dialog rather than a case list.
class TabellenTest : public PalettenDialogTest {
protected:
    // Can return null, so every caller asserts on the result first.
    Feldtagdialog *tabelle() { return oeffnen<Feldtagdialog>("command6", table); }

    // Labels and unit labels that belong to a field.
    static std::vector<QLabel *> beschriftungen(Feldtagdialog *dialog, const QString &text) {
        // Matches the full label text exactly. Several labels can share a text, such as the
        // "Pixel" unit labels, hence the vector.
        std::vector<QLabel *> out;
        for (QLabel *l : dialog->findChildren<QLabel *>())
            if (l->text() == text)
                out.push_back(l);
        return out;
    }
};

} // namespace

// Check1 switches thickness, cell spacing and the frame colour button together with their labels.
// Every control in bleiben stays enabled either way.
TEST_F(TabellenTest, RahmenEnablesThicknessSpacingTheirLabelsAndTheFrameColourOnly) {
    neu();
    Feldtagdialog *t = tabelle();
    ASSERT_TRUE(t);
    const char *folgen[] = {"Text3", "Text4", "Command3"};
    const char *bleiben[] = {"Text1", "Text2", "Text5", "Command4", "Command5", "Command6"};
    auto pruefen = [&](bool an) {
        for (const char *name : folgen)
            EXPECT_EQ(t->steuerelement(name)->isEnabled(), an) << name;
        for (const char *name : bleiben)
            EXPECT_TRUE(t->steuerelement(name)->isEnabled()) << name;
        // Each of these labels must be unique, or indexing [0] below could test the wrong label.
        for (const char *label : {"Tabellenrahmendicke", "Zellenrahmendicke"}) {
            ASSERT_EQ(beschriftungen(t, label).size(), 1u) << label;
            EXPECT_EQ(beschriftungen(t, label)[0]->isEnabled(), an) << label;
        }
        // Cell padding belongs to Text5, which is in bleiben, so its label never follows the check
        // box.
        EXPECT_TRUE(beschriftungen(t, "Abstand  Zelleninhalt/Zellenrand")[0]->isEnabled());
        const std::vector<QLabel *> pixel = beschriftungen(t, "Pixel");
        // Three unit labels share "Pixel". With the frame off, only the one next to the padding
        // field stays enabled, hence 3 or 1.
        ASSERT_EQ(pixel.size(), 3u);
        EXPECT_EQ(
            std::count_if(pixel.begin(), pixel.end(), [](QLabel *l) { return l->isEnabled(); }),
            an ? 3 : 1);
    };
    // The frame starts ticked; the first click clears it and the second restores it.
    pruefen(true);
    eingeben(t, "Check1", "");
    pruefen(false);
    eingeben(t, "Check1", "");
    pruefen(true);
}

// Each colour button paints only its own sample label's text, and every sample is bold on a white
// background.
TEST_F(TabellenTest, ColourButtonsColourTheirOwnSampleOnWhite) {
    neu();
    Feldtagdialog *t = tabelle();
    ASSERT_TRUE(t);
    // Pairs each colour button with the sample label it must colour.
    const std::pair<const char *, const char *> paare[] = {{"Command3", "Label9"},
                                                           {"Command4", "Label10"},
                                                           {"Command5", "Label11"},
                                                           {"Command6", "Label12"}};
    const QString farben[] = {"#FF0000", "#00FF00", "#C0C0C0", "#0000FF"};
    for (std::size_t i = 0; i < 4; ++i) {
        auto *probe = t->feld<QLabel>(paare[i].second);
        ASSERT_TRUE(probe);
        EXPECT_TRUE(probe->font().bold());
        // The white is read from the sample's parent, before any colour has been chosen.
        EXPECT_EQ(farbtext(probe->parentWidget()->palette().color(QPalette::Window)),
                  QString("#FFFFFF"));
        eingeben(t, paare[i].first, farben[i]);
        EXPECT_EQ(farbtext(probenfarbe(probe, Probe::Textfarbe)), farben[i]);
    }
    // One chooser call per button, and every call carries the same flags value.
    ASSERT_EQ(d.dialogs->colorCalls.size(), 4u);
    for (const auto &anfrage : d.dialogs->colorCalls)
        EXPECT_EQ(anfrage.flags, 4);
}

// Colours chosen before Abbrechen must not return when the dialog is opened again: OK afterwards
// gives only the bare default table.
TEST_F(TabellenTest, ColoursChosenBeforeAbbrechenAreNotWrittenAfterReopening) {
    Form2 *doc = neu();
    // An empty document makes the whole text equal to the inserted snippet.
    doc->Text1->setText(QString());
    Feldtagdialog *t = tabelle();
    ASSERT_TRUE(t);
    for (const char *knopf : {"Command3", "Command4", "Command5", "Command6"})
        eingeben(t, knopf, "#00FF00");
    t->abbrechenKnopf()->click();
    // Lets the events queued by the cancel run before the dialog is opened a second time.
    QApplication::processEvents();
    t = tabelle();
    ASSERT_TRUE(t);
    t->okKnopf()->click();
    EXPECT_EQ(doc->Text1->text(), QString("<table border></table>"));
}

// For Caption, Td and Th, both combo boxes start with no item and can't be typed into; wertVon
// then gives an empty string.
TEST_F(TabellenTest, DropDownListsStartEmptyAndTakeNoTypedText) {
    neu();
    for (const char *knopf : {caption, td, th}) {
        auto *dialog = oeffnen<Feldtagdialog>("command6", knopf);
        ASSERT_TRUE(dialog) << knopf;
        for (const char *name : {"Combo1", "Combo2"}) {
            auto *combo = dialog->feld<QComboBox>(name);
            ASSERT_TRUE(combo) << knopf << name;
            EXPECT_EQ(combo->currentIndex(), -1) << knopf << name;
            EXPECT_FALSE(combo->isEditable()) << knopf << name;
            // A non-editable QComboBox uses typed keys to search its items; the index must still
            // be -1 afterwards.
            QTest::keyClicks(combo, "qqq");
            EXPECT_EQ(combo->currentIndex(), -1) << knopf << name;
            EXPECT_EQ(dialog->wertVon(name), QString()) << knopf << name;
        }
        // Closes each dialog before the next button opens another.
        dialog->abbrechenKnopf()->click();
    }
}
