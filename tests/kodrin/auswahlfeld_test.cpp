// The selection that fills the field of the find, replace and anchor dialogs.
#include "dialoge.h"

namespace {

using AuswahlfeldTest = KodrinDialogTest;

// A selection goes into the field whole, also a long one; one longer than a one-line field lays
// out in a moment (a whole page selected) leaves the field empty, so the dialog comes at once and
// takes keys. Cancelled, the page and its selection stay.
TEST_F(AuswahlfeldTest, ASelectionTooLongForTheFieldLeavesItEmpty) {
    const int hoechstens = kodrin::Dialogform::auswahlHoechstens;
    for (const int laenge : {hoechstens, hoechstens + 1}) {
        const QString auswahl = QString(laenge - 2, u'x') + "\r\n";
        const QString inhalt = "a" + auswahl + "b";
        for (const char *befehl : {"mnu_Suchen", "mnu_Replace", "mnu_anker"}) {
            const std::string fall = std::string(befehl) + ", " + std::to_string(laenge);
            kodrin::frmChild *doc = dokument(inhalt, 1, laenge);
            QString feld = "(no dialog)";
            ASSERT_TRUE(bedienen(befehl, {{}, {}, Schluss::Esc}, [&](kodrin::Dialogform *form) {
                feld = form->feld("Text1")->text();
            })) << fall;
            EXPECT_TRUE(feld == (laenge <= hoechstens ? auswahl : QString())) << fall;
            EXPECT_TRUE(doc->Text1->text() == inhalt) << fall;
            EXPECT_EQ(doc->Text1->selStart(), 1) << fall;
            EXPECT_EQ(doc->Text1->selLength(), laenge) << fall;
            doc->Changed = false;
            closeDocument(doc);
        }
    }
}

} // namespace
