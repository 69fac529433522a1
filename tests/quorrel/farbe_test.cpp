/*
 * Checks the frame's colour commands against a list of 47 colour texts written out in this file.
 * FarbeHex yields text only for a colour in that list, the platform's basic palette holds the same
 * colours, and three speed buttons insert the text with their own prefix. FarbeTest adds
 * zuletztAngeboten, which reads the initial colour of the last colour dialog call recorded by the
 * dialog double, so tests can follow which colour each dialog opens on. Colour answers are queued
 * one per dialog, and nullopt stands for a cancelled dialog.
 */
#include "fixture.h"

#include "farbfeld.h"
#include "farbtabelle.h"
#include "quickpageform.h"

#include "platform/services/dialogs.h"

#include <QSet>

using namespace quorrel;

namespace {

class FarbeTest : public EinfuegeTest {
protected:
    // Fails the test and returns an invalid QColor when no colour dialog was opened; a call
    // without an initial colour also gives an invalid QColor.
    QColor zuletztAngeboten() const {
        EXPECT_FALSE(d.dialogs->colorCalls.empty());
        return d.dialogs->colorCalls.empty()
                   ? QColor()
                   : d.dialogs->colorCalls.back().initial.value_or(QColor());
    }
};

// Written out apart from the program's table, so that a slip in either shows.
const char *const tabelle[] = {
    "#000000", "#000040", "#000080", "#0000A0", "#0000FF", "#004000", "#004040", "#004080",
    "#008000", "#008040", "#008080", "#0080C0", "#0080FF", "#00FF00", "#00FF40", "#00FF80",
    "#00FFFF", "#400000", "#400040", "#400080", "#408080", "#800000", "#800040", "#800080",
    "#8000FF", "#804000", "#804040", "#808000", "#808040", "#808080", "#8080C0", "#8080FF",
    "#80FF00", "#80FF80", "#80FFFF", "#C0C0C0", "#FF0000", "#FF0080", "#FF00FF", "#FF8000",
    "#FF8040", "#FF8080", "#FF80C0", "#FF80FF", "#FFFF00", "#FFFF80", "#FFFFFF"};

} // namespace

TEST_F(FarbeTest, FarbeHexGivesTheTextOfEachTableColourAndNoneForAnyOther) {
    for (const char *text : tabelle) {
        d.dialogs->colorAnswers.push_back(QColor(QString(text)));
        QString ergebnis = "vorher";
        // Each table colour returns exactly its text from the list.
        frame->FarbeHex(ergebnis);
        EXPECT_EQ(ergebnis, QString(text));
    }
    // These two colours are not in the list, so the result keeps what it held before, as it does
    // for a cancelled dialog.
    for (const QColor &fremd : {QColor(1, 2, 3), QColor(192, 0, 0)}) {
        d.dialogs->colorAnswers.push_back(fremd);
        QString ergebnis = "vorher";
        frame->FarbeHex(ergebnis);
        EXPECT_EQ(ergebnis, QString("vorher")) << fremd.name().toStdString();
    }
    d.dialogs->colorAnswers.push_back(std::nullopt);
    QString ergebnis = "vorher";
    frame->FarbeHex(ergebnis);
    EXPECT_EQ(ergebnis, QString("vorher"));
    EXPECT_EQ(farbTexte().size(), 47);
}

// What the commands know is what the colour dialog offers as its basic colours.
TEST_F(FarbeTest, TheTableIsTheColourDialogsBasicPalette) {
    QSet<QString> angeboten;
    for (QRgb rgb : platform::basicColors())
        angeboten << QColor(rgb).name().toUpper();
    QSet<QString> bekannt;
    for (const char *text : tabelle)
        bekannt << text;
    // The palette's 48 entries equal the 47 distinct texts as a set, so the palette holds one
    // colour twice.
    EXPECT_EQ(angeboten, bekannt);
    EXPECT_EQ(platform::basicColors().size(), 48u);
}

TEST_F(FarbeTest, TheThreeColourCommandsWithRedCancelAndAColourOutsideTheTable) {
    const struct Fall {
        const char *knopf;
        std::optional<QColor> antwort;
        int start, laenge;
        QString text;
        bool geaendert;
    } faelle[] = {
        {"SpeedButton39", QColor(255, 0, 0), 4, 0, "vor #FF0000Wort nach", true},
        {"SpeedButton31", QColor(255, 0, 0), 4, 0, "vor color=#FF0000Wort nach", true},
        {"SpeedButton50", QColor(255, 0, 0), 4, 4, "vor bgcolor=#FF0000 nach", true},
        {"SpeedButton39", QColor(255, 0, 0), 4, 4, "vor #FF0000 nach", true},
        {"SpeedButton31", std::nullopt, 4, 0, "vor color=Wort nach", true},
        {"SpeedButton50", std::nullopt, 4, 4, "vor bgcolor= nach", true},
        {"SpeedButton31", QColor(192, 0, 0), 4, 0, "vor color=Wort nach", true},
        // nothing to put in: the selection stays and the document is not touched
        {"SpeedButton39", std::nullopt, 4, 4, "vor Wort nach", false},
        {"SpeedButton39", QColor(192, 0, 0), 4, 4, "vor Wort nach", false},
    };
    // Going by the expected texts, the document reads "vor Wort nach"; start 4 with length 0 is
    // the caret before Wort, and length 4 selects Wort.
    for (const Fall &f : faelle) {
        zuruecksetzen(f.start, f.laenge);
        d.dialogs->colorAnswers.push_back(f.antwort);
        klick(f.knopf);
        EXPECT_EQ(dokument->Editor->text(), f.text) << f.knopf;
        EXPECT_EQ(dokument->Editor->modified(), f.geaendert) << f.knopf;
        if (!f.geaendert)
            EXPECT_EQ(dokument->Editor->selText(), QString("Wort")) << f.knopf;
        else
            EXPECT_EQ(dokument->Editor->selStart(), f.text.indexOf(f.laenge ? " nach" : "Wort"));
    }
    // Every colour dialog had a queued answer.
    EXPECT_EQ(d.dialogs->unscripted, 0);
}

TEST_F(FarbeTest, TheDialogOpensOnTheColourConfirmedLastByAnyCommandOrSwatch) {
    zuruecksetzen(0, 0);
    d.dialogs->colorAnswers.push_back(QColor(255, 0, 0));
    klick("SpeedButton31");
    // The first dialog opens on black, before any colour has been confirmed.
    EXPECT_EQ(zuletztAngeboten(), QColor(Qt::black));

    // a Quick Page swatch offers red, and green chosen there is what "bgcolor" offers next
    d.dialogs->colorAnswers.push_back(QColor(0, 255, 0));
    QColor imFeld;
    imDialog([&](QDialog *dialog) {
        auto *feld = dialog->findChild<Farbfeld *>("lLinkcolor");
        ASSERT_NE(feld, nullptr);
        // Clicking the swatch opens the colour dialog on the last confirmed colour and takes the
        // green answered there.
        QTest::mouseClick(feld, Qt::LeftButton);
        imFeld = feld->farbe();
        // The Quick Page is rejected, yet the green confirmed in its swatch dialog is still
        // remembered.
        dialog->reject();
    });
    ausloesen("&Datei|&Neu|&Quick Page");
    EXPECT_EQ(zuletztAngeboten(), QColor(255, 0, 0));
    EXPECT_EQ(imFeld, QColor(0, 255, 0));

    const struct {
        const char *knopf;
        std::optional<QColor> antwort;
        QColor angeboten;
    } folge[] = {{"SpeedButton50", std::nullopt, QColor(0, 255, 0)},
                 {"SpeedButton39", QColor(192, 0, 0), QColor(0, 255, 0)},
                 // a colour outside the table gives no text, yet the dialog keeps it
                 {"SpeedButton31", std::nullopt, QColor(192, 0, 0)}};
    // A cancel leaves the remembered colour as it was; 192,0,0 yields no text but becomes the
    // colour the next dialog opens on.
    for (const auto &f : folge) {
        d.dialogs->colorAnswers.push_back(f.antwort);
        klick(f.knopf);
        EXPECT_EQ(zuletztAngeboten(), f.angeboten) << f.knopf;
    }
}
