/*
 * Tests the Frame dialog that the palette button "Command77" opens under selector "command13".
 * Parameterised cases feed a sequence of inputs to the dialog through the shared
 * PalettenDialogTest and compare the text OK inserts. The ten predefined pictures are checked byte
 * for byte, along with their layout sketches on screen. The FrameTest fixture adds helpers that
 * open the dialog, list its visible panels and click its controls, and the single tests use them
 * to check panel switching, enabling, colours and key handling.
 */
#include "palettendialog.h"

#include "dialoge/frame.h"
#include "dialoge/frameskizze.h"
#include "dialoge/framevorlagen.h"
#include "rahmen/farbtext.h"

#include <QGroupBox>
#include <QImage>
#include <QRadioButton>

using namespace tarsk;

namespace {

// Each parameter is one PalettenFall, built by fall below and run by pruefen.
class FrameFaelle : public PalettenDialogTest,
                    public ::testing::WithParamInterface<PalettenFall> {};

// The Frame button of the first palette.
PalettenFall fall(const char *name, std::vector<std::pair<const char *, QString>> eingaben,
                  const char *erwartet) {
    // Every case opens the same dialog. The inputs are applied in the order given, so a later
    // input meets the state an earlier one left, and the expected text is decoded as UTF-8.
    return {name, "command13", "Command77", std::move(eingaben), QString::fromUtf8(erwartet)};
}

} // namespace

TEST_P(FrameFaelle, OkInsertsWhatTheShownPanelSays) {
    pruefen(GetParam());
}

// Read as a sequence: RowsTypedThenColumnsChosen expects only cols="2", so the typed rows are
// dropped once columns are chosen. PredefinedTyped expects a typed LF to come out as CR LF, and
// EditsDiscardedByAnotherPicture expects Picture2's text with the earlier "X" gone.
INSTANTIATE_TEST_SUITE_P(
    Frame, FrameFaelle,
    ::testing::Values(
        fall("FramesetAtOnce", {}, "<frameset></frameset>"),
        fall("Rows", {{"Option4", ""}, {"Text1", "60%,40%"}},
             "<frameset rows=\"60%,40%\">"
             "</frameset>"),
        fall("ColumnsChosenButEmpty", {{"Option5", ""}}, "<frameset cols=\"\"></frameset>"),
        fall("RowsTypedThenColumnsChosen",
             {{"Option4", ""}, {"Text1", "1"}, {"Option5", ""}, {"Text2", "2"}},
             "<frameset cols=\"2\"></frameset>"),
        fall("FrameEmpty", {{"Option2", ""}}, "<frame scrolling=auto>"),
        fall("FrameEverything",
             {{"Option2", ""},
              {"Text3", "a b.htm"},
              {"Text4", "haupt"},
              {"Text5", "1"},
              {"Text6", "2"},
              {"Combo1", "no"},
              {"Check1", ""}},
             "<frame src=\"a b.htm\" name=\"haupt\" marginwidth=1 marginheight=2 scrolling=no "
             "noresize>"),
        fall("FrameScrollingEmptied", {{"Option2", ""}, {"Combo1", ""}}, "<frame>"),
        fall("FrameScrollingTyped", {{"Option2", ""}, {"Combo1", ""}, {"Combo1", "ye"}},
             "<frame scrolling=ye>"),
        fall("FramesetFieldsLeftBehind", {{"Option4", ""}, {"Text1", "9"}, {"Option2", ""}},
             "<frame scrolling=auto>"),
        fall("NoframeIgnoresEveryField",
             {{"Option4", ""}, {"Text1", "9"}, {"Option2", ""}, {"Text3", "x"}, {"Option3", ""}},
             "<noframes></noframes>"),
        fall("PredefinedTyped", {{"Option6", ""}, {"Text7", "<a>\n\tb"}}, "<a>\r\n\tb"),
        fall("PredefinedEdited", {{"Option6", ""}, {"Picture1", ""}, {"Text7", "X"}},
             "<FRAMESET COLS=\"50%,*\">\r\n\t<FRAME SRC=\"\">\r\n\t<FRAME SRC=\"\">\r\n"
             "</FRAMESET>\r\nX"),
        fall("EditsDiscardedByAnotherPicture",
             {{"Option6", ""}, {"Picture1", ""}, {"Text7", "X"}, {"Picture2", ""}},
             "<FRAMESET ROWS=\"50%,*\">\r\n\t<FRAME SRC=\"\">\r\n\t<FRAME SRC=\"\">\r\n"
             "</FRAMESET>\r\n")),
    fallname);

namespace {

// bild is the 1-based picture number, and text is exactly what that picture puts into the
// document.
struct Vorlage {
    int bild;
    const char *text;
};

// Lets googletest print a parameter as "Picture" and its number instead of raw bytes.
void PrintTo(const Vorlage &v, std::ostream *os) {
    *os << "Picture" << v.bild;
}

// The ten predefined framesets, byte for byte.
const Vorlage vorlagen[] = {
    {1, "<FRAMESET COLS=\"50%,*\">\r\n\t<FRAME SRC=\"\">\r\n\t<FRAME SRC=\"\">\r\n</FRAMESET>\r\n"},
    {2, "<FRAMESET ROWS=\"50%,*\">\r\n\t<FRAME SRC=\"\">\r\n\t<FRAME SRC=\"\">\r\n</FRAMESET>\r\n"},
    {3, "<FRAMESET COLS=\"20%,*,20%\">\r\n\t<FRAME SRC=\"\">\r\n\t<FRAME SRC=\"\">\r\n"
        "\t<FRAME SRC=\"\">\r\n</FRAMESET>\r\n"},
    {4, "<FRAMESET ROWS=\"20%,*,20%\">\r\n\t<FRAME SRC=\"\">\r\n\t<FRAME SRC=\"\">\r\n"
        "\t<FRAME SRC=\"\">\r\n</FRAMESET>\r\n"},
    {5, "<FRAMESET ROWS=\"50%,*\">\r\n<FRAMESET COLS=\"50%,*\">\r\n\t<FRAME SRC=\"\">\r\n"
        "\t<FRAME SRC=\"\">\r\n</FRAMESET>\r\n<FRAMESET COLS=\"50%,*\">\r\n\t<FRAME SRC=\"\">\r\n"
        "\t<FRAME SRC=\"\">\r\n</FRAMESET>\r\n</FRAMESET>\r\n"},
    {6, "<FRAMESET ROWS=\"50%,*\">\r\n<FRAMESET COLS=\"50%,*\">\r\n\t<FRAME SRC=\"\">\r\n"
        "\t<FRAME SRC=\"\">\r\n</FRAMESET>\r\n\t<FRAME SRC=\"\">\r\n</FRAMESET>\r\n"},
    {7, "<FRAMESET ROWS=\"50%,*\">\r\n\t<FRAME SRC=\"\">\r\n<FRAMESET COLS=\"50%,*\">\r\n"
        "\t<FRAME SRC=\"\">\r\n\t<FRAME SRC=\"\">\r\n</FRAMESET>\r\n</FRAMESET>\r\n"},
    {8, "<FRAMESET ROWS=\"10%,*,10%\">\r\n\t<FRAME SRC=\"\">\r\n<FRAMESET COLS=\"20%,*\">\r\n"
        "\t<FRAME SRC=\"\">\r\n\t<FRAME SRC=\"\">\r\n</FRAMESET>\r\n\t<FRAME SRC=\"\">\r\n"
        "</FRAMESET>\r\n"},
    {9, "<FRAMESET ROWS=\"10%,*,10%\">\r\n\t<FRAME SRC=\"\">\r\n<FRAMESET COLS=\"*,20%\">\r\n"
        "\t<FRAME SRC=\"\">\r\n\t<FRAME SRC=\"\">\r\n</FRAMESET>\r\n\t<FRAME SRC=\"\">\r\n"
        "</FRAMESET>\r\n"},
    {10, "<FRAMESET ROWS=\"10%,*,10%\">\r\n\t<FRAME SRC=\"\">\r\n"
         "<FRAMESET COLS=\"20%,*,20%\">\r\n\t<FRAME SRC=\"\">\r\n\t<FRAME SRC=\"\">\r\n"
         "\t<FRAME SRC=\"\">\r\n</FRAMESET>\r\n\t<FRAME SRC=\"\">\r\n</FRAMESET>\r\n"},
};

// Shared by the single tests and by the picture and sketch suites below.
class FrameTest : public PalettenDialogTest {
protected:
    // A document the Frame button accepts: the new document's template holds a body tag.
    Form2 *leer() {
        Form2 *doc = neu();
        // Clearing the template leaves an empty document, so a test can compare its whole text
        // with what OK inserted.
        doc->Text1->setText(QString());
        return doc;
    }

    Frame *frame() { return oeffnen<Frame>("command13", "Command77"); }

    static QWidget *panel(Frame *f, const char *name) { return f->steuerelement(name); }

    // The names come back in the fixed order Frameset, Frame, vordefinierte Frames, and the
    // expected vectors list them in that order.
    static std::vector<const char *> sichtbarePanels(Frame *f) {
        std::vector<const char *> out;
        for (const char *name : {"Frameset", "Frame", "vordefinierte Frames"})
            if (panel(f, name)->isVisible())
                out.push_back(name);
        return out;
    }

    // Clicks at a point four pixels inside the widget's top-left corner rather than at its centre.
    static void klicken(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4)); }
};

class FrameVorlagen : public FrameTest, public ::testing::WithParamInterface<Vorlage> {};

} // namespace

TEST_P(FrameVorlagen, PictureInsertsItsFramesetWithTheCaretBehindIt) {
    Form2 *doc = neu();
    doc->Text1->setText("vorher");
    doc->Text1->setSelStart(6);
    Frame *f = frame();
    ASSERT_TRUE(f);
    klicken(f->steuerelement("Option6"));
    // Picture is indexed from zero while bild counts from one, so Picture3 is Picture[2].
    klicken(f->Picture[std::size_t(GetParam().bild - 1)]);
    f->okKnopf()->click();
    const QString erwartet = QString::fromLatin1(GetParam().text);
    EXPECT_EQ(doc->Text1->text(), "vorher" + erwartet);
    // Each CR LF counts two positions.
    EXPECT_EQ(doc->Text1->selStart(), 6 + erwartet.size());
    // Position 6 is the first inserted character, and it is expected in the tag colour.
    EXPECT_EQ(doc->Text1->colorAt(6), tagfarbe);
}

// Names the ten tests Picture1 to Picture10 after their parameter.
INSTANTIATE_TEST_SUITE_P(Zehn, FrameVorlagen, ::testing::ValuesIn(vorlagen), [](const auto &info) {
    return "Picture" + std::to_string(info.param.bild);
});

// On opening, Option1 is checked, only the Frameset panel shows, neither division is chosen, both
// size boxes are disabled, Combo1 reads "auto" and Text7 is empty.
TEST_F(FrameTest, OpensOnTheFramesetPanelWithBothDivisionsDisabled) {
    leer();
    Frame *f = frame();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QString("Frame"));
    EXPECT_TRUE(f->feld<QRadioButton>("Option1")->isChecked());
    EXPECT_EQ(sichtbarePanels(f), std::vector<const char *>{"Frameset"});
    EXPECT_FALSE(f->feld<QRadioButton>("Option4")->isChecked());
    EXPECT_FALSE(f->feld<QRadioButton>("Option5")->isChecked());
    EXPECT_FALSE(f->steuerelement("Text1")->isEnabled());
    EXPECT_FALSE(f->steuerelement("Text2")->isEnabled());
    EXPECT_EQ(f->wertVon("Combo1"), QString("auto"));
    EXPECT_EQ(f->wertVon("Text7"), QString());
    // The modes across the top, apart from the division's options.
    const int oben = f->steuerelement("Option1")->mapTo(f, QPoint()).y();
    for (const char *name : {"Option2", "Option3", "Option6"})
        EXPECT_EQ(f->steuerelement(name)->mapTo(f, QPoint()).y(), oben) << name;
    // Choosing rows must not uncheck Option1, so the division options form a group of their own,
    // apart from the modes.
    klicken(f->steuerelement("Option4"));
    EXPECT_TRUE(f->feld<QRadioButton>("Option1")->isChecked());
}

TEST_F(FrameTest, EachModeShowsItsPanelInTheOnePlace) {
    leer();
    Frame *f = frame();
    ASSERT_TRUE(f);
    // platz is where the Frameset panel sits when the dialog opens, and every other panel must
    // appear at that same point.
    const QPoint platz = panel(f, "Frameset")->mapTo(f, QPoint());
    // Option3 shows no panel at all. Option1 comes last so the loop ends back in the opening
    // state.
    const std::pair<const char *, std::vector<const char *>> modi[] = {
        {"Option2", {"Frame"}},
        {"Option6", {"vordefinierte Frames"}},
        {"Option3", {}},
        {"Option1", {"Frameset"}},
    };
    for (const auto &[option, panels] : modi) {
        klicken(f->steuerelement(option));
        EXPECT_EQ(sichtbarePanels(f), panels) << option;
        for (const char *p : panels)
            EXPECT_EQ(panel(f, p)->mapTo(f, QPoint()), platz) << p;
    }
}

TEST_F(FrameTest, RowsAndColumnsEnableOnlyTheirOwnBox) {
    leer();
    Frame *f = frame();
    ASSERT_TRUE(f);
    klicken(f->steuerelement("Option4"));
    EXPECT_TRUE(f->steuerelement("Text1")->isEnabled());
    EXPECT_FALSE(f->steuerelement("Text2")->isEnabled());
    klicken(f->steuerelement("Option5"));
    EXPECT_FALSE(f->steuerelement("Text1")->isEnabled());
    EXPECT_TRUE(f->steuerelement("Text2")->isEnabled());
}

TEST_F(FrameTest, ThePickedPictureIsWhiteAndTheOthersButtonFace) {
    leer();
    Frame *f = frame();
    ASSERT_TRUE(f);
    klicken(f->steuerelement("Option6"));
    const QString knopffarbe = farbtext(f->palette().color(QPalette::Button));
    // Picking 3 and then 7 checks that the second pick turns the first picture back to the button
    // colour.
    for (int gewaehlt : {3, 7}) {
        klicken(f->Picture[std::size_t(gewaehlt - 1)]);
        for (int n = 1; n <= 10; ++n)
            EXPECT_EQ(farbtext(f->Picture[std::size_t(n - 1)]->hintergrund()),
                      n == gewaehlt ? QString("#FFFFFF") : knopffarbe)
                << gewaehlt << " " << n;
    }
    // vorlagen[6] is Picture7, the last one picked, so Text7 holds its frameset.
    EXPECT_EQ(f->wertVon("Text7"), QString::fromLatin1(vorlagen[6].text));
}

TEST_F(FrameTest, EnterInTheTemplateTextMakesANewLineAndOkIsDefaultOnlyOutsideIt) {
    Form2 *doc = leer();
    // QPointer turns null if the dialog is deleted when Return triggers OK, which the check at the
    // end allows for.
    QPointer<Frame> f = frame();
    ASSERT_TRUE(f);
    klicken(f->steuerelement("Option6"));
    f->activateWindow();
    f->Text7->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f->Text7->hasFocus());
    // With focus in Text7, OK is not the default button, so Return goes into the text instead of
    // closing the dialog.
    EXPECT_FALSE(f->okKnopf()->isDefault());
    QTest::keyClicks(f->Text7, "a");
    QTest::keyClick(f->Text7, Qt::Key_Return);
    QTest::keyClicks(f->Text7, "b");
    ASSERT_TRUE(f && f->isVisible());
    // The typed newline reads back as CR LF, and the document stays empty while the dialog is
    // open.
    EXPECT_EQ(f->wertVon("Text7"), QString("a\r\nb"));
    EXPECT_TRUE(doc->Text1->text().isEmpty());

    // Once focus leaves Text7, OK is the default again, and Return inserts Text7's text.
    f->steuerelement("Option6")->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(f->okKnopf()->isDefault());
    QTest::keyClick(f->steuerelement("Option6"), Qt::Key_Return);
    EXPECT_EQ(doc->Text1->text(), QString("a\r\nb"));
    EXPECT_TRUE(f.isNull() || !f->isVisible());
}

// An empty Text7 with "XYZ" selected in "abcXYZdef" removes the selection, leaves the caret at 3
// and shows no message.
TEST_F(FrameTest, AnEmptyPredefinedTextReplacesTheSelection) {
    Form2 *doc = neu();
    doc->Text1->setText("abcXYZdef");
    doc->Text1->select(3, 3);
    Frame *f = frame();
    ASSERT_TRUE(f);
    klicken(f->steuerelement("Option6"));
    f->okKnopf()->click();
    EXPECT_EQ(doc->Text1->text(), QString("abcdef"));
    EXPECT_EQ(doc->Text1->selStart(), 3);
    EXPECT_TRUE(d.dialogs->messages.empty());
}

namespace {

struct Skizze {
    int bild;
    std::vector<QLineF> linien;
};

void PrintTo(const Skizze &s, std::ostream *os) {
    *os << "Picture" << s.bild;
}

class FrameSkizzen : public FrameTest, public ::testing::WithParamInterface<Skizze> {};

} // namespace

TEST_P(FrameSkizzen, SketchDrawsTheBordersOfItsLayout) {
    // frameskizze returns lines in unit-square coordinates, and they are compared in order to
    // within 1e-9.
    const std::vector<QLineF> linien = frameskizze(framelayouts[std::size_t(GetParam().bild - 1)]);
    ASSERT_EQ(linien.size(), GetParam().linien.size());
    for (std::size_t i = 0; i < linien.size(); ++i) {
        EXPECT_NEAR(linien[i].x1(), GetParam().linien[i].x1(), 1e-9) << i;
        EXPECT_NEAR(linien[i].y1(), GetParam().linien[i].y1(), 1e-9) << i;
        EXPECT_NEAR(linien[i].x2(), GetParam().linien[i].x2(), 1e-9) << i;
        EXPECT_NEAR(linien[i].y2(), GetParam().linien[i].y2(), 1e-9) << i;
    }

    // On the screen: the middle of every border is drawn dark, a cell's middle is not.
    leer();
    Frame *f = frame();
    ASSERT_TRUE(f);
    klicken(f->steuerelement("Option6"));
    Frameskizze *bild = f->Picture[std::size_t(GetParam().bild - 1)];
    const QImage img = bild->grab().toImage();
    // The unit square is taken to cover the content rectangle inset by 4 pixels at the left and
    // top and by 5 at the right and bottom.
    const QRectF seite = QRectF(bild->contentsRect()).adjusted(4, 4, -5, -5);
    // Maps unit coordinates to pixels, rounding to the nearest one. With a width of 100, for
    // example, x 0.5 lands 50 pixels from the left.
    auto punkt = [&](QPointF p) {
        return QPoint(int(seite.left() + p.x() * seite.width() + 0.5),
                      int(seite.top() + p.y() * seite.height() + 0.5));
    };
    // Takes the darkest grey in the 3 by 3 pixels around the point, so a border drawn one pixel
    // off the rounded centre still counts.
    auto dunkelstes = [&](QPoint mitte) {
        int grau = 255;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                grau = std::min(grau, qGray(img.pixel(mitte + QPoint(dx, dy))));
        return grau;
    };
    for (const QLineF &l : linien)
        EXPECT_LT(dunkelstes(punkt(l.center())), 100) << l.center().x() << "," << l.center().y();
    // (0.05, 0.05) lies before every border in all ten layouts, since no line has a coordinate
    // below 0.1, so it falls inside a cell and must be light.
    EXPECT_GT(qGray(img.pixel(punkt(QPointF(0.05, 0.05)))), 100);
}

// Each line follows its picture's frameset. Picture3 (cols 20%,*,20%) has verticals at 0.2 and
// 0.8. Picture8 (rows 10%,*,10%, middle cols 20%,*) has horizontals at 0.1 and 0.9 and a vertical
// at 0.2 running from 0.1 to 0.9.
INSTANTIATE_TEST_SUITE_P(
    Zehn, FrameSkizzen,
    ::testing::Values(
        Skizze{1, {{0.5, 0, 0.5, 1}}}, Skizze{2, {{0, 0.5, 1, 0.5}}},
        Skizze{3, {{0.2, 0, 0.2, 1}, {0.8, 0, 0.8, 1}}},
        Skizze{4, {{0, 0.2, 1, 0.2}, {0, 0.8, 1, 0.8}}},
        Skizze{5, {{0.5, 0, 0.5, 0.5}, {0, 0.5, 1, 0.5}, {0.5, 0.5, 0.5, 1}}},
        Skizze{6, {{0.5, 0, 0.5, 0.5}, {0, 0.5, 1, 0.5}}},
        Skizze{7, {{0, 0.5, 1, 0.5}, {0.5, 0.5, 0.5, 1}}},
        Skizze{8, {{0, 0.1, 1, 0.1}, {0.2, 0.1, 0.2, 0.9}, {0, 0.9, 1, 0.9}}},
        Skizze{9, {{0, 0.1, 1, 0.1}, {0.8, 0.1, 0.8, 0.9}, {0, 0.9, 1, 0.9}}},
        Skizze{10,
               {{0, 0.1, 1, 0.1}, {0.2, 0.1, 0.2, 0.9}, {0.8, 0.1, 0.8, 0.9}, {0, 0.9, 1, 0.9}}}),
    [](const auto &info) { return "Picture" + std::to_string(info.param.bild); });
