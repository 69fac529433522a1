/*
 * Tests the snippet commands, each of which inserts fixed HTML text into the current document's
 * editor when its toolbar button or menu item is used. A table written out here gives each
 * command's button object name, menu path and expected text. The first test runs every command
 * both ways at the caret and over a selection. The fixture's zuruecksetzen(start, length) restores
 * the editor to the text the expectations show as "vor Wort nach", with that selection. Further
 * tests cover the buttons that ask first, the focus staying in the editor, undo, insertion twice
 * in a row and a menu item that acts on its own window.
 */
#include "fixture.h"

#include <QMap>
#include <QTest>

using namespace quorrel;

namespace {

// A tag pair with only blanks between its tags.
QString paar(const char *tag, int blanks) {
    // Fills %1 with the tag and %2 with blanks; for example, paar("H1", 2) gives "<H1>  </H1>".
    return QString("<%1>%2</%1>").arg(tag, QString(blanks, u' '));
}

// One snippet command: the button's object name, its menu path with & marks and | between levels,
// and the exact text it inserts.
struct Erwartet {
    const char *knopf; // nullptr for items without a button
    const char *menue; // nullptr for buttons without an item
    QString text;
};

// Written out here apart from the program's own table, so that a slip in either shows.
const std::vector<Erwartet> &alle() {
    // The first test checks that the table has 71 entries, and the second relies on the button
    // names listed here.
    static const std::vector<Erwartet> liste = {
        {"H1", "&HTML-Tags|&Überschrift|H1", paar("H1", 2)},
        {"H2", "&HTML-Tags|&Überschrift|H2", paar("H2", 2)},
        {"H3", "&HTML-Tags|&Überschrift|H3", paar("H3", 2)},
        {"H4", "&HTML-Tags|&Überschrift|H4", paar("H4", 2)},
        {"H5", "&HTML-Tags|&Überschrift|H5", paar("H5", 2)},
        {"H6", "&HTML-Tags|&Überschrift|H6", paar("H6", 2)},
        {"HTML", "&HTML-Tags|H&TML", paar("HTML", 7)},
        {"SpeedButton3", "&HTML-Tags|H&EAD", paar("HEAD", 7)},
        {"SpeedButton5", "&HTML-Tags|T&ITLE", paar("TITLE", 7)},
        {"SpeedButton2", "&HTML-Tags|&Zeilenumbruch", "<BR>"},
        {"HR", "&HTML-Tags|Tre&nnlinie", "<HR>"},
        {"SpeedButton9", "&HTML-Tags|&Absatz", "<p>"},
        {"SpeedButton14", "&Frames|&Grundgerüst", paar("FRAMESET", 9)},
        {"SpeedButton16", "&Tabellen|&Grundgerüst", paar("TABLE", 6)},
        {"SpeedButton19", "F&ormulare|&Grundgerüst",
         "<FORM action=\"\" method=post>" + QString(9, u' ') + "</FORM>"},
        {"SpeedButton20", "F&ormulare|&Auswahlliste",
         "<SELECT name=\"\" size=3><OPTION>Eintrag1</OPTION><OPTION>Eintrag2</OPTION>"
         "<OPTION>Eintrag3</OPTION></SELECT>"},
        {"SpeedButton21", "F&ormulare|&Eingabefeld", "<INPUT name=\"\" size=50 maxlength=50>"},
        {"SpeedButton22", "F&ormulare|&Optionsfeld", "<INPUT type=radio name=\"\" value=\"\">Text"},
        {"SpeedButton27", "F&ormulare|&Buttons|&submit", "<INPUT type=submit value=\"\">"},
        {"SpeedButton1", "&HTML-Tags|&BODY", paar("BODY", 7)},
        {"SpeedButton4", "&HTML-Tags|&META", "<META name=\"\" content=\"\">"},
        {"SpeedButton7", "&HTML-Tags|&Kommentar", "<!--  Kommentar  -->"},
        {"SpeedButton6", "&HTML-Tags|&Center", paar("CENTER", 7)},
        {"SpeedButton10", "&HTML-Tags|&Blinken", paar("BLINK", 7)},
        {"SpeedButton11", "&HTML-Tags|Anke&r", "<a name=\"\">Ankertext</a>"},
        {"SpeedButton15", "&Frames|&Container", "<FRAME src=\"\" name=\"\">"},
        {"SpeedButton17", "&Tabellen|&Titelzelle", paar("TH", 7)},
        {"SpeedButton18", "&Tabellen|&Datenzelle", paar("TD", 7)},
        {"SpeedButton38", "&Tabellen|&Zeile", paar("TR", 7)},
        {"SpeedButton24", "F&ormulare|&Textfeld",
         "<TEXTAREA name=\"\" cols=40 rows=50>vordef.Text</TEXTAREA>"},
        {"SpeedButton25", "F&ormulare|&Kontrollfeld",
         "<INPUT type=checkbox name=\"\" value=\"\">Text"},
        {"SpeedButton26", "F&ormulare|&Buttons|&reset", "<INPUT type=reset value=\"\">"},
        {"SpeedButton23", nullptr, "size="},
        {"SpeedButton28", nullptr, "align="},
        {"SpeedButton29", nullptr, "height="},
        {"SpeedButton30", nullptr, "width="},
        {"SpeedButton32", nullptr, paar("FONT", 5)},
        {"SpeedButton34", nullptr, "hspace="},
        {"SpeedButton35", nullptr, "vspace="},
        {"SpeedButton36", nullptr, "border"},
        {"SpeedButton33", nullptr, "noshade"},
        {"SpeedButton49", nullptr, "background=\"\""},
        {"SpeedButton51", nullptr, "<MAP name=\"\">  </MAP>"},
        {"SpeedButton52", nullptr, "<AREA SHAPE=rect COORD=\"\" HREF=\"Dokument\">"},
        {"SpeedButton53", nullptr, paar("DIV", 5)},
        {"SpeedButton40", "&Listen|&Bulletliste", paar("UL", 1)},
        {"SpeedButton41", "&Listen|&numerierte Liste", paar("OL", 1)},
        {"SpeedButton42", "&Listen|Listenein&trag", paar("LI", 1)},
        {"SpeedButton43", nullptr, "type=A,a,i,I"},
        {"SpeedButton44", nullptr, "type=circle,square,disk"},
        {"SpeedButton45", "&HTML-Tags|&Applet",
         "<APPLET code=\"name\" width=100 heigth=50></APPLET>"},
        {"SpeedButton46", "&HTML-Tags|Scri&pt", "<SCRIPT language=\"JavaScript\">  </SCRIPT>"},
        {"SpeedButton47", "&HTML-Tags|Active &X",
         "<OBJECT classid=\"wert\" id=\"name\" width=100 height=50>  </OBJECT>"},
        {"SpeedButton48", "&HTML-Tags|Mar&quee", "<MARQUEE direction=right>Text</MARQUEE>"},
        {nullptr, "&Schrift|&Größe", "<FONT size=5>"},
        {nullptr, "&Schrift|Fe&tt", paar("B", 1)},
        {nullptr, "&Schrift|&kursiv", paar("I", 1)},
        {nullptr, "&Schrift|g&roß", paar("BIG", 1)},
        {nullptr, "&Schrift|K&lein", paar("SMALL", 1)},
        {nullptr, "&Schrift|&unterstrichen", paar("U", 1)},
        {nullptr, "&Schrift|&durchgestrichen", paar("STRIKE", 1)},
        {nullptr, "&Schrift|&tief", paar("SUB", 1)},
        {nullptr, "&Schrift|&hoch", paar("SUP", 1)},
        {nullptr, "Te&xtformatierung|&STRONG", paar("STRONG", 1)},
        {nullptr, "Te&xtformatierung|&Vorformatiert", paar("PRE", 1)},
        {nullptr, "Te&xtformatierung|&Zitat", paar("CITE", 1)},
        {nullptr, "Te&xtformatierung|&Quellcode", paar("CODE", 1)},
        {nullptr, "Te&xtformatierung|&Variable", paar("VAR", 1)},
        {nullptr, "Te&xtformatierung|&Typewriter", paar("TT", 1)},
        {nullptr, "Te&xtformatierung|feste S&chriftweite", paar("KBD", 1)},
        {nullptr, "Te&xtformatierung|&Definition", paar("DFN", 1)},
    };
    return liste;
}

class SchnipselTest : public EinfuegeTest {
protected:
    // The command run by its button or its menu item.
    void ausfuehren(const Erwartet &e, bool perKnopf) {
        // Menu paths contain umlauts, so the UTF-8 literal is converted with fromUtf8.
        if (perKnopf)
            klick(e.knopf);
        else
            ausloesen(QString::fromUtf8(e.menue));
    }
};

} // namespace

TEST_F(SchnipselTest, EverySnippetByButtonAndByMenuAtTheCaretAndOverASelection) {
    // Guards the table size, so a dropped or duplicated row shows.
    ASSERT_EQ(alle().size(), 71u);
    struct Ort {
        int start, laenge;
        QString vorher, nachher;
    } orte[] = {{4, 0, "vor ", "Wort nach"}, {4, 4, "vor ", " nach"}};
    for (const Erwartet &e : alle()) {
        for (bool perKnopf : {true, false}) {
            // Skips the way that a row does not have.
            if ((perKnopf && !e.knopf) || (!perKnopf && !e.menue))
                continue;
            const std::string wo = (perKnopf ? e.knopf : e.menue);
            for (const Ort &o : orte) {
                zuruecksetzen(o.start, o.laenge);
                ausfuehren(e, perKnopf);
                EXPECT_EQ(dokument->Editor->text(), o.vorher + e.text + o.nachher) << wo;
                // The caret ends after the inserted text; for "<BR>" inserted at 4, selStart is 8.
                EXPECT_EQ(dokument->Editor->selStart(), o.start + e.text.size()) << wo;
                EXPECT_EQ(dokument->Editor->selLength(), 0) << wo;
                EXPECT_TRUE(dokument->Editor->modified()) << wo;
            }
        }
    }
    // No snippet may show a message.
    EXPECT_TRUE(d.dialogs->messages.empty());
}

// Every button that is not in the table and whose name does not start with "b" must be one of the
// seven that ask first.
TEST_F(SchnipselTest, ButtonsOfTheTableAndOnlyThoseInsert) {
    QStringList knoepfe;
    for (const Erwartet &e : alle())
        if (e.knopf)
            knoepfe << e.knopf;
    // The colour, image, link and browser buttons ask first; with every question cancelled
    // only "color" and "bgcolor" put in their name.
    const QStringList mitLinkDialog = {"SpeedButton12", "SpeedButton13"};
    // With their question cancelled, only these two buttons still insert their attribute name.
    const QMap<QString, QString> nurName = {{"SpeedButton31", "color="},
                                            {"SpeedButton50", "bgcolor="}};
    int fragende = 0;
    for (QToolButton *k : frame->speedButtons()) {
        const QString name = k->objectName();
        if (knoepfe.contains(name) || name.startsWith("b"))
            continue;
        ++fragende;
        zuruecksetzen(4, 0);
        if (mitLinkDialog.contains(name))
            imDialog([](QDialog *dialog) { dialog->reject(); });
        k->click();
        // value returns an empty string for names not in the map, so the text is expected
        // unchanged and not modified.
        const QString eingefuegt = nurName.value(name);
        EXPECT_EQ(dokument->Editor->text(), "vor " + eingefuegt + "Wort nach")
            << name.toStdString();
        EXPECT_EQ(dokument->Editor->modified(), !eingefuegt.isEmpty()) << name.toStdString();
    }
    EXPECT_EQ(fragende, 7);
    // Ties the total number of buttons to the table's buttons, the seven that ask and seven more.
    EXPECT_EQ(int(knoepfe.size()) + 7 + 7, alleKnoepfe());
}

TEST_F(SchnipselTest, FocusStaysInTheMemoAndTheInsertionCannotBeUndone) {
    dokument->Editor->setFocus();
    zuruecksetzen(0, 0);
    // A real mouse click on the H1 button must leave the focus in the editor.
    QTest::mouseClick(knopf("H1"), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), dokument->Editor);
    for (QToolButton *k : frame->speedButtons())
        EXPECT_EQ(k->focusPolicy(), Qt::NoFocus) << k->objectName().toStdString();
    EXPECT_FALSE(dokument->Editor->document()->isUndoAvailable());
    dokument->Editor->undo();
    // undo has nothing to take back, so the snippet inserted at 0 stays in front of the text.
    EXPECT_EQ(dokument->Editor->text(), paar("H1", 2) + "vor Wort nach");
}

TEST_F(SchnipselTest, TwiceInARowStandsTwiceOnTheLineAndBorderInsideAWordHasNoBlanks) {
    zuruecksetzen(6, 0);
    // Caret at 6 stands between "Wo" and "rt", and "border" goes in there with no blanks around
    // it.
    klick("SpeedButton36");
    EXPECT_EQ(dokument->Editor->text(), QString("vor Woborderrt nach"));
    zuruecksetzen(0, 0);
    // Button, then menu item: the second insertion starts at the caret left after the first, so
    // the same text stands twice on one line.
    klick("SpeedButton45");
    ausloesen("&HTML-Tags|&Applet");
    const QString applet = "<APPLET code=\"name\" width=100 heigth=50></APPLET>";
    EXPECT_EQ(dokument->Editor->text(), applet + applet + "vor Wort nach");
    EXPECT_EQ(dokument->Editor->lines().size(), 1);
}

TEST_F(SchnipselTest, AMenuItemWithoutAButtonInsertsIntoItsOwnWindow) {
    // The second window becomes current but holds only an empty line, so any text put into it
    // would show.
    EditForm *zweites = neu();
    dokument->Editor->setModified(false);
    // the first window's own item, while the second is current
    for (QAction *a : dokument->menues().at(8)->actions())
        if (a->text() == "&Größe")
            a->trigger();
    EXPECT_EQ(dokument->Editor->text(), QString("<FONT size=5>vor Wort nach"));
    EXPECT_EQ(zweites->Editor->text(), QString("\r\n"));
}
