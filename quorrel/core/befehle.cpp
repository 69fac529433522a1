/*
 * Holds the single table of commands for the program's three panels and for the document window's
 * items that have no button, plus a lookup by name over it. The table is a function-local static,
 * built on the first call to befehle() and kept unchanged for the program's life, so references
 * and pointers into it stay valid. Each row gives a name, an Art, a Tafel with a row and a group,
 * a caption, a Bild, a hint, a '|'-separated menu path and the text inserted, such as "<H1>
 * </H1>". Only one row, SpeedButton19, sets the trailing flag. The rows stand grouped by panel and
 * row, as their comments mark.
 */
#include "befehle.h"

#include <cstring>

namespace quorrel {
namespace {

constexpr Art S = Art::Schnipsel;
// Used by the three rows whose captions mention colour (color, color toHEX, bgcolor).
constexpr Art Farbe = Art::Farbe;
// P1 to P3 name the panel each button row belongs to.
constexpr Tafel P1 = Tafel::Panel1;
constexpr Tafel P2 = Tafel::Panel2;
constexpr Tafel P3 = Tafel::Panel3;
// Marks items placed on no panel; every such row has row and group 0 and an empty caption and
// hint, and only a menu path and inserted text.
constexpr Tafel Menue = Tafel::Keine;
// Rows of the table either name a Bild or use Ohne. Some Ohne rows still carry a caption, such as
// "H1" or "Eigenschaften:", and the menu-only rows have none.
constexpr Bild Ohne = Bild::Keins;

} // namespace

// Group -1 stands at the panel's right end.
const std::vector<Befehl> &befehle() {
    // One row a line, so that a row reads as a whole.
    // clang-format off
    static const std::vector<Befehl> tabelle = {
        // Panel2, upper row
        {"H1", S, P2, 1, 1, "H1", Ohne, "Überschrift mit maximaler Größe", "&HTML-Tags|&Überschrift|H1", "<H1>  </H1>"},
        {"H2", S, P2, 1, 1, "H2", Ohne, "Überschrift mit zweitgrößter Größe", "&HTML-Tags|&Überschrift|H2", "<H2>  </H2>"},
        {"H3", S, P2, 1, 1, "H3", Ohne, "Überschrift mittlerer Größe", "&HTML-Tags|&Überschrift|H3", "<H3>  </H3>"},
        {"HTML", S, P2, 1, 2, "html", Ohne, "HTML Tag", "&HTML-Tags|H&TML", "<HTML>       </HTML>"},
        {"SpeedButton3", S, P2, 1, 2, "head", Ohne, "HEAD Tag", "&HTML-Tags|H&EAD", "<HEAD>       </HEAD>"},
        {"SpeedButton5", S, P2, 1, 2, "title", Ohne, "TITLE Tag", "&HTML-Tags|T&ITLE", "<TITLE>       </TITLE>"},
        {"SpeedButton2", S, P2, 1, 2, "BR", Ohne, "Zeilenumbruch", "&HTML-Tags|&Zeilenumbruch", "<BR>"},
        {"HR", S, P2, 1, 2, "HR", Ohne, "Trennlinie einfügen", "&HTML-Tags|Tre&nnlinie", "<HR>"},
        {"SpeedButton9", S, P2, 1, 2, "<p>", Ohne, "Neuer Absatz", "&HTML-Tags|&Absatz", "<p>"},
        {"SpeedButton8", Art::Grafik, P2, 1, 2, "", Bild::Grafik, "Verweis auf Bild", "&HTML-Tags|Bi&ld", ""},
        {"SpeedButton13", Art::Bildlink, P2, 1, 2, "Link", Bild::Bildlink, "Verweissensitive Grafik", "&HTML-Tags|verweissen. &Grafik", ""},
        {"SpeedButton14", S, P2, 1, 3, "FRAME base", Ohne, "FRAME Gerüst", "&Frames|&Grundgerüst", "<FRAMESET>         </FRAMESET>"},
        {"SpeedButton16", S, P2, 1, 4, "", Bild::Tabelle, "Tabellengerüst", "&Tabellen|&Grundgerüst", "<TABLE>      </TABLE>"},
        {"SpeedButton19", S, P2, 1, 5, "", Bild::Formular, "Formular Gerüst", "F&ormulare|&Grundgerüst", "<FORM action=\"\" method=post>         </FORM>", true},
        {"SpeedButton20", S, P2, 1, 5, "", Bild::Auswahlliste, "Auswahlliste", "F&ormulare|&Auswahlliste", "<SELECT name=\"\" size=3><OPTION>Eintrag1</OPTION><OPTION>Eintrag2</OPTION><OPTION>Eintrag3</OPTION></SELECT>"},
        {"SpeedButton21", S, P2, 1, 5, "", Bild::Eingabefeld, "Eingabefeld einzeilig", "F&ormulare|&Eingabefeld", "<INPUT name=\"\" size=50 maxlength=50>"},
        {"SpeedButton22", S, P2, 1, 5, "", Bild::Optionsfeld, "Optionsfeld", "F&ormulare|&Optionsfeld", "<INPUT type=radio name=\"\" value=\"\">Text"},
        {"SpeedButton27", S, P2, 1, 5, "submit", Ohne, "Übertragen Schalter", "F&ormulare|&Buttons|&submit", "<INPUT type=submit value=\"\">"},
        // Panel2, lower row
        {"H4", S, P2, 2, 1, "H4", Ohne, "Überschrift mittlerer Größe", "&HTML-Tags|&Überschrift|H4", "<H4>  </H4>"},
        {"H5", S, P2, 2, 1, "H5", Ohne, "kleine Überschrift", "&HTML-Tags|&Überschrift|H5", "<H5>  </H5>"},
        {"H6", S, P2, 2, 1, "H6", Ohne, "kleinsteÜberschrift", "&HTML-Tags|&Überschrift|H6", "<H6>  </H6>"},
        {"SpeedButton1", S, P2, 2, 2, "body", Ohne, "BODY Tag", "&HTML-Tags|&BODY", "<BODY>       </BODY>"},
        {"SpeedButton4", S, P2, 2, 2, "meta", Ohne, "META Informationen", "&HTML-Tags|&META", "<META name=\"\" content=\"\">"},
        {"SpeedButton7", S, P2, 2, 2, "", Bild::Kommentar, "Kommentar einfügen", "&HTML-Tags|&Kommentar", "<!--  Kommentar  -->"},
        {"SpeedButton6", S, P2, 2, 2, "Center", Ohne, "Zentrieren", "&HTML-Tags|&Center", "<CENTER>       </CENTER>"},
        {"SpeedButton10", S, P2, 2, 2, "", Bild::Blinken, "Blinkenden Text einfügen", "&HTML-Tags|&Blinken", "<BLINK>       </BLINK>"},
        {"SpeedButton12", Art::Link, P2, 2, 2, "", Bild::Link, "Link an URL", "&HTML-Tags|&Link", ""},
        {"SpeedButton11", S, P2, 2, 2, "Anker", Ohne, "Anker, Sprung in Dokument definieren", "&HTML-Tags|Anke&r", "<a name=\"\">Ankertext</a>"},
        {"SpeedButton15", S, P2, 2, 3, "FRAME cont", Ohne, "FRAME Container mit Detailangaben", "&Frames|&Container", "<FRAME src=\"\" name=\"\">"},
        {"SpeedButton17", S, P2, 2, 4, "", Bild::Titelzelle, "Titelfeld", "&Tabellen|&Titelzelle", "<TH>       </TH>"},
        {"SpeedButton18", S, P2, 2, 4, "", Bild::Datenzelle, "Datenfeld", "&Tabellen|&Datenzelle", "<TD>       </TD>"},
        {"SpeedButton38", S, P2, 2, 4, "Zeile", Ohne, "Tabellezeile", "&Tabellen|&Zeile", "<TR>       </TR>"},
        {"SpeedButton24", S, P2, 2, 5, "", Bild::Textfeld, "Textfeld", "F&ormulare|&Textfeld", "<TEXTAREA name=\"\" cols=40 rows=50>vordef.Text</TEXTAREA>"},
        {"SpeedButton25", S, P2, 2, 5, "", Bild::Checkbox, "Checkbox", "F&ormulare|&Kontrollfeld", "<INPUT type=checkbox name=\"\" value=\"\">Text"},
        {"SpeedButton26", S, P2, 2, 5, "reset", Ohne, "Reset Schalter", "F&ormulare|&Buttons|&reset", "<INPUT type=reset value=\"\">"},
        {"SpeedButton37", Art::Testen, P2, 1, -1, "Testen", Bild::Testen, "Browser starten und Document testen", "", ""},
        // Panel1: file and clipboard buttons, then the attributes
        {"bOpen", Art::Oeffnen, P1, 1, 1, "", Bild::Oeffnen, "Datei öffnen", "", ""},
        {"bSave", Art::Speichern, P1, 1, 1, "", Bild::Speichern, "Datei speichern", "", ""},
        {"bPrint", Art::Drucken, P1, 1, 1, "", Bild::Drucken, "Datei drucken", "", ""},
        {"bCut", Art::Ausschneiden, P1, 1, 1, "", Bild::Ausschneiden, "Ausschneiden", "", ""},
        {"bCopy", Art::Kopieren, P1, 1, 1, "", Bild::Kopieren, "In Zwischenablage kopieren", "", ""},
        {"bPaste", Art::Einfuegen, P1, 1, 1, "", Bild::Einfuegen, "Aus Zwischenablage einfügen", "", ""},
        {"bDelete", Art::Loeschen, P1, 1, 1, "", Bild::Loeschen, "Selektion löschen", "", ""},
        {"Label1", Art::Beschriftung, P1, 1, 2, "Eigenschaften:", Ohne, "", "", ""},
        {"SpeedButton23", S, P1, 1, 3, "size", Ohne, "Eigenschaft Grösse", "", "size="},
        {"SpeedButton28", S, P1, 1, 3, "align", Ohne, "Eigenschaft Ausrichtung", "", "align="},
        {"SpeedButton29", S, P1, 1, 3, "height", Ohne, "Eigenschaft Höhe", "", "height="},
        {"SpeedButton30", S, P1, 1, 3, "width", Ohne, "Eigenschaft Breite", "", "width="},
        {"SpeedButton31", Farbe, P1, 1, 3, "color", Ohne, "Farbe wählen", "", "color="},
        {"SpeedButton32", S, P1, 1, 3, "font", Ohne, "Font Tag", "", "<FONT>     </FONT>"},
        {"SpeedButton34", S, P1, 1, 3, "hspace", Ohne, "horizontalen Abstand einsetzen", "", "hspace="},
        {"SpeedButton35", S, P1, 1, 3, "vspace", Ohne, "vertikalen Abstand einsetzen", "", "vspace="},
        {"SpeedButton36", S, P1, 1, 3, "border", Ohne, "Rahmen für Tabellen", "", "border"},
        {"SpeedButton33", S, P1, 1, 3, "noshade", Ohne, "Schattierung von Rahmen ausschalten", "", "noshade"},
        {"SpeedButton39", Farbe, P1, 1, 3, "color toHEX", Ohne, "Farbe auswählen. Farbe wird als HEX Zahl eingefügt", "", ""},
        {"SpeedButton49", S, P1, 2, 3, "background", Ohne, "Festlegen eines Hintergrundbildes (nur innerhalb des BODY Tags", "", "background=\"\""},
        {"SpeedButton50", Farbe, P1, 2, 3, "bgcolor", Ohne, "Festlegen der Hintergrundfarbe ( nur innerhalb des BODY Tags", "", "bgcolor="},
        {"SpeedButton51", S, P1, 2, 3, "MAP", Ohne, "Imagemap für verweissensitive Grafiken mit mehreren Areas erstellen", "", "<MAP name=\"\">  </MAP>"},
        {"SpeedButton52", S, P1, 2, 3, "AREA SHAPE", Ohne, "Map Area festlegen", "", "<AREA SHAPE=rect COORD=\"\" HREF=\"Dokument\">"},
        {"SpeedButton53", S, P1, 2, 3, "DIV", Ohne, "innerhalb der DIV Tags weden alle Elemente gleich ausgerichtet", "", "<DIV>     </DIV>"},
        // Panel3
        {"Label2", Art::Beschriftung, P3, 1, 1, "Listen", Ohne, "", "", ""},
        {"SpeedButton40", S, P3, 1, 2, "Bullet", Ohne, "Bulletliste", "&Listen|&Bulletliste", "<UL> </UL>"},
        {"SpeedButton41", S, P3, 1, 2, "Number", Ohne, "nummerierte Liste", "&Listen|&numerierte Liste", "<OL> </OL>"},
        {"SpeedButton42", S, P3, 1, 2, "line", Ohne, "Listeneintrag", "&Listen|Listenein&trag", "<LI> </LI>"},
        {"SpeedButton43", S, P3, 1, 2, "number type", Ohne, "Nummerierungsart", "", "type=A,a,i,I"},
        {"SpeedButton44", S, P3, 1, 2, "bullet type", Ohne, "Bullettyp", "", "type=circle,square,disk"},
        {"Label3", Art::Beschriftung, P3, 1, 3, "Script:", Ohne, "", "", ""},
        {"SpeedButton45", S, P3, 1, 4, "java applet", Ohne, "Java Applet einfügen", "&HTML-Tags|&Applet", "<APPLET code=\"name\" width=100 heigth=50></APPLET>"},
        {"SpeedButton46", S, P3, 1, 4, "javascript", Ohne, "JavaScript Code einfügen", "&HTML-Tags|Scri&pt", "<SCRIPT language=\"JavaScript\">  </SCRIPT>"},
        {"SpeedButton47", S, P3, 1, 4, "active X", Ohne, "Active X Control einfügen", "&HTML-Tags|Active &X", "<OBJECT classid=\"wert\" id=\"name\" width=100 height=50>  </OBJECT>"},
        {"Label4", Art::Beschriftung, P3, 1, 5, "Spezial:", Ohne, "", "", ""},
        {"SpeedButton48", S, P3, 1, 6, "marquee", Ohne, "Laufschrifteffekt", "&HTML-Tags|Mar&quee", "<MARQUEE direction=right>Text</MARQUEE>"},
        // items of the document window without a button
        {"Gre1", S, Menue, 0, 0, "", Ohne, "", "&Schrift|&Größe", "<FONT size=5>"},
        {"Fett1", S, Menue, 0, 0, "", Ohne, "", "&Schrift|Fe&tt", "<B> </B>"},
        {"kursiv1", S, Menue, 0, 0, "", Ohne, "", "&Schrift|&kursiv", "<I> </I>"},
        {"gro1", S, Menue, 0, 0, "", Ohne, "", "&Schrift|g&roß", "<BIG> </BIG>"},
        {"Klein1", S, Menue, 0, 0, "", Ohne, "", "&Schrift|K&lein", "<SMALL> </SMALL>"},
        {"unterstrichen1", S, Menue, 0, 0, "", Ohne, "", "&Schrift|&unterstrichen", "<U> </U>"},
        {"durchgestrichen1", S, Menue, 0, 0, "", Ohne, "", "&Schrift|&durchgestrichen", "<STRIKE> </STRIKE>"},
        {"tief1", S, Menue, 0, 0, "", Ohne, "", "&Schrift|&tief", "<SUB> </SUB>"},
        {"hoch1", S, Menue, 0, 0, "", Ohne, "", "&Schrift|&hoch", "<SUP> </SUP>"},
        {"STRONG1", S, Menue, 0, 0, "", Ohne, "", "Te&xtformatierung|&STRONG", "<STRONG> </STRONG>"},
        {"Vorformatiert1", S, Menue, 0, 0, "", Ohne, "", "Te&xtformatierung|&Vorformatiert", "<PRE> </PRE>"},
        {"Zitat1", S, Menue, 0, 0, "", Ohne, "", "Te&xtformatierung|&Zitat", "<CITE> </CITE>"},
        {"Quellcode1", S, Menue, 0, 0, "", Ohne, "", "Te&xtformatierung|&Quellcode", "<CODE> </CODE>"},
        {"Variable1", S, Menue, 0, 0, "", Ohne, "", "Te&xtformatierung|&Variable", "<VAR> </VAR>"},
        {"Typewriter1", S, Menue, 0, 0, "", Ohne, "", "Te&xtformatierung|&Typewriter", "<TT> </TT>"},
        {"festeSchriftweite1", S, Menue, 0, 0, "", Ohne, "", "Te&xtformatierung|feste S&chriftweite", "<KBD> </KBD>"},
        {"Definition1", S, Menue, 0, 0, "", Ohne, "", "Te&xtformatierung|&Definition", "<DFN> </DFN>"},
    };
    // clang-format on
    return tabelle;
}

// Linear search, case-sensitive by strcmp; `name` must be a null-terminated string. If two rows
// ever shared a name, the first in table order would be returned. The pointer refers into the
// static table, so callers may keep it for the program's life.
const Befehl *befehl(const char *name) {
    // Each call walks the table from its start; the table has about ninety rows.
    for (const Befehl &b : befehle())
        if (std::strcmp(b.name, name) == 0)
            return &b;
    // Null for a name the table lacks, so callers must check before use.
    return nullptr;
}

} // namespace quorrel
