/*
 * Checks the image, map and area tag dialogs by typing into named fields, pressing OK and
 * comparing the markup that lands in the document. A table of cases runs through pruefen from the
 * Dialogfall fixture. Separate tests cover where a usemap attribute goes and how it is coloured,
 * the alignment list the image dialog starts with, and each form's URL button, which fills the
 * address field through a modal composer. The composer is answered from a zero-delay timer queued
 * before the button click, because the click does not return until that modal window has closed.
 */
#include "dialogeingabe.h"

#include "dokument/tagengine.h"
#include "url/urleingabe.h"

#include <QCheckBox>
#include <QTimer>

using namespace tarsk;

namespace {

class GrafikFaelle : public DialogfallTest {};

} // namespace

TEST_P(GrafikFaelle, OkInsertsTheMarkup) {
    pruefen();
}

// Attributes come out in a fixed order whatever the typing order, and values are written exactly
// as typed. The quotes inside the alt text are not escaped, and a typed alignment with a blank
// stays unquoted. Ticking Check1 twice leaves it unticked, so no ismap is written. With Check1
// ticked, the map dialog writes only the attribute " usemap=\"#karte\"", with its leading blank,
// instead of a map element.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, GrafikFaelle,
    ::testing::Values(
        Dialogfall{"GrafikOnlyItsFile", "grafik", {{"Text1", "a.gif"}}, "<img src=\"a.gif\">"},
        Dialogfall{"GrafikEmptyStillHasSrc", "grafik", {}, "<img src=\"\">"},
        // Typed in screen order; written in the tag's own order, vspace before hspace.
        Dialogfall{"GrafikEveryField",
                   "grafik",
                   {{"Text1", "a.gif"},
                    {"Text2", "Ein \"Bild\""},
                    {"Text3", "1"},
                    {"Text4", "2"},
                    {"Text5", "3"},
                    {"Text6", "40"},
                    {"Text7", "30"},
                    {"Combo1", "left", true},
                    {"Check1"}},
                   "<img src=\"a.gif\" alt=\"Ein \"Bild\"\" border=1 width=40 height=30 "
                   "align=left vspace=2 hspace=3 ismap>"},
        Dialogfall{"GrafikTypedAusrichtungUnquoted",
                   "grafik",
                   {{"Text1", "a.gif"}, {"Combo1", "abs center"}},
                   "<img src=\"a.gif\" align=abs center>"},
        Dialogfall{"GrafikIsMapTickedTwice", "grafik", {{"Check1"}, {"Check1"}}, "<img src=\"\">"},
        Dialogfall{"MapUsemap", "map", {{"Text1", "karte"}, {"Check1"}}, " usemap=\"#karte\""},
        Dialogfall{"MapElement", "map", {{"Text1", "karte"}}, "<map name=\"karte\"></map>"},
        Dialogfall{"MapElementEmptyName", "map", {}, "<map name=\"\"></map>"},
        Dialogfall{"AreaEmpty", "area", {}, "<area>"},
        Dialogfall{"AreaBoth",
                   "area",
                   {{"Text1", "a.htm"}, {"Text2", "0,0,10,10"}},
                   "<area coords=\"0,0,10,10\" href=\"a.htm\">"},
        Dialogfall{"AreaOnlyUrl", "area", {{"Text1", "a.htm"}}, "<area href=\"a.htm\">"}),
    dialogfallName);

namespace {

class GrafikTest : public DialogTest {};

struct Composerfall {
    const char *form;
    const char *composer;
};

class GrafikComposer : public DialogTest, public ::testing::WithParamInterface<Composerfall> {};

} // namespace

TEST_F(GrafikTest, UsemapGoesInsideATagAtTheCaretUncoloured) {
    Form2 *doc = neu();
    doc->Text1->setText("<img src=\"a.gif\">");
    // "<img src=\"a.gif\">" is 17 characters long, so caret position 16 is just before the closing
    // >, and the attribute is inserted inside the tag.
    doc->Text1->select(16, 0);
    Feldtagdialog *dialog = oeffnen("map");
    dialogEingeben(dialog, {"Text1", "karte"});
    dialogEingeben(dialog, {"Check1"});
    dialog->okKnopf()->click();
    EXPECT_EQ(doc->Text1->text(), QString("<img src=\"a.gif\" usemap=\"#karte\">"));
    // The colour checks below only mean something while tagsfarbig is 1.
    ASSERT_EQ(hm().tagsfarbig, 1);
    // The attribute's 16 characters stay black; the tag around them keeps its colour.
    for (int i = 16; i < 32; ++i)
        EXPECT_NE(doc->Text1->colorAt(i), tagfarbe) << i;
    // " usemap=\"#karte\"" is 16 characters, which fill positions 16 to 31, so position 32 is the
    // tag's own > again.
    EXPECT_EQ(doc->Text1->colorAt(32), tagfarbe);

    // The map element itself is coloured.
    doc->Text1->setText(QString());
    // Without Check1 the same dialog writes a whole element instead of an attribute.
    dialog = oeffnen("map");
    dialogEingeben(dialog, {"Text1", "k"});
    dialog->okKnopf()->click();
    EXPECT_EQ(doc->Text1->text(), QString("<map name=\"k\"></map>"));
    EXPECT_EQ(doc->Text1->colorAt(0), tagfarbe);
}

TEST_F(GrafikTest, GrafikStartsEmptyWithItsAlignmentList) {
    neu();
    Feldtagdialog *dialog = oeffnen("grafik");
    ASSERT_TRUE(dialog);
    auto *combo = dialog->feld<QComboBox>("Combo1");
    ASSERT_TRUE(combo);
    // The alignment combo box is editable, which is why the table can type values such as "abs
    // center" that are not in the list.
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->currentText(), QString());
    QStringList eintraege;
    for (int i = 0; i < combo->count(); ++i)
        eintraege << combo->itemText(i);
    EXPECT_EQ(eintraege, QStringList({"left", "right", "top", "bottom", "middle"}));
    EXPECT_FALSE(dialog->feld<QCheckBox>("Check1")->isChecked());
}

TEST_P(GrafikComposer, UrlButtonFillsTheAddressThroughItsComposer) {
    Form2 *doc = neu();
    doc->Text1->setText(QString());
    Feldtagdialog *dialog = oeffnen(GetParam().form);
    ASSERT_TRUE(dialog);
    QTest::keyClicks(dialog->feld<QLineEdit>("Text1"), "alt");
    QString gesehen;
    int schemata = 0;
    // The zero-delay timer fires inside the modal loop started by the Command3 click. If no
    // urleingabe is the active modal widget, the lambda returns early, gesehen stays empty and the
    // checks below fail.
    QTimer::singleShot(0, main, [&] {
        auto *composer = qobject_cast<urleingabe *>(QApplication::activeModalWidget());
        if (!composer)
            return;
        // objectName and windowTitle are joined with "|" so that one comparison checks both.
        gesehen = composer->objectName() + "|" + composer->windowTitle();
        schemata = composer->Combo1->count();
        QTest::keyClicks(composer->Combo1, "http://");
        QTest::keyClicks(composer->Text1, "host");
        QTest::keyClicks(composer->Text2, "8080");
        QTest::keyClicks(composer->Text3, "b.gif");
        composer->Command1->click();
    });
    dialog->feld<QPushButton>("Command3")->click();
    EXPECT_EQ(gesehen, QString(GetParam().composer) + "|URL");
    EXPECT_EQ(schemata, 3);
    EXPECT_EQ(dialog->feld<QLineEdit>("Text1")->text(), QString("http://host:8080/b.gif"));
    // The URL button only fills the field: the dialog stays open and the document stays empty.
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(doc->Text1->text(), QString());
}

// Each case names the form that is opened and the objectName its composer is expected to have. The
// test is named after the form.
INSTANTIATE_TEST_SUITE_P(Formen, GrafikComposer,
                         ::testing::Values(Composerfall{"grafik", "grafik1"},
                                           Composerfall{"area", "area1"},
                                           Composerfall{"Formular", "formular1"}),
                         [](const auto &info) { return std::string(info.param.form); });
