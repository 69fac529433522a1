/*
 * Checks the less common field kinds of a field dialog: a plain button, a list box, and two frames
 * that rules show and hide in one shared place. SetUp registers the Zusatz subclass for the form
 * "title", opens a document with an empty text and then opens the dialog as a tool window. The
 * tests press its controls and read either the dialog's values, its control positions or the
 * document text. The row sets okStandard to false, so pressing Return in a text field must neither
 * close the dialog nor insert anything.
 */
#include "feldeingabe.h"
#include "fixture.h"

#include "rahmen/feldtagdialog.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tarsk;

namespace {

// Plain buttons, a list box, rules that show and hide, and an OK that is no default button,
// on a row registered as "title".
constexpr Feld felder[] = {
    {.art = Feldart::Text, .name = "Text1", .label = "Eintrag"},
    {.art = Feldart::Knopf, .name = "Command3", .label = "&Nimm", .ziel = "Text1"},
    {.art = Feldart::Listenfeld, .name = "List1", .label = "Liste"},
    {.art = Feldart::Knopf, .name = "Command4", .label = "&Leer"},
    {.art = Feldart::Option, .name = "Option1", .label = "&eins", .start = true},
    {.art = Feldart::Option, .name = "Option2", .label = "&zwei"},
    {.art = Feldart::Text, .name = "Text2", .label = "Nur eins", .gruppe = "Eins"},
    {.art = Feldart::Text, .name = "Text3", .label = "Nur zwei", .gruppe = "Zwei"},
    {.art = Feldart::Text, .name = "Text4", .label = "Darunter"},
};
// Each rule shows its option's frame while that option is ticked; clicking Option2 unticks
// Option1, and the test expects Eins to hide then, so a failed condition hides the frame again.
// With Option1 ticked at start, only Eins shows at first.
constexpr Regel regeln[] = {
    {.ausloeser = "Option1", .bedingung = angehakt("Option1"), .ziele = "Eins", .sichtbar = true},
    {.ausloeser = "Option2", .bedingung = angehakt("Option2"), .ziele = "Zwei", .sichtbar = true},
};
// Wraps the list box's value in "<l>" and "</l>"; while no row is current that value is empty.
constexpr Stueck snippet[] = {literal("<l>"), wert("List1"), literal("</l>")};
constexpr Dialogzeile zeile{.form = "title",
                            .caption = "Titel",
                            .felder = felder,
                            .snippet = snippet,
                            .regeln = regeln,
                            .okStandard = false};

// Lays both group frames on one spot with AnEinerStelle and wires Command3 to add Text1's current
// value as a new list entry, which is the only way the list gets entries in these tests.
class Zusatz : public Feldtagdialog {
public:
    explicit Zusatz(const Dialogzeile &z) : Feldtagdialog(z) {
        zusammenlegen({"Eins", "Zwei"}, Anordnung::AnEinerStelle);
        connect(feld<QPushButton>("Command3"), &QPushButton::clicked, this,
                [this] { feld<QListWidget>("List1")->addItem(wertVon("Text1")); });
    }
};

class FeldartenTest : public TarskTest {
protected:
    void SetUp() override {
        TarskTest::SetUp();
        // The dialog class must be registered for "title" before werkzeugfensterOeffnen looks up
        // that form; the document text is cleared so OK's insertion can be compared on its own.
        dialogEintragen<Zusatz>("title", zeile);
        doc = neu();
        doc->Text1->setText(QString());
        dialog = qobject_cast<Feldtagdialog *>(werkzeugfensterOeffnen("title"));
        ASSERT_TRUE(dialog);
    }

    Form2 *doc = nullptr;
    // A QPointer reads as null once the dialog is deleted after closing, instead of dangling.
    QPointer<Feldtagdialog> dialog;
};

} // namespace

// Nimm names Text1 as its ziel and sits on Text1's row to its right; Leer has no ziel and sits on
// its own below the list. Return in Text1 after typing leaves the dialog open and the document
// empty, because neither OK nor the plain buttons take Enter.
TEST_F(FeldartenTest, PlainButtonSitsBesideItsFieldOrAloneAndNeverPressesOk) {
    auto *nimm = dialog->feld<QPushButton>("Command3");
    auto *leer = dialog->feld<QPushButton>("Command4");
    ASSERT_TRUE(nimm && leer);
    EXPECT_EQ(nimm->text(), QString("&Nimm"));
    EXPECT_FALSE(nimm->autoDefault());
    const QWidget *text1 = dialog->steuerelement("Text1");
    EXPECT_EQ(nimm->mapTo(dialog, QPoint()).y(), text1->mapTo(dialog, QPoint()).y());
    EXPECT_GT(nimm->mapTo(dialog, QPoint()).x(), text1->mapTo(dialog, QPoint()).x());
    EXPECT_GT(leer->mapTo(dialog, QPoint()).y(),
              dialog->steuerelement("List1")->mapTo(dialog, QPoint()).y());
    EXPECT_FALSE(dialog->okKnopf()->isDefault());
    EXPECT_FALSE(dialog->okKnopf()->autoDefault());
    QTest::keyClicks(dialog->feld<QLineEdit>("Text1"), "a");
    QTest::keyClick(dialog->feld<QLineEdit>("Text1"), Qt::Key_Return);
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_TRUE(doc->Text1->text().isEmpty());
}

// "x" and "y" go in through Command3, but adding rows makes none current, so the value stays empty
// until row 1, "y", is selected; OK then inserts "<l>y</l>".
TEST_F(FeldartenTest, ListBoxValueIsTheSelectedEntry) {
    auto *liste = dialog->feld<QListWidget>("List1");
    ASSERT_TRUE(liste);
    for (const char *eintrag : {"x", "y"}) {
        dialog->feld<QLineEdit>("Text1")->setText(eintrag);
        dialog->feld<QPushButton>("Command3")->click();
    }
    EXPECT_EQ(dialog->wertVon("List1"), QString());
    liste->setCurrentRow(1);
    EXPECT_EQ(dialog->wertVon("List1"), QString("y"));
    dialog->okKnopf()->click();
    EXPECT_EQ(doc->Text1->text(), QString("<l>y</l>"));
}

// processEvents lets the layout settle before positions are compared; Zwei must appear exactly
// where Eins was, and Text4 below them must not shift.
TEST_F(FeldartenTest, RulesShowAndHideFramesThatShareOnePlaceAndNothingBelowMoves) {
    QWidget *eins = dialog->steuerelement("Eins");
    QWidget *zwei = dialog->steuerelement("Zwei");
    ASSERT_TRUE(qobject_cast<QGroupBox *>(eins) && qobject_cast<QGroupBox *>(zwei));
    EXPECT_TRUE(eins->isVisible());
    EXPECT_FALSE(zwei->isVisible());
    const QPoint platz = eins->mapTo(dialog, QPoint());
    const QPoint darunter = dialog->steuerelement("Text4")->mapTo(dialog, QPoint());
    dialog->feld<QRadioButton>("Option2")->click();
    QApplication::processEvents();
    EXPECT_FALSE(eins->isVisible());
    EXPECT_TRUE(zwei->isVisible());
    EXPECT_EQ(zwei->mapTo(dialog, QPoint()), platz);
    EXPECT_EQ(dialog->steuerelement("Text4")->mapTo(dialog, QPoint()), darunter);
}
