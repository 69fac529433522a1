/*
 * Tests the new-document templates: the plain HTML and frame-index templates, and the Quick Page
 * dialog, whose values are turned into a page by quickPageZeilen. The fixture's quickPage opens
 * the dialog from the menu, lets a callback fill it in, then clicks BitBtn1 to confirm. Clicking
 * BitBtn2 instead leaves no new document. The tests check whole page texts with CR LF line ends.
 * They also check that typed texts remain for the next opening while colours return to their start
 * values, and that a pasted text of several lines gives only its first line.
 */
#include "fixture.h"

#include "farbfeld.h"
#include "quickpageform.h"
#include "vorlagen.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace quorrel;

namespace {

class VorlagenTest : public QuorrelTest {
protected:
    // The dialog is the frame's kept QuickPageForm, the same object at every opening, which is why
    // typed texts are still there the next time.
    QuickPageForm *form() const { return frame->quickPageForm; }

    // Quick Page through the menu; `eingeben` fills the dialog, then OK.
    void quickPage(std::function<void(QuickPageForm &)> eingeben = {}) {
        // The callback is registered before the menu command that opens the dialog runs.
        imDialog([this, eingeben](QDialog *) {
            if (eingeben)
                eingeben(*form());
            form()->BitBtn1->click();
        });
        ausloesen("&Datei|&Neu|&Quick Page");
    }
};

// Each line of a document ends in CR LF, so the expected texts are joined with it and end with it
// too.
const QString crlf = "\r\n";

QString zeilen(const QStringList &liste) {
    // For example, {"a", "b"} gives "a\r\nb\r\n".
    return liste.join(crlf) + crlf;
}

// The page for untouched start values: empty META attributes, the default title and colours, and
// no mailto line, since no address is given.
const QStringList mitStartwerten = {
    "",
    "",
    "<HTML>",
    "<HEAD>",
    "<META name=\"description\" Content=\"\">",
    "<META name=\"keywords\" Content=\"\">",
    "<META name=\"NameAutor\" Content=\"\">",
    "",
    "<TITLE>My Homepage</TITLE>",
    "",
    "</HEAD>",
    "",
    "<BODY bgcolor=#FFFFFF link=#0000FF vlink=#800080 alink=#FF0000>",
    "",
    "<CENTER><H1>My Homepage</H1></CENTER>",
    "<CENTER>Diese Seite wird betreut durch",
    "</CENTER>",
    "<BR>",
    "",
    "</BODY>",
    "</HTML>",
};

} // namespace

TEST_F(VorlagenTest, TheTwoTemplatesFromTheFrameAndFromADocumentWindow) {
    const QString html = zeilen(
        {"", "<HTML>", "<HEAD>", "", "<TITLE> ..Ihr Titel der WEB Seite.. </TITLE>", "", "</HEAD>",
         "", "<BODY text=#000000 link=red vlink=black alink=green>", "", "</BODY>", "</HTML>"});
    const QString frameset = zeilen(
        {"", "<HTML>", "<HEAD>", "", "<TITLE> ..Ihr Titel der WEB Seite.. </TITLE>", "", "</HEAD>",
         "", "<FRAMESET>", "", ".. Ihre Framedefinitionen ..", "", "</FRAMESET>", "</HTML>"});
    const struct {
        const char *eintrag;
        QString text;
        int zeilen;
    } faelle[] = {{"&Datei|&Neu|&HTML Dokument", html, 12},
                  {"&Datei|&Neu|&Frame Indexdatei", frameset, 14},
                  {"&Datei|&Neu|&HTML Dokument", html, 12}};
    for (const auto &f : faelle) {
        EditForm *vorher = frame->aktivesDokument();
        ausloesen(f.eintrag);
        EditForm *dokument = frame->aktivesDokument();
        ASSERT_NE(dokument, nullptr);
        ASSERT_NE(dokument, vorher);
        EXPECT_EQ(dokument->Editor->text(), f.text) << f.eintrag;
        // The 12 entries each end in CR LF and give 12 lines, with no empty line counted after the
        // last end.
        EXPECT_EQ(dokument->Editor->lines().size(), f.zeilen) << f.eintrag;
        // The cursor stands at the end of the inserted template.
        EXPECT_EQ(dokument->Editor->selStart(), f.text.size());
        EXPECT_TRUE(dokument->Editor->modified());
        EXPECT_EQ(dokument->windowTitle(), QString("Untitled"));
        // The tag button H1 is enabled as soon as a document is open.
        EXPECT_TRUE(knopf("H1")->isEnabled());
    }
    EXPECT_EQ(frame->dokumente().size(), 3u);
    // a modified new page asks before it goes
    frame->aktivesDokument()->unterfenster()->close();
    // New pages count as modified, so closing the active one asks the question through the
    // scripted dialogs.
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].text, QString("Save changes to Untitled?"));
}

TEST_F(VorlagenTest, QuickPageConfirmedAtOnceGivesThePageOfTheStartValues) {
    QWidget *fokus = nullptr;
    // The focus is read inside the dialog before OK is clicked; it starts on BitBtn1.
    quickPage([&](QuickPageForm &f) { fokus = f.focusWidget(); });
    EXPECT_EQ(fokus, form()->BitBtn1);
    EditForm *dokument = frame->aktivesDokument();
    ASSERT_NE(dokument, nullptr);
    EXPECT_EQ(dokument->Editor->text(), zeilen(mitStartwerten));
    EXPECT_EQ(dokument->windowTitle(), QString("Untitled"));
    EXPECT_TRUE(dokument->Editor->modified());
    EXPECT_EQ(dokument->Editor->selStart(), dokument->Editor->textLength());
    EXPECT_FALSE(form()->isVisible());
}

TEST_F(VorlagenTest, TypedValuesGoInAsTypedAndTheDialogKeepsThemForTheNextTime) {
    quickPage([](QuickPageForm &f) {
        // Leading spaces, angle brackets, the ampersand and the quotes all reach the TITLE line
        // unchanged.
        f.eTitel->setText("  <Titel> & \"mehr\"");
        f.eEmail->setText("ich@beispiel.de");
        // A background name with a space goes into BODY in quotes, ahead of the colours.
        f.eBackground->setText("bild 1.gif");
        f.ekeywords->setText("a,b");
        f.eContents->setText("Inhalt");
        // The LF of the multi-line text becomes CR LF inside the CENTER line.
        f.mText->setPlainText("eins\nzwei");
    });
    QString text = frame->aktivesDokument()->Editor->text();
    EXPECT_TRUE(text.contains(crlf + "<TITLE>  <Titel> & \"mehr\"</TITLE>" + crlf));
    EXPECT_TRUE(text.contains(crlf +
                              "<BODY background=\"bild 1.gif\" bgcolor=#FFFFFF link=#0000FF "
                              "vlink=#800080 alink=#FF0000>" +
                              crlf));
    EXPECT_TRUE(text.contains(crlf + "<CENTER>eins" + crlf + "zwei</CENTER>" + crlf));
    EXPECT_TRUE(text.contains(crlf + "<META name=\"keywords\" Content=\"a,b\">" + crlf));
    EXPECT_TRUE(text.contains(crlf + "<META name=\"description\" Content=\"Inhalt\">" + crlf));
    // an address with an empty author
    EXPECT_TRUE(text.endsWith(crlf + "<BR>" + crlf +
                              "<CENTER><A HREF=\"mailto:ich@beispiel.de\">Email an </A></CENTER>" +
                              crlf + crlf + "</BODY>" + crlf + "</HTML>" + crlf));

    // reopened: the texts typed before, the start colours; a new colour chosen, then cancelled
    QStringList gesehen;
    QList<QColor> farben;
    // The dialog is reopened and left with BitBtn2. The texts typed before are shown, the swatches
    // are back at the start colours, and the newly typed author stays in the field but never
    // reaches frame->Quick.
    imDialog([&](QDialog *) {
        gesehen << form()->eTitel->text() << form()->eEmail->text() << form()->mText->toPlainText();
        for (Farbfeld *feld :
             {form()->lbackcolor, form()->lLinkcolor, form()->llinkklickcolor, form()->lLinkvisit})
            farben << feld->farbe();
        form()->eAutor->setText("Nur getippt");
        form()->BitBtn2->click();
    });
    const auto vorher = frame->dokumente().size();
    ausloesen("&Datei|&Neu|&Quick Page");
    EXPECT_EQ(gesehen, QStringList({"  <Titel> & \"mehr\"", "ich@beispiel.de", "eins\nzwei"}));
    // The order is background, link, link-click and visited. In BODY, llinkklickcolor becomes
    // alink and lLinkvisit becomes vlink.
    EXPECT_EQ(farben, QList<QColor>({QColor("#FFFFFF"), QColor("#0000FF"), QColor("#FF0000"),
                                     QColor("#800080")}));
    EXPECT_EQ(frame->dokumente().size(), vorher);
    EXPECT_EQ(form()->eAutor->text(), QString("Nur getippt"));
    EXPECT_EQ(frame->Quick.autor, QString());
}

TEST_F(VorlagenTest, SwatchesSetTheirColourAndACancelledDialogKeepsTheValue) {
    // One answer is scripted for each swatch click. The nullopt is a cancelled colour dialog, so
    // lLinkcolor keeps #0000FF.
    d.dialogs->colorAnswers = {QColor(0x80, 0x80, 0x80), std::nullopt, QColor(192, 0, 0),
                               QColor(0, 0, 0)};
    QList<QColor> farben;
    quickPage([&](QuickPageForm &f) {
        for (Farbfeld *feld : {f.lbackcolor, f.lLinkcolor, f.llinkklickcolor, f.lLinkvisit}) {
            QTest::mouseClick(feld, Qt::LeftButton);
            farben << feld->farbe();
        }
    });
    EXPECT_EQ(farben, QList<QColor>({QColor("#808080"), QColor("#0000FF"), QColor("#FF0000"),
                                     QColor("#000000")}));
    EXPECT_TRUE(frame->aktivesDokument()->Editor->text().contains(
        "<BODY bgcolor=#808080 link=#0000FF vlink=#000000 alink=#FF0000>"));
    // the next start begins with the start colours again
    quickPage();
    EXPECT_EQ(frame->aktivesDokument()->Editor->text(), zeilen(mitStartwerten));
}

// The page builder alone: empty values leave empty attributes, an author only with an address.
TEST(QuickPageZeilen, ValuesAsTypedAndTheMailLineOnlyWithAnAddress) {
    QuickWerte w;
    // Start values give 19 lines, and an address adds one more.
    EXPECT_EQ(quickPageZeilen(w).size(), 19);
    EXPECT_EQ(quickPageZeilen(w).at(3), QString("<META name=\"description\" Content=\"\">"));
    w.autor = "Eva";
    // An author without an address gives no mailto line.
    EXPECT_FALSE(quickPageZeilen(w).join("|").contains("mailto"));
    w.email = "e@x";
    // "%1" and a quote go in as typed, with no substitution and no escaping, as the BODY line at
    // index 11 shows.
    w.hintergrund = "%1 \"";
    const QStringList z = quickPageZeilen(w);
    ASSERT_EQ(z.size(), 20);
    // With the address set, the mailto line sits at index 16 and names the author after "Email
    // an".
    EXPECT_EQ(z.at(16), QString("<CENTER><A HREF=\"mailto:e@x\">Email an Eva</A></CENTER>"));
    EXPECT_EQ(z.at(11), QString("<BODY background=\"%1 \"\" bgcolor=#FFFFFF link=#0000FF "
                                "vlink=#800080 alink=#FF0000>"));
    // angefuegt ends every entry with CR LF, so an empty last entry gives an empty last line.
    EXPECT_EQ(angefuegt({"a", ""}), QString("a\r\n\r\n"));
}

// A text of several lines pasted into a one-line field gives its first line: the page gets no
// lone LF among its CR LF line ends.
TEST_F(VorlagenTest, APastedTextOfSeveralLinesGivesItsFirstLine) {
    quickPage([](QuickPageForm &f) {
        for (QLineEdit *feld :
             {f.eTitel, f.eBackground, f.eAutor, f.eEmail, f.ekeywords, f.eContents}) {
            feld->clear();
            feld->setFocus();
            // The clipboard holds the field's object name, an LF, a second line and a CR LF; only
            // the name may arrive in the field.
            QGuiApplication::clipboard()->setText(feld->objectName() + "\nzweite Zeile\r\n");
            QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
        }
    });
    const QString text = frame->aktivesDokument()->Editor->text();
    EXPECT_TRUE(text.contains(crlf + "<TITLE>eTitel</TITLE>" + crlf));
    EXPECT_FALSE(text.contains("zweite Zeile"));
    // Equal counts of LF and CR LF mean that every LF in the page belongs to a CR LF.
    EXPECT_EQ(text.count(u'\n'), text.count(crlf));
}
