/*
 * Tests the body-tag dialog that palette button C2 opens, and the tag text it inserts. A table of
 * parameterised cases feeds in typed fields and colour-chooser answers and expects the tag that
 * body() builds. The fixture tests check the colour sample box and which values a later opening
 * shows after OK or after cancel. They also cover the URL composer behind Command1. Each colour
 * answer is queued in d.dialogs->colorAnswers before the button press that uses it.
 */
#include "dialogbedienung.h"

#include "gemeinsam/hauptmodul.h"
#include "rahmen/farbtext.h"
#include "rahmen/farbwahl.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using namespace tarsk;
using namespace dialogbedienung;

namespace {

const QString schwarz = "#000000";

// Builds the expected tag: any extra attributes go straight after "<body", then the five colours
// in a fixed order, with each omitted colour black. For example, body("", "#FFFFFF") gives <body
// bgcolor="#FFFFFF" text="#000000" link="#000000" alink="#000000" vlink="#000000"></body>.
QString body(const QString &vorne, const QString &bg, const QString &text = schwarz,
             const QString &link = schwarz, const QString &alink = schwarz,
             const QString &vlink = schwarz) {
    return "<body" + vorne + " bgcolor=\"" + bg + "\" text=\"" + text + "\" link=\"" + link +
           "\" alink=\"" + alink + "\" vlink=\"" + vlink + "\"></body>";
}

} // namespace

// The margins case types Text3, Text2 and Text1 in that order, yet expects background, leftmargin
// and topmargin in that order, so the tag order does not follow the typing order. In the last case
// the answers go in order to Command8 (bgcolor blue #0000FF), Command2 (text), Command3 (link),
// Command4 (alink QColor(1,2,3) = #010203) and Command5 (vlink).
INSTANTIATE_TEST_SUITE_P(
    Body, Tagdialogfaelle,
    ::testing::Values(
        Fall{"AtOnceWritesTheFiveColours", "C2", {}, body("", "#FFFFFF")},
        Fall{"MarginsStandBetweenBackgroundAndBgcolor",
             "C2",
             {{"Text3", "20"}, {"Text2", "10"}, {"Text1", "bg.gif"}},
             body(" background=\"bg.gif\" leftmargin=\"10\" topmargin=\"20\"", "#FFFFFF")},
        Fall{"BlanksAreAMargin", "C2", {{"Text3", " "}}, body(" topmargin=\" \"", "#FFFFFF")},
        Fall{"EachButtonItsColour",
             "C2",
             {{"Command8", ""},
              {"Command2", ""},
              {"Command3", ""},
              {"Command4", ""},
              {"Command5", ""}},
             body("", "#0000FF", "#FF0000", "#00FF00", "#010203", "#FFFFFE"),
             {Qt::blue, Qt::red, Qt::green, QColor(1, 2, 3), QColor(255, 255, 254)}}),
    fallname);

namespace {

class BodyTest : public TarskTest {
protected:
    // EXPECT_TRUE does not stop the test, so callers that go on to use the dialog assert on it
    // again.
    Feldtagdialog *oeffnen() {
        Feldtagdialog *dialog = paletteDruecken(main, "C2");
        EXPECT_TRUE(dialog);
        return dialog;
    }
    static QColor hintergrund(Feldtagdialog *dialog, const char *name) {
        return probenfarbe(dialog->steuerelement(name), Probe::Hintergrund);
    }
    static QColor textfarbe(Feldtagdialog *dialog, const char *name) {
        return probenfarbe(dialog->steuerelement(name), Probe::Textfarbe);
    }
    static QString feldtext(Feldtagdialog *dialog, const char *name) {
        return dialog->feld<QLineEdit>(name)->text();
    }
};

} // namespace

// Each of the four labels must lie wholly inside Picture1's rectangle, and a fresh dialog's sample
// background is white.
TEST_F(BodyTest, TheFourColourLabelsSitInTheSampleBox) {
    neu();
    Feldtagdialog *dialog = oeffnen();
    ASSERT_TRUE(dialog);
    QWidget *box = dialog->steuerelement("Picture1");
    const char *namen[] = {"Label2", "Label3", "Label4", "Label5"};
    const char *texte[] = {"Text", "Link", "Aktiver Link", "Besuchter Link"};
    for (int i = 0; i < 4; ++i) {
        auto *label = dialog->feld<QLabel>(namen[i]);
        ASSERT_TRUE(label) << namen[i];
        EXPECT_EQ(label->parentWidget(), box) << namen[i];
        EXPECT_EQ(label->text(), QString(texte[i]));
        EXPECT_TRUE(label->isVisible()) << namen[i];
        EXPECT_TRUE(label->font().bold());
        EXPECT_TRUE(box->rect().contains(label->geometry())) << namen[i];
    }
    EXPECT_EQ(hintergrund(dialog, "Picture1"), QColor(Qt::white));
}

// The chooser double records each call, so the test can check the flags and initial value that
// Command8 passed.
TEST_F(BodyTest, ABackgroundChosenAndConfirmedIsShownNextTimeAndWritten) {
    Form2 *doc = neu();
    Feldtagdialog *dialog = oeffnen();
    d.dialogs->colorAnswers.push_back(QColor(Qt::blue));
    eingeben(dialog, "Command8", "");
    EXPECT_EQ(d.dialogs->colorCalls.back().flags, 4);
    EXPECT_FALSE(d.dialogs->colorCalls.back().initial);
    // Shown at once on the box and behind each label.
    EXPECT_EQ(hintergrund(dialog, "Picture1"), QColor(Qt::blue));
    EXPECT_EQ(hintergrund(dialog, "Label4"), QColor(Qt::blue));
    ok(dialog);

    dialog = oeffnen();
    ASSERT_TRUE(dialog);
    for (const char *name : {"Picture1", "Label2", "Label3", "Label4", "Label5"})
        EXPECT_EQ(hintergrund(dialog, name), QColor(Qt::blue)) << name;
    // The background choice leaves the text colour sample at black.
    EXPECT_EQ(textfarbe(dialog, "Label2"), QColor(Qt::black));
    // The document text is emptied so that the comparison sees only what this OK inserts.
    doc->Text1->setText(QString());
    ok(dialog);
    EXPECT_EQ(doc->Text1->text(), body("", "#0000FF"));
}

// The second opening changes Text1, Text3, the background and vlink, and is then cancelled. The
// third opening must show the first OK's values again, and its tag carries link #FF0000 from the
// red answer.
TEST_F(BodyTest, ChangesCancelledAreGoneNextTime) {
    Form2 *doc = neu();
    Feldtagdialog *dialog = oeffnen();
    eingeben(dialog, "Text1", "a.gif");
    eingeben(dialog, "Text2", "5");
    d.dialogs->colorAnswers.push_back(QColor(Qt::red));
    eingeben(dialog, "Command3", "");
    ok(dialog); // the values of this OK are the ones to come back

    dialog = oeffnen();
    EXPECT_EQ(feldtext(dialog, "Text1"), QString("a.gif"));
    EXPECT_EQ(feldtext(dialog, "Text2"), QString("5"));
    EXPECT_EQ(feldtext(dialog, "Text3"), QString());
    EXPECT_EQ(textfarbe(dialog, "Label3"), QColor(Qt::red));
    dialog->feld<QLineEdit>("Text1")->clear();
    eingeben(dialog, "Text3", "7");
    d.dialogs->colorAnswers.push_back(QColor(Qt::green));
    eingeben(dialog, "Command8", "");
    d.dialogs->colorAnswers.push_back(QColor(Qt::green));
    eingeben(dialog, "Command5", "");
    abbrechen(dialog);

    dialog = oeffnen();
    EXPECT_EQ(feldtext(dialog, "Text1"), QString("a.gif"));
    EXPECT_EQ(feldtext(dialog, "Text3"), QString());
    EXPECT_EQ(hintergrund(dialog, "Picture1"), QColor(Qt::white));
    EXPECT_EQ(hintergrund(dialog, "Label5"), QColor(Qt::white));
    EXPECT_EQ(textfarbe(dialog, "Label5"), QColor(Qt::black));
    EXPECT_EQ(textfarbe(dialog, "Label3"), QColor(Qt::red));
    doc->Text1->setText(QString());
    ok(dialog);
    EXPECT_EQ(doc->Text1->text(),
              body(" background=\"a.gif\" leftmargin=\"5\"", "#FFFFFF", schwarz, "#FF0000"));
}

// A std::nullopt answer acts as a cancelled chooser. The earlier red text colour and the white
// background stay as they were, and no message box appears.
TEST_F(BodyTest, ACancelledChooserLeavesTheSamplesAlone) {
    neu();
    Feldtagdialog *dialog = oeffnen();
    d.dialogs->colorAnswers.push_back(QColor(Qt::red));
    eingeben(dialog, "Command2", "");
    d.dialogs->colorAnswers.push_back(std::nullopt);
    eingeben(dialog, "Command2", "");
    d.dialogs->colorAnswers.push_back(std::nullopt);
    eingeben(dialog, "Command8", "");
    EXPECT_EQ(textfarbe(dialog, "Label2"), QColor(Qt::red));
    EXPECT_EQ(hintergrund(dialog, "Picture1"), QColor(Qt::white));
    EXPECT_TRUE(d.dialogs->messages.empty());
}

TEST_F(BodyTest, TheComposersOkFillsTheFieldAndItsFieldsComeBack) {
    Form2 *doc = neu();
    doc->Text1->setText(QString());
    Feldtagdialog *dialog = oeffnen();
    ASSERT_TRUE(urlKomponieren(dialog, "Command1", "http://", "h", "bg.gif"));
    EXPECT_EQ(feldtext(dialog, "Text1"), QString("http://h/bg.gif"));
    // The composer opens again with its fields: only the path is added to.
    ASSERT_TRUE(urlKomponieren(dialog, "Command1", "", "", "x"));
    EXPECT_EQ(feldtext(dialog, "Text1"), QString("http://h/bg.gifx"));
    ok(dialog);
    EXPECT_EQ(doc->Text1->text(), body(" background=\"http://h/bg.gifx\"", "#FFFFFF"));
}

TEST_F(BodyTest, AComposerCancelledLeavesTheFieldButItsUrlComesAtTheNextOpening) {
    neu();
    Feldtagdialog *dialog = oeffnen();
    eingeben(dialog, "Text1", "hand.gif");
    ASSERT_TRUE(urlKomponieren(dialog, "Command1", "file://", "", "c.gif", false));
    EXPECT_EQ(feldtext(dialog, "Text1"), QString("hand.gif"));
    abbrechen(dialog);
    dialog = oeffnen();
    EXPECT_EQ(feldtext(dialog, "Text1"), QString("file:///c.gif"));
}
