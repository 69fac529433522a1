/*
 * Tests the tag dialogs for form elements (Formular, inputForm, selectform, optionform, textarea).
 * A table of cases types into or picks values for named controls and expects the markup inserted
 * on OK. Further tests check how the type chosen in Combo1 of inputForm enables the length fields
 * and check boxes, whether it is picked or typed. They also check that a hand-typed type must
 * match a list entry exactly, that the list is sorted, that disabled controls keep their content,
 * and that each palette button opens its dialog only once.
 */
#include "dialogeingabe.h"

#include <QCheckBox>
#include <QLabel>

using namespace tarsk;

namespace {

class FormularFaelle : public DialogfallTest {};
class InputTest : public DialogTest {};

} // namespace

// Each Dialogfall gives a case name, the dialog form, the control entries in order and the
// expected markup; `pruefen` from the shared fixture runs the case.
TEST_P(FormularFaelle, OkInsertsTheMarkup) {
    pruefen();
}

// The written order does not follow the entry order. In InputEveryTextField, Text2 "10" becomes
// size=10 and Text4 "20" becomes maxlength=20, written after name, type and value. In the textarea
// cases, Text3 "30" gives cols and Text2 "4" gives rows, with cols first. Only Check2 ticked gives
// "checked" further down, so in InputRadioTicked Check1 is the one writing "disabled". Later picks
// can disable earlier entries: checkbox drops the lengths, submit drops the ticks.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, FormularFaelle,
    ::testing::Values(
        Dialogfall{"FormularEmpty", "Formular", {}, "<form></form>"},
        Dialogfall{"FormularPostPicked",
                   "Formular",
                   {{"Text1", "/cgi/x"}, {"Combo1", "Post", true}},
                   "<form action=\"/cgi/x\" method=Post></form>"},
        Dialogfall{
            "FormularMethodTyped", "Formular", {{"Combo1", "get"}}, "<form method=get></form>"},
        Dialogfall{"InputEmpty", "inputForm", {}, "<input>"},
        Dialogfall{"InputEveryTextField",
                   "inputForm",
                   {{"Text1", "pw"},
                    {"Combo1", "password", true},
                    {"Text2", "10"},
                    {"Text4", "20"},
                    {"Text5", "ge heim"}},
                   "<input name=\"pw\" type=password value=\"ge heim\" size=10 maxlength=20>"},
        Dialogfall{"InputTextfeldWritesNoType",
                   "inputForm",
                   {{"Combo1", "radio", true}, {"Combo1", "Textfeld", true}, {"Text2", "5"}},
                   "<input size=5>"},
        Dialogfall{"InputLengthNotWrittenAfterCheckbox",
                   "inputForm",
                   {{"Text2", "10"}, {"Text4", "20"}, {"Combo1", "checkbox", true}},
                   "<input type=checkbox>"},
        Dialogfall{"InputTickNotWrittenAfterSubmit",
                   "inputForm",
                   {{"Combo1", "radio", true}, {"Check1"}, {"Check2"}, {"Combo1", "submit", true}},
                   "<input type=submit>"},
        Dialogfall{"InputRadioTicked",
                   "inputForm",
                   {{"Text1", "r"}, {"Combo1", "radio", true}, {"Check1"}, {"Check2"}},
                   "<input name=\"r\" type=radio disabled checked>"},
        // A disabled control keeps its content: enabled again, it is written again.
        Dialogfall{"InputLengthBackAfterTextfeld",
                   "inputForm",
                   {{"Text2", "10"}, {"Combo1", "reset", true}, {"Combo1", "url", true}},
                   "<input type=url size=10>"},
        Dialogfall{"SelectEmpty", "selectform", {}, "<select></select>"},
        Dialogfall{"SelectEveryField",
                   "selectform",
                   {{"Text1", "s"}, {"Text2", "3"}, {"Check1"}},
                   "<select name=\"s\" size=3 multiple></select>"},
        Dialogfall{"OptionSelected", "optionform", {{"Check1"}}, "<option selected>"},
        Dialogfall{"OptionPlain", "optionform", {}, "<option>"},
        Dialogfall{"TextareaColsFromSpaltenRowsFromZeilen",
                   "textarea",
                   {{"Text1", "t"}, {"Text2", "4"}, {"Text3", "30"}},
                   "<textarea name=\"t\" cols=30 rows=4></textarea>"},
        Dialogfall{
            "TextareaOnlyZeilen", "textarea", {{"Text2", "4"}}, "<textarea rows=4></textarea>"},
        Dialogfall{"TextareaEmpty", "textarea", {}, "<textarea></textarea>"}),
    dialogfallName);

namespace {

// The enabled states of Anzeigelänge, max. Länge (each with its label) and the two check boxes.
struct Zustand {
    // Read from Text2; it stands for Text4 and the labels Label3 and Label5 too, which `lesen`
    // checks move with it.
    bool laengen;
    // Read from Check1; `lesen` checks that Check2 always matches it.
    bool haken;
};

// A type as it appears in Combo1's list, and the enabled states expected once it is chosen.
struct Typfall {
    const char *typ;
    Zustand zustand;
};

class InputTyp : public DialogTest, public ::testing::WithParamInterface<Typfall> {
protected:
    // Besides returning the two states, this fails the test wherever a partner control disagrees
    // with Text2 or Check1, so one Zustand describes all six controls.
    static Zustand lesen(Feldtagdialog *dialog) {
        const bool laengen = dialog->steuerelement("Text2")->isEnabled();
        const bool haken = dialog->steuerelement("Check1")->isEnabled();
        // Each pair moves together, labels included.
        for (const char *name : {"Label3", "Text4", "Label5"})
            EXPECT_EQ(dialog->steuerelement(name)->isEnabled(), laengen) << name;
        EXPECT_EQ(dialog->steuerelement("Check2")->isEnabled(), haken);
        return {laengen, haken};
    }
};

} // namespace

// Runs twice on a freshly opened dialog: first the type is picked from the list, then typed by
// hand. Both ways must reach the same states from the same start, which is Textfeld with the
// lengths enabled and the check boxes disabled.
TEST_P(InputTyp, PickedOrTypedTheTypeSetsTheEnabledStates) {
    neu();
    for (const bool getippt : {false, true}) {
        Feldtagdialog *dialog = oeffnen("inputForm");
        ASSERT_TRUE(dialog);
        auto *typ = dialog->feld<QComboBox>("Combo1");
        EXPECT_EQ(typ->currentText(), QString("Textfeld"));
        const Zustand start = lesen(dialog);
        EXPECT_TRUE(start.laengen);
        EXPECT_FALSE(start.haken);
        if (getippt) {
            // Clearing first makes the key clicks replace "Textfeld" instead of appending to it.
            typ->lineEdit()->clear();
            QTest::keyClicks(typ, GetParam().typ);
        } else {
            dialogEingeben(dialog, {"Combo1", GetParam().typ, true});
        }
        const Zustand z = lesen(dialog);
        EXPECT_EQ(z.laengen, GetParam().zustand.laengen) << getippt;
        EXPECT_EQ(z.haken, GetParam().zustand.haken) << getippt;
        // Cancelling and processing events lets this dialog go away before the next round opens
        // the dialog again.
        dialog->abbrechenKnopf()->click();
        QApplication::processEvents();
    }
}

// checkbox and radio turn the check boxes on and the lengths off; reset and submit turn both off;
// every other type, Textfeld included, keeps the lengths and leaves the check boxes off.
INSTANTIATE_TEST_SUITE_P(
    Typen, InputTyp,
    ::testing::Values(Typfall{"checkbox", {false, true}}, Typfall{"radio", {false, true}},
                      Typfall{"date", {true, false}}, Typfall{"float", {true, false}},
                      Typfall{"int", {true, false}}, Typfall{"password", {true, false}},
                      Typfall{"url", {true, false}}, Typfall{"Textfeld", {true, false}},
                      Typfall{"reset", {false, false}}, Typfall{"submit", {false, false}}),
    [](const auto &info) { return std::string(info.param.typ); });

// After checkbox is picked and Check2 ticked, each typed text differs from every list entry at
// least by case, so the states stay as checkbox set them. OK then writes no type but keeps the
// tick, giving "<input checked>".
TEST_F(InputTest, InputTypTypedByHandGivesNoTypeAndChangesNoState) {
    Form2 *doc = neu();
    // An empty document makes its whole text equal to the inserted markup.
    doc->Text1->setText(QString());
    Feldtagdialog *dialog = oeffnen("inputForm");
    ASSERT_TRUE(dialog);
    auto *typ = dialog->feld<QComboBox>("Combo1");
    dialogEingeben(dialog, {"Combo1", "checkbox", true});
    dialogEingeben(dialog, {"Check2"});
    // Case counts: "Submit" is not "submit"; nor is a type that is not in the list.
    for (const char *getippt : {"Submit", "knopf", "CHECKBOX"}) {
        typ->lineEdit()->clear();
        QTest::keyClicks(typ, getippt);
        EXPECT_FALSE(dialog->steuerelement("Text2")->isEnabled()) << getippt;
        EXPECT_TRUE(dialog->steuerelement("Check2")->isEnabled()) << getippt;
    }
    dialog->okKnopf()->click();
    EXPECT_EQ(doc->Text1->text(), QString("<input checked>"));
}

// "Textfeld" sorts between "submit" and "url", so the list order ignores case; a plain byte order
// would put the capital T first.
TEST_F(InputTest, InputTypListIsSortedAndTheDisabledFieldKeepsItsText) {
    neu();
    Feldtagdialog *dialog = oeffnen("inputForm");
    ASSERT_TRUE(dialog);
    auto *typ = dialog->feld<QComboBox>("Combo1");
    QStringList eintraege;
    for (int i = 0; i < typ->count(); ++i)
        eintraege << typ->itemText(i);
    EXPECT_EQ(eintraege, QStringList({"checkbox", "date", "float", "int", "password", "radio",
                                      "reset", "submit", "Textfeld", "url"}));
    EXPECT_EQ(dialog->findChild<QLabel *>("Label3")->text(), QString("Anzeigelänge"));
    EXPECT_EQ(dialog->findChild<QLabel *>("Label5")->text(), QString("max. Länge"));
    dialogEingeben(dialog, {"Text2", "10"});
    dialogEingeben(dialog, {"Combo1", "radio", true});
    dialogEingeben(dialog, {"Check1"});
    // Switching to int disables the check boxes again. Text2 keeps "10" through radio, and Check1
    // stays ticked while disabled.
    dialogEingeben(dialog, {"Combo1", "int", true});
    EXPECT_EQ(dialog->feld<QLineEdit>("Text2")->text(), QString("10"));
    EXPECT_TRUE(dialog->feld<QCheckBox>("Check1")->isChecked());
    EXPECT_FALSE(dialog->feld<QCheckBox>("Check1")->isEnabled());
}

namespace {

struct Palettenfall {
    const char *selektor;
    const char *knopf;
    const char *form;
};

class PalettenKnoepfe : public TarskTest, public ::testing::WithParamInterface<Palettenfall> {};

} // namespace

// The selector click in `leiste1` shows its palette in `leiste2`. The button is then clicked
// twice, and exactly one visible child with the form's object name must exist afterwards, so a
// second click must not open a second copy; the open flag for the form must be set as well.
TEST_P(PalettenKnoepfe, ButtonIsEnabledAndOpensItsDialogOnce) {
    neu();
    QTest::mouseClick(main->leiste1->findChild<QWidget *>(GetParam().selektor), Qt::LeftButton);
    auto *knopf = main->leiste2->findChild<QPushButton *>(GetParam().knopf);
    ASSERT_TRUE(knopf);
    ASSERT_TRUE(knopf->isVisible());
    ASSERT_TRUE(knopf->isEnabled());
    QTest::mouseClick(knopf, Qt::LeftButton);
    QTest::mouseClick(knopf, Qt::LeftButton);
    int sichtbar = 0;
    // findChildren matches by object name, so this counts every window named after the form, shown
    // or hidden, and adds up only the visible ones.
    for (QWidget *w : main->findChildren<QWidget *>(GetParam().form))
        sichtbar += w->isVisible() ? 1 : 0;
    EXPECT_EQ(sichtbar, 1);
    EXPECT_TRUE(hm().offenFlag(GetParam().form));
}

// Each case names the selector that shows the palette, the button on it and the object name of the
// dialog it opens; the test name is the form.
INSTANTIATE_TEST_SUITE_P(Knoepfe, PalettenKnoepfe,
                         ::testing::Values(Palettenfall{"command7", "Command70", "Formular"},
                                           Palettenfall{"command7", "Command71", "inputForm"},
                                           Palettenfall{"command7", "Command73", "selectform"},
                                           Palettenfall{"command7", "Command72", "optionform"},
                                           Palettenfall{"command7", "Command74", "textarea"},
                                           Palettenfall{"command8", "Command75", "link"},
                                           Palettenfall{"command8", "Command78", "map"},
                                           Palettenfall{"command8", "Command79", "area"},
                                           Palettenfall{"command9", "Command76", "grafik"}),
                         [](const auto &info) { return std::string(info.param.form); });
