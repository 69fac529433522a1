/*
 * Holds the fixed contents of the main window's two button rows and its special-character panel as
 * tables of plain C strings, each built once and returned by reference. A button row gives the
 * button's name, the text on its face, its hint and the name of the command it runs. A special
 * character gives the entity it inserts in place of a command. Each table's order is the panel's
 * left-to-right order.
 */
#include "toolrows.h"

namespace wendrit {

const std::vector<ToolButtonRow> &formattingRow() {
    // A function-local static is built on the first call and shared by every later caller, so the
    // returned reference stays valid for the rest of the program; rows without a hint carry an
    // empty string, not a null pointer.
    static const std::vector<ToolButtonRow> rows = {
        {"SpeedButton27", "P", "Absatz einfügen", "Begin4"},
        {"SpeedButton18", "|<", "Abschnitt linksausgerichtet", "links"},
        {"SpeedButton19", "><", "Abschnitt zentriert", "zentriert"},
        {"SpeedButton20", ">|", "Abschnitt rechtsausgerichtet", "rechts"},
        {"SpeedButton44", "->", "Abschnitt einrücken", "Einrcken1"},
        {"SpeedButton62", "Aa", "Neue Schrifftart", "AndereSchriftart1"},
        {"SpeedButton21", "F", "Fett", "Fett1"},
        {"SpeedButton22", "K", "Kursiv", "Kursiv1"},
        {"SpeedButton23", "U", "Unterstrichen", "Unterstrichen1"},
        {"SpeedButton26", "Tt", "Dicktengleich", "Preformatiert1"},
        {"SpeedButton5", "H1", "", "N1Ordnung1"},
        {"SpeedButton7", "H2", "", "N2Ordnung1"},
        {"SpeedButton8", "H3", "", "N3Ordnung1"},
        {"SpeedButton40", "H4", "", "N4Ordnung1"},
        {"SpeedButton41", "H5", "", "N5Ordnung1"},
        {"SpeedButton24", "-2", "", "N211"},
        {"SpeedButton25", "-1", "", "N111"},
        {"SpeedButton10", "+1", "", "N110"},
        {"SpeedButton11", "+2", "", "N210"},
        {"SpeedButton12", "+3", "", "N32"},
        {"SpeedButton37", "+4", "", "N41"},
    };
    return rows;
}

const std::vector<ToolButtonRow> &insertRow() {
    // Built once like formattingRow.
    static const std::vector<ToolButtonRow> rows = {
        {"SpeedButton17", "<-", "Rückgängig", "Rckgngig1"},
        {"SpeedButton14", "X", "Ausschneiden", "Ausschneiden1"},
        {"SpeedButton15", "Ko", "Kopieren", "Kopieren2"},
        {"SpeedButton16", "Ei", "Einfügen", "Einfuegen"},
        {"userbutton", "&Benutzer", "", "user"},
        {"SpeedButton33", "a", "Hyperlink einfügen", "Hyperlink1"},
        {"SpeedButton9", "@", "", "mailtoLink"},
        {"SpeedButton46", "#", "Anker einfügen", "Anker1"},
        {"SpeedButton35", "Img", "Grafikreferenz einfügen", "Grafik1"},
        {"SpeedButton42", "--", "Horizontale Leiste", "HorizontaleLeiste1"},
        {"SpeedButton31", "WWW", "Eigene Homepageadresse einfügen", "Homepageadresse1"},
        {"SpeedButton32", "Mail", "Eigene eMailadresse einfügen", "EigeneeMailaddresse1"},
        {"SpeedButton28", "RGB", "Farbe einfügen", "Farbe1"},
        {"SpeedButton29", "BR", "<BR> an den Zeilenden einfügen", "BRamEndederZeile1"},
        {"SpeedButton30", "LI", "<li> am Zeilenbeginn einfügen", "SList"},
    };
    return rows;
}

const std::vector<SpecialCharacter> &specialCharacters() {
    // Only the last row has an empty entity, which marks the button that escapes the selection
    // instead of inserting an entity.
    static const std::vector<SpecialCharacter> rows = {
        {"SpeedButton47", "nbsp", "&nbsp;"}, {"SpeedButton53", "<", "&lt;"},
        {"SpeedButton54", ">", "&gt;"},      {"SpeedButton55", "&&", "&amp;"},
        {"SpeedButton56", "\"", "&quot;"},   {"SpeedButton48", "©", "&copy;"},
        {"SpeedButton49", "®", "&reg;"},     {"SpeedButton50", "™", "&trade;"},
        {"SpeedButton51", "§", "&sect;"},    {"SpeedButton52", "µ", "&micro;"},
        {"SpeedButton57", ">>", "&raquo;"},  {"SpeedButton58", "<<", "&laquo;"},
        {"SpeedButton59", "¶", "&para;"},    {"SpeedButton61", "<>&&\"", ""},
    };
    return rows;
}

} // namespace wendrit
