/*
 * Tests the generic field dialog built from one declarative row: the controls it makes from the
 * field list, the rules that enable fields, the snippet that OK inserts into the active document
 * and the values it remembers in the main module. SetUp sets two remembered values, registers the
 * row under "title", opens a document with an empty text and then opens the dialog. Helpers fill
 * fields as a user would, with the scripted dialogs answering the colour chooser. A parameterised
 * suite feeds lists of inputs through OK and compares the inserted text, and separate tests cover
 * labels, rules, colour and URL buttons, remembering, and a row with two modes.
 */
#include "feldeingabe.h"
#include "fixture.h"

#include "rahmen/farbtext.h"
#include "rahmen/feldtagdialog.h"
#include "url/urleingabe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <utility>
#include <vector>

using namespace tarsk;

namespace {

// A row using every kind of field, piece, condition and rule, registered as "title".
constexpr Feld felder[] = {
    {.art = Feldart::Text, .name = "Text1", .label = "Name", .labelname = "Label1"},
    {.art = Feldart::UrlKnopf, .name = "Command3", .label = "URL", .ziel = "Text1", .url = "meta1"},
    {.art = Feldart::Text, .name = "Text2", .label = "Breite", .einheit = "Pixel"},
    {.art = Feldart::Option, .name = "Option3", .label = "Pr&ozent", .start = true},
    {.art = Feldart::Option, .name = "Option4", .label = "&Pixel"},
    {.art = Feldart::Combo, .name = "Combo1", .label = "Richtung", .eintraege = "left|right"},
    {.art = Feldart::Liste,
     .name = "Combo2",
     .label = "Ausrichtung",
     .eintraege = "links|mitte|rechts"},
    {.art = Feldart::Check, .name = "Check1", .label = "&kompakt"},
    {.art = Feldart::Option,
     .name = "Option1",
     .label = "&Standard",
     .gruppe = "Typ",
     .start = true},
    {.art = Feldart::Option, .name = "Option2", .label = "&Gross", .gruppe = "Typ"},
    {.art = Feldart::Check, .name = "Check2", .label = "&Rahmen", .start = true},
    {.art = Feldart::Text, .name = "Text3", .label = "Dicke", .einheit = "Pixel"},
    {.art = Feldart::Farbknopf,
     .name = "Command4",
     .label = "&Farbe",
     .gruppe = "Farben",
     .ziel = "Label9|Label10"},
    {.art = Feldart::Probe, .name = "Label9", .label = "Rahmen", .gruppe = "Farben"},
    {.art = Feldart::Probe,
     .name = "Label10",
     .label = "Zelle",
     .gruppe = "Farben",
     .farbe = 0xFF0000},
    {.art = Feldart::Mehrzeilig, .name = "Text4", .label = "Inhalt"},
    {.art = Feldart::Text,
     .name = "Text5",
     .label = "Grafik",
     .startwert = "bodyhintergrundgrafik",
     .merken = "bodyhintergrundgrafik"},
    {.art = Feldart::Text, .name = "Text6", .label = "Sperre"},
};
// With no field named, the piece writes the text mapped to whichever listed option is ticked:
// Option2 gives " type=A", while Option1, ticked at start, maps to nothing.
constexpr Zuordnung typen[] = {{"Option2", " type=A"}};
// Only "links" and "rechts" carry a text, so picking "mitte" adds nothing to the tag.
constexpr Zuordnung ausrichtungen[] = {{"links", " align=left"}, {"rechts", " align=right"}};
// Pieces are written in order. Traced with nothing entered: Check1 unticked, Option1 unmapped,
// Text1 and Text2 empty so no name, width or percent, no Combo2 entry, empty Combo1, Check2 ticked
// with Text3 empty gives " border", Text3 enabled but empty adds nothing, Command4 unmarked, ""
// not in the list, then " h=" plus headerebene "3", giving "<t border h=3></t>". A value of only
// blanks still counts, and quoted values are written as typed, quotes and angle brackets included.
constexpr Stueck snippet[] = {
    literal("<t"),
    wenn(angehakt("Check1"), literal(" compact")),
    wahl("", typen),
    attribut("name", "Text1", Quoting::Quoted),
    attribut("width", "Text2"),
    wenn(nichtLeer("Text2"), wenn(angehakt("Option3"), literal("%"))),
    wahl("Combo2", ausrichtungen),
    attribut("dir", "Combo1"),
    wenn(angehakt("Check2"), wenn(leer("Text3"), literal(" border"))),
    wenn(aktiv("Text3"), attribut("border", "Text3")),
    wenn(markiert("Command4"), wenn(aktiv("Command4"), immer("color", "Label9", Quoting::Quoted))),
    wenn(textIn("Combo1", "left|right"), literal(" known")),
    literal(" h="),
    gemerkt("headerebene"),
    literal(">"),
    wert("Text4"),
    literal("</t>"),
};
// The first rule enables Text3 and Command4 with their labels only while Check2 is ticked. The
// second disables Check1 while Combo1's text is "left", and Sonst::Unveraendert leaves Check1 as
// it is for any other text instead of enabling it again.
constexpr Regel regeln[] = {
    {.ausloeser = "Check2", .bedingung = angehakt("Check2"), .ziele = "Text3|Command4"},
    {.ausloeser = "Combo1",
     .bedingung = textIn("Combo1", "left"),
     .ziele = "Check1",
     .aktiv = false,
     .sonst = Sonst::Unveraendert},
};
// OK inserts only while Text6 is empty, so typing into Text6 makes OK insert nothing at all; the
// row also names its own OK and Abbrechen buttons.
constexpr Dialogzeile testzeile{.form = "title",
                                .caption = "Titel",
                                .felder = felder,
                                .snippet = snippet,
                                .einfuegen = leer("Text6"),
                                .regeln = regeln,
                                .ok = "Command2",
                                .abbrechen = "Command1"};

class FeldtagdialogTest : public TarskTest {
protected:
    void SetUp() override {
        TarskTest::SetUp();
        // Both values are set before the dialog opens: bodyhintergrundgrafik becomes Text5's start
        // value, and headerebene is the "3" in every expected "h=3".
        hm().headerebene = QStringLiteral("3");
        hm().bodyhintergrundgrafik = QStringLiteral("alt.gif");
        dialogEintragen("title", testzeile);
        doc = neu();
        doc->Text1->setText(QString());
        dialog = qobject_cast<Feldtagdialog *>(werkzeugfensterOeffnen("title"));
        ASSERT_TRUE(dialog);
    }

    template <class T> T *feld(const char *name) { return dialog->feld<T>(name); }

    void eingeben(const char *name, const QString &wert) {
        ::eingeben(dialog, name, wert, d.dialogs);
    }

    void ok() { feld<QPushButton>("Command2")->click(); }

    Form2 *doc = nullptr;
    QPointer<Feldtagdialog> dialog;
};

// One case: a name for the test, inputs applied in order (an empty value just clicks a check or
// option), and the document text expected after OK.
struct Fall {
    const char *name;
    std::vector<std::pair<const char *, QString>> eingaben;
    QString erwartet;
};

// gtest prints a failing parameter through this, so a case shows by its name rather than as raw
// bytes.
void PrintTo(const Fall &f, std::ostream *os) {
    *os << f.name;
}

class FeldtagdialogSnippets : public FeldtagdialogTest,
                              public ::testing::WithParamInterface<Fall> {};

} // namespace

// After OK the dialog is gone or hidden, its open flag cleared and no message shown, also when the
// insert condition fails and nothing is inserted.
TEST_P(FeldtagdialogSnippets, OkInsertsThePiecesOfTheRow) {
    for (const auto &[name, wert] : GetParam().eingaben)
        eingeben(name, wert);
    ok();
    EXPECT_EQ(doc->Text1->text(), GetParam().erwartet);
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    EXPECT_FALSE(hm().offenFlag("title"));
    EXPECT_TRUE(d.dialogs->messages.empty());
}

// In "ThicknessReplacesTheBareBorder", Text3 "2" makes leer("Text3") fail, so no bare border, and
// Text3 is enabled, so "border=2" is written instead. In "DisabledFieldIsLeftOut", clicking Check2
// unticks it and disables Text3, so neither piece appears. A typed line break comes out as CR LF.
INSTANTIATE_TEST_SUITE_P(
    Cases, FeldtagdialogSnippets,
    ::testing::Values(
        Fall{"AtOnce", {}, "<t border h=3></t>"},
        Fall{"CheckAndOption",
             {{"Check1", ""}, {"Option2", ""}},
             "<t compact type=A border h=3></t>"},
        Fall{"BlanksAreAValue", {{"Text1", "  "}}, "<t name=\"  \" border h=3></t>"},
        Fall{"SpecialsAsTyped", {{"Text1", "a\"<&>"}}, "<t name=\"a\"<&>\" border h=3></t>"},
        Fall{"PercentFollowsTheOption", {{"Text2", "50"}}, "<t width=50% border h=3></t>"},
        Fall{"PixelWritesNoPercent",
             {{"Text2", "50"}, {"Option4", ""}},
             "<t width=50 border h=3></t>"},
        Fall{"ListEntryWithALiteral", {{"Combo2", "rechts"}}, "<t align=right border h=3></t>"},
        Fall{"ListEntryWithout", {{"Combo2", "mitte"}}, "<t border h=3></t>"},
        Fall{"TypedComboText", {{"Combo1", "up"}}, "<t dir=up border h=3></t>"},
        Fall{"TextInList", {{"Combo1", "right"}}, "<t dir=right border known h=3></t>"},
        Fall{"ThicknessReplacesTheBareBorder", {{"Text3", "2"}}, "<t border=2 h=3></t>"},
        Fall{"DisabledFieldIsLeftOut", {{"Text3", "2"}, {"Check2", ""}}, "<t h=3></t>"},
        Fall{"MultiLineWithCrLf", {{"Text4", "a\nb"}}, "<t border h=3>a\r\nb</t>"},
        Fall{"InsertConditionFails", {{"Text6", "x"}, {"Text1", "y"}}, ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FeldtagdialogTest, ControlsCarryTheirNamesLabelsAndStartValues) {
    EXPECT_EQ(dialog->windowTitle(), QString("Titel"));
    EXPECT_EQ(dialog->objectName(), QString("title"));
    EXPECT_TRUE(hm().offenFlag("title"));
    ASSERT_TRUE(dialog->findChild<QLabel *>("Label1"));
    EXPECT_EQ(dialog->findChild<QLabel *>("Label1")->text(), QString("Name"));
    EXPECT_TRUE(feld<QPushButton>("Command2")->isDefault());
    EXPECT_EQ(feld<QPushButton>("Command2")->text(), QString("&OK"));
    EXPECT_EQ(feld<QPushButton>("Command1")->text(), QString("&Abbrechen"));
    EXPECT_FALSE(feld<QPushButton>("Command3")->autoDefault());
    EXPECT_FALSE(feld<QPushButton>("Command4")->autoDefault());
    EXPECT_EQ(feld<QComboBox>("Combo1")->currentText(), QString());
    EXPECT_EQ(feld<QComboBox>("Combo1")->count(), 2);
    EXPECT_EQ(feld<QComboBox>("Combo2")->currentIndex(), -1);
    EXPECT_FALSE(feld<QComboBox>("Combo2")->isEditable());
    EXPECT_TRUE(feld<QRadioButton>("Option1")->isChecked());
    EXPECT_TRUE(feld<QRadioButton>("Option3")->isChecked());
    EXPECT_TRUE(feld<QCheckBox>("Check2")->isChecked());
    EXPECT_FALSE(feld<QCheckBox>("Check1")->isChecked());
    EXPECT_EQ(feld<QLineEdit>("Text5")->text(), QString("alt.gif"));
    EXPECT_EQ(farbtext(probenfarbe(feld<QLabel>("Label10"), Probe::Textfarbe)), QString("#0000FF"));
    // Option buttons of one frame are one group, apart from the others.
    auto *typ = feld<QRadioButton>("Option1")->parentWidget();
    ASSERT_TRUE(qobject_cast<QGroupBox *>(typ));
    EXPECT_EQ(qobject_cast<QGroupBox *>(typ)->title(), QString("Typ"));
    eingeben("Option2", "");
    EXPECT_FALSE(feld<QRadioButton>("Option1")->isChecked());
    EXPECT_TRUE(feld<QRadioButton>("Option3")->isChecked());
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
}

TEST_F(FeldtagdialogTest, CheckBoxEnablesItsControlsWithTheirLabels) {
    // Finds the label whose buddy is the field, since Text3's label has no name of its own in the
    // row.
    auto labelOf = [&](const char *feldname) {
        for (auto *label : dialog->findChildren<QLabel *>())
            if (label->buddy() == dialog->steuerelement(feldname))
                return label;
        return static_cast<QLabel *>(nullptr);
    };
    ASSERT_TRUE(labelOf("Text3"));
    EXPECT_TRUE(feld<QLineEdit>("Text3")->isEnabled());
    // Unticking Check2 disables Text3, its label and Command4, but leaves Text2, which no rule
    // names, enabled; ticking it again enables them again.
    eingeben("Check2", "");
    EXPECT_FALSE(feld<QLineEdit>("Text3")->isEnabled());
    EXPECT_FALSE(labelOf("Text3")->isEnabled());
    EXPECT_FALSE(feld<QPushButton>("Command4")->isEnabled());
    EXPECT_TRUE(feld<QLineEdit>("Text2")->isEnabled());
    eingeben("Check2", "");
    EXPECT_TRUE(feld<QLineEdit>("Text3")->isEnabled());
    EXPECT_TRUE(labelOf("Text3")->isEnabled());
}

TEST_F(FeldtagdialogTest, ARuleWithoutAnElseLeavesOtherTextsAlone) {
    eingeben("Combo1", "left");
    EXPECT_FALSE(feld<QCheckBox>("Check1")->isEnabled());
    // Typing appends to the combo's text, so its text becomes "leftx".
    eingeben("Combo1", "x"); // "leftx": not in the rule's list
    EXPECT_FALSE(feld<QCheckBox>("Check1")->isEnabled());
}

TEST_F(FeldtagdialogTest, ColourButtonColoursItsSamplesAndSetsItsMark) {
    // Blue is queued as the chooser's answer; the button colours both samples named in its ziel
    // and marks itself, so OK writes Label9's colour quoted after the bare border.
    d.dialogs->colorAnswers.push_back(QColor(0, 0, 255));
    feld<QPushButton>("Command4")->click();
    ASSERT_EQ(d.dialogs->colorCalls.size(), 1u);
    EXPECT_EQ(d.dialogs->colorCalls[0].flags, 4);
    EXPECT_EQ(farbtext(probenfarbe(feld<QLabel>("Label10"), Probe::Textfarbe)), QString("#0000FF"));
    ok();
    EXPECT_EQ(doc->Text1->text(), QString("<t border color=\"#0000FF\" h=3></t>"));
}

TEST_F(FeldtagdialogTest, CancelledChooserSetsNoMark) {
    // A cancelled chooser leaves Command4 unmarked, so the color piece is skipped.
    d.dialogs->colorAnswers.push_back(std::nullopt);
    feld<QPushButton>("Command4")->click();
    ok();
    EXPECT_EQ(doc->Text1->text(), QString("<t border h=3></t>"));
}

TEST_F(FeldtagdialogTest, MarkedColourOfADisabledButtonIsLeftOut) {
    d.dialogs->colorAnswers.push_back(QColor(255, 0, 0));
    feld<QPushButton>("Command4")->click();
    // The button stays marked, but unticking Check2 disables it, so aktiv fails and the color is
    // left out together with the border.
    eingeben("Check2", "");
    ok();
    EXPECT_EQ(doc->Text1->text(), QString("<t h=3></t>"));
}

TEST_F(FeldtagdialogTest, UrlButtonShowsItsComposerAndTakesItsUrl) {
    feld<QLineEdit>("Text1")->setText("alt");
    bool gesehen = false;
    // The timer fires inside the composer's modal loop; it checks that the composer is the one
    // named by the field's url, types scheme, host and file and confirms, and the composed URL
    // replaces "alt" in the ziel field Text1 while the field dialog stays open.
    QTimer::singleShot(0, main, [&] {
        auto *composer = qobject_cast<urleingabe *>(QApplication::activeModalWidget());
        if (!composer)
            return;
        gesehen = composer->objectName() == "meta1";
        QTest::keyClicks(composer->Combo1, "ftp://");
        QTest::keyClicks(composer->Text1, "host1");
        QTest::keyClicks(composer->Text3, "a.txt");
        composer->Command1->click();
    });
    feld<QPushButton>("Command3")->click();
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(feld<QLineEdit>("Text1")->text(), QString("ftp://host1/a.txt"));
    ASSERT_TRUE(dialog && dialog->isVisible());
}

TEST_F(FeldtagdialogTest, OkRemembersAndAbbrechenDoesNot) {
    feld<QLineEdit>("Text5")->setText("neu.gif");
    // Abbrechen leaves the remembered value untouched, so a dialog opened again shows "alt.gif";
    // only OK stores Text5 back into bodyhintergrundgrafik.
    feld<QPushButton>("Command1")->click();
    EXPECT_EQ(hm().bodyhintergrundgrafik, QString("alt.gif"));
    dialog = qobject_cast<Feldtagdialog *>(werkzeugfensterOeffnen("title"));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(feld<QLineEdit>("Text5")->text(), QString("alt.gif"));
    feld<QLineEdit>("Text5")->setText("neu.gif");
    ok();
    EXPECT_EQ(hm().bodyhintergrundgrafik, QString("neu.gif"));
}

TEST_F(FeldtagdialogTest, RememberedValueIsReadWhenOkIsPressed) {
    // The remembered value is read when OK is pressed, so a change made after the dialog opened
    // still reaches the snippet.
    hm().headerebene = QStringLiteral("5");
    ok();
    EXPECT_EQ(doc->Text1->text(), QString("<t border h=5></t>"));
}

namespace {

// A mode read from whether a field is enabled, as a dialog with two modes keeps it.
constexpr Feld modusFelder[] = {
    {.art = Feldart::Check, .name = "Check1", .label = "&an"},
    {.art = Feldart::Text, .name = "Text1", .label = "Name"},
};
constexpr Stueck modusSnippet[] = {
    wenn(aktiv("Text1"), literal("an")), wenn(nichtAktiv("Text1"), literal("aus")),
    wenn(nichtAktiv("Text9"), literal("?")), // a control that does not exist is not disabled
};
constexpr Regel modusRegeln[] = {
    {.ausloeser = "Check1", .bedingung = angehakt("Check1"), .ziele = "Text1"},
};
constexpr Dialogzeile moduszeile{.form = "title",
                                 .caption = "Titel",
                                 .felder = modusFelder,
                                 .snippet = modusSnippet,
                                 .regeln = modusRegeln};

class ModusTest : public TarskTest {};

} // namespace

TEST_F(ModusTest, DisabledFieldDecidesThePieces) {
    // Registers the plain dialog class directly, since this row needs no subclass.
    fensterfabrikEintragen("title", [] {
        auto *dialog = new Feldtagdialog(moduszeile);
        dialog->laden();
        return static_cast<QWidget *>(dialog);
    });
    Form2 *doc = neu();
    for (const bool an : {false, true}) {
        doc->Text1->setText(QString());
        auto *dialog = qobject_cast<Feldtagdialog *>(werkzeugfensterOeffnen("title"));
        ASSERT_TRUE(dialog);
        if (an)
            dialog->feld<QCheckBox>("Check1")->click();
        dialog->okKnopf()->click();
        EXPECT_EQ(doc->Text1->text(), QString(an ? "an" : "aus"));
        // Lets pending events run before the dialog is opened again for the next mode.
        QApplication::processEvents();
    }
}
