/*
 * Holds the fixed table of markup commands for the menus, the context menu and the buttons, and
 * turns a command into a TagSnippet for the editor. buildSnippet fills a command's start and end
 * markup from the editor settings and the picked colour, font or text. For the own home page and
 * e-mail commands with no selection, it uses the address itself as the link text. newDocumentText
 * and the %s skeleton both use bodyColourAttributes and the same meta tag markup. The table is
 * built once and handed out by reference.
 */
#include "tagcommands.h"

namespace wendrit {

namespace {
// These short names keep each row on one line: name, menu path, caption, shortcut and mode, then
// start and end, and optionally the caret rule, the caret distance and what to ask for.
constexpr Insertion W = Insertion::Wrap;
constexpr Insertion I = Insertion::Insert;
constexpr Insertion P = Insertion::Plain;
constexpr Caret Start = Caret::FromStart;
constexpr Caret Back = Caret::Back;
constexpr Caret Nat = Caret::Natural;

// In these menu paths '|' separates a menu from its submenu, a leading "@" places the entry in the
// editor's context menu, and the empty path places it in no menu.
const char *const physik = "&Text-Physik";
const char *const schriftart = "&Text-Physik|&Schriftart";
const char *const groesse = "&Text-Physik|Schrift&grösse";
const char *const logik = "Text-&Logik";
const char *const ueberschrift = "Text-&Logik|&Überschrift";
const char *const einfuegen = "&Einfügen";
const char *const meta = "&Einfügen|&Dokumentbeschreibung / Meta Tags";
const char *const markierung = "&Markierung";
const char *const abschnitt = "@|&Abschnitt";
const char *const align = "@|&Align";
const char *const tabelle = "@|Tabelle";
const char *const popup = "@";
const char *const buttonOnly = "";

// The table's meta tag entries and the page skeleton both use these, so they write the same three
// tags; %a is filled with the author.
#define META_DESCRIPTION " <meta name=\"description\" content=\"\">"
#define META_AUTHOR " <meta name=\"author\" content=\"%a\">"
#define META_KEYWORDS " <meta name=\"keywords\" content=\"\">"

// Caret distances count characters of the start markup. Hyperlink's 9 lands after <a href="
// between the quotes, Grafik's 10 after <img src=", and the mail button's 16 after mailto:. Back 1
// lands just after the "=" of " cellpadding= ", and Back 2 lands between the quotes of alt.
const std::vector<TagCommand> table = {
    {"Schriftfarbe1", physik, "Schriftfarbe", "Ctrl+C", W, "<FONT COLOR=#%c>", "</FONT>", Nat, 0,
     Ask::Colour},
    {"TimesNewRoman1", schriftart, "Times New Roman", "", W,
     "<FONT FACE=\"Times New Roman,Times\">", "</FONT>"},
    {"Courier1", schriftart, "Courier New", "", W, "<FONT FACE=\"Courier New,Courier\">",
     "</FONT>"},
    {"Arial1", schriftart, "Arial, Helvetia", "", W, "<FONT FACE=\"Arial,Helvetica\">", "</FONT>"},
    {"Preformatiert1", schriftart, "&Dicktengleich", "", W, "<pre>", "</pre>"},
    {"AndereSchriftart1", schriftart, "Andere Schriftart...", "", W, "<FONT FACE=\"%f\">",
     "</FONT>", Nat, 0, Ask::Font},
    {"N41", groesse, "+4 grösser als normal", "Ctrl+F4", W, "<font size=+4>", "</font>"},
    {"N32", groesse, "+3 grösser als normal", "Ctrl+F3", W, "<font size=+3>", "</font>"},
    {"N210", groesse, "+2 grösser als normal", "Ctrl+F2", W, "<font size=+2>", "</font>"},
    {"N110", groesse, "+1 grösser als normal", "Ctrl+F1", W, "<font size=+1>", "</font>"},
    {"N111", groesse, "-1 kleiner als normal", "Shift+F1", W, "<font size=-1>", "</font>"},
    {"N211", groesse, "-2 kleiner als normal", "Shift+F2", W, "<font size=-2>", "</font>"},
    {"Fett1", physik, "&Fett", "Ctrl+F", W, "<b>", "</b>"},
    {"Kursiv1", physik, "&Kursiv", "Ctrl+K", W, "<i>", "</i>"},
    {"Unterstrichen1", physik, "&Unterstrichen", "Ctrl+U", W, "<u>", "</u>"},
    {"Durchgestrichen1", physik, "&Durchgestrichen", "", W, "<s>", "</s>"},
    {"Hochgestellt1", physik, "&Hochgestellt", "", W, "<sup>", "</sup>"},
    {"Tief1", physik, "&Tiefgestellt", "", W, "<sub>", "</sub>"},
    {"Blinkend1", physik, "&Blinkend", "", W, "<blink>", "</blink>"},
    {"Laufschrift1", physik, "&Laufschrift", "", W, "<marquee>", "</marquee>"},

    {"N1Ordnung1", ueberschrift, "1.Ordnung", "F1", W, "<H1>", "</H1>"},
    {"N2Ordnung1", ueberschrift, "2.Ordnung", "F2", W, "<H2>", "</H2>"},
    {"N3Ordnung1", ueberschrift, "3.Ordnung", "F3", W, "<H3>", "</H3>"},
    {"N4Ordnung1", ueberschrift, "4.Ordnung", "F4", W, "<H4>", "</H4>"},
    {"N5Ordnung1", ueberschrift, "5.Ordnung", "F5", W, "<H5>", "</H5>"},
    {"Hervorgehoben1", logik, "&Hervorgehoben / Fett", "", W, "<strong>", "</strong>"},
    {"KleineralsNormal1", logik, "&Small", "Ctrl+S", W, "<small>", "</small>"},
    {"GrsseralsNormal1", logik, "&Big", "Ctrl+B", W, "<big>", "</big>"},
    {"Betont1", logik, "&Emotional", "Ctrl+E", W, "<em>", "</em>"},
    {"Zitat1", logik, "&Zitat", "Ctrl+Z", W, "<cite>", "</cite>"},
    {"Zitatblock1", logik, "Zitatblock", "", W, "<blockquote>", "</blockquote>"},
    {"Listing132Zeichen1", logik, "&Listing  -  132 Zeichen breit", "", W, "<xmp>", "</xmp>"},
    {"Listing1", logik, "Listing  -  80 Zeichen breit", "", W, "<listing>", "</listing>"},
    {"Code1", logik, "&Code", "", W, "<code>", "</code>"},
    {"Typewriter1", logik, "Schreibmaschine", "Ctrl+T", W, "<tt>", "</tt>"},
    {"Beispiel1", logik, "Beispiel", "", W, "<samp>", "</samp>"},
    {"Variable1", logik, "&Variable", "", W, "<var>", "</var>"},

    {"Begin4", einfuegen, "Absatz", "", W, "<p>", "%p"},
    {"Hyperlink1", einfuegen, "&Hyperlink", "Ctrl+L", W, "<a href=\"\">", "</a>", Start, 9},
    {"Grafik1", einfuegen, "Graf&ik", "Ctrl+I", W, "%g", "", Start, 10},
    {"Anker1", einfuegen, "&Anker", "Ctrl+A", W, "<a name=\"\">", "</a>", Start, 9},
    {"HorizontaleLeiste1", einfuegen, "Ho&rizontale Leiste", "Ctrl+H", I, "%h", ""},
    {"Farbe1", einfuegen, "RGB-&Farbe", "Ctrl+R", P, "#%c", "", Nat, 0, Ask::Colour},
    {"Homepageadresse1", einfuegen, "Eigene Homepageadresse", "", W, "<a href=\"%H\">", "</A>"},
    {"EigeneeMailaddresse1", einfuegen, "Eigene eMailadresse", "", W, "<a href=\"mailto:%E\">",
     "</a>"},
    {"Grundgerst1", einfuegen, "HTML &Grundgerüst", "", W, "%s", "\r\n</BODY>\r\n</HTML>"},
    {"FrameSet1", einfuegen, "Frame - Fensterunterteilung", "", I,
     "<frameset cols=\"25%,75%\">\r\n <frame src=\"\" name=\"\">\r\n"
     " <frame src=\"\" name=\"\">\r\n</frameset>\r\n\r\n<noframe>\r\n</noframe>",
     ""},
    {"MetaTags1", meta, "Alle Meta Tags für Suchmaschinen", "", P,
     META_DESCRIPTION "\r\n" META_AUTHOR "\r\n" META_KEYWORDS "\r\n", ""},
    {"MetaTagAutor1", meta, "Meta Tag \"Autor\"", "", P, META_AUTHOR, ""},
    {"MataTagBeschreibung1", meta, "Meta Tag \"Beschreibung\"", "", P, META_DESCRIPTION, ""},
    {"MetaTagSchlsselwrter1", meta, "Meta Tag \"Schlüsselwörter\"", "", P, META_KEYWORDS, ""},
    {"HTML32Definition1", einfuegen, "HTML 2.0 Definition", "", I,
     "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 2.0 //EN\">", ""},
    {"HTML32Definition2", einfuegen, "HTML 3.2 Definition", "", I,
     "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 //EN\"> ", ""},
    {"UnsichtbareNotiz1", einfuegen, "Unsichtbare Notiz", "", W, "<!--", " -->"},
    {"TextausDateieinfgen1", einfuegen, "&Text aus anderer Datei", "", P, "%t", "", Nat, 0,
     Ask::TextFile},
    {"Zeilenumbruchverhindern1", markierung, "&Zeilenumbruch verhindern", "", W, "<nobr>",
     "</nobr>"},

    {"links", abschnitt, "&Linksausgerichtet", "", W, "<DIV ALIGN=LEFT>", "</DIV>"},
    {"zentriert", abschnitt, "&Zentriert", "", W, "<DIV ALIGN=CENTER>", "</DIV>"},
    {"rechts", abschnitt, "&Rechtsausgerichtet", "", W, "<DIV ALIGN=RIGHT>", "</DIV>"},
    {"Einrcken1", abschnitt, "&Einrücken", "", W, "<UL>", "</UL>"},
    {"alignleft1", align, "align=&left", "", I, " align=left ", ""},
    {"aligncenter2", align, "align=&center", "", I, " align=center ", ""},
    {"alignright2", align, "align=&right", "", I, " align=right ", ""},
    {"valign2", align, "valign=left", "", I, " valign=left ", ""},
    {"valigncenter1", align, "valign=center", "", I, " valign=center ", "", Back, 1},
    {"valignright1", align, "valign=right", "", I, " valign=right ", "", Back, 1},
    {"brclearall1", align, "<br clear=all>", "", I, "<br clear=all>", ""},
    {"cellpadding1", tabelle, "cellpadding=", "", I, " cellpadding= ", "", Back, 1},
    {"cellspacing1", tabelle, "cellspacing=", "", I, " cellspacing= ", "", Back, 1},
    {"colspan1", tabelle, "colspan=", "", I, " colspan= ", "", Back, 1},
    {"rowspan1", tabelle, "rowspan=", "", I, " rowspan= ", "", Back, 1},
    {"height2", popup, "&height=", "", I, " height= ", "", Back, 1},
    {"width2", popup, "&width=", "", I, " width= ", "", Back, 1},
    {"bgcolor", popup, "&bgcolor= ?", "", I, " bgcolor=#%c ", "", Nat, 0, Ask::Colour},
    {"color", popup, "color= ?", "", I, " color=#%c ", "", Nat, 0, Ask::Colour},
    {"border2", popup, "bor&der=", "", I, " border= ", "", Back, 1},
    {"size1", popup, "size=", "", I, " size= ", "", Back, 1},
    {"alt1", popup, "alt=\"\"", "", I, " alt=\"\" ", "", Back, 2},
    {"target2", popup, "&target=", "", I, " target= ", "", Back, 1},

    // The mail button's own skeleton, in no menu.
    {"mailtoLink", buttonOnly, "", "", W, "<a href=\"mailto:\">", "</a>", Start, 16},
};

// Builds the page head up to and including the opening BODY tag, with the author in its meta tag
// and an empty title; the Grundgerüst command's end markup closes BODY and HTML. With only TEXT
// set to 000000, the tag reads <BODY TEXT="#000000" >.
QString pageSkeletonStart(const EditorSettings &s) {
    return QStringLiteral("<HTML>\r\n<HEAD>\r\n" META_DESCRIPTION "\r\n") +
           QStringLiteral(META_AUTHOR).replace(QLatin1String("%a"), s.AUTOR) +
           QStringLiteral("\r\n" META_KEYWORDS "\r\n<TITLE>  </TITLE>\r\n</HEAD>\r\n<BODY ") +
           bodyColourAttributes(s) + QStringLiteral(">\r\n");
}
} // namespace

// Returns the one static table, which lives for the whole program, so pointers from findTagCommand
// stay valid.
const std::vector<TagCommand> &tagCommands() {
    return table;
}

// Searches the table in order, comparing each name as Latin-1; the first match wins, and an
// unknown name gives nullptr.
const TagCommand *findTagCommand(const QString &name) {
    for (const TagCommand &command : table)
        if (name == QLatin1String(command.name))
            return &command;
    return nullptr;
}

// Writes the keys in the fixed order TEXT, BGCOLOR, LINK, ALINK, VLINK, skips empty settings, and
// writes each value after "#" as stored.
QString bodyColourAttributes(const EditorSettings &s) {
    QString out;
    const std::pair<const char *, const QString *> colours[] = {{"TEXT", &s.TEXT},
                                                                {"BGCOLOR", &s.BGCOLOR},
                                                                {"LINK", &s.LINK},
                                                                {"ALINK", &s.ALINK},
                                                                {"VLINK", &s.VLINK}};
    // Each pair is followed by a blank except VLINK's, which is told apart by its address; with
    // only TEXT 000000 and VLINK 0000FF set, the result is TEXT="#000000" VLINK="#0000FF".
    for (const auto &[key, value] : colours)
        if (!value->isEmpty())
            out += QString::fromLatin1(key) + QStringLiteral("=\"#") + *value +
                   (value == &s.VLINK ? QStringLiteral("\"") : QStringLiteral("\" "));
    return out;
}

TagSnippet buildSnippet(const TagCommand &command, const EditorSettings &s, bool hasSelection,
                        const QString &picked) {
    // Turns one markup string into text. A markup that is exactly %s, %g, %h, %p or %t is replaced
    // as a whole; any other markup is scanned for inline placeholders.
    auto fill = [&](const char *markup) {
        QString out = QString::fromUtf8(markup);
        if (out == QLatin1String("%s"))
            return pageSkeletonStart(s);
        // The picture tag gets an empty alt attribute only when the ALT setting is on; the caret
        // distance of 10 fits either form.
        if (out == QLatin1String("%g"))
            return s.ALT ? QStringLiteral("<img src=\"\" alt=\"\">")
                         : QStringLiteral("<img src=\"\">");
        if (out == QLatin1String("%h"))
            return s.HR;
        // %p is the paragraph command's end; it closes the paragraph only when the P setting is on
        // and is empty otherwise.
        if (out == QLatin1String("%p"))
            return s.P ? QStringLiteral("</p>") : QString();
        // %t becomes the picked file's text, inserted unchanged.
        if (out == QLatin1String("%t"))
            return picked;
        // One pass, so that a setting's own percent signs stay as they are.
        QString result;
        for (qsizetype i = 0; i < out.size(); ++i) {
            // A '%' followed by c, f, a, H or E is replaced, and its key letter skipped. Any other
            // '%', such as the last character or those in the frameset's "25%,75%", is copied as
            // it is. For example, <FONT COLOR=#%c> with picked FF0000 gives <FONT COLOR=#FF0000>.
            const QChar key = i + 1 < out.size() && out[i] == u'%' ? out[i + 1] : QChar();
            // %c and %f both take picked, so the colour commands and the font command share the
            // one argument.
            const QString *value = key == u'c' || key == u'f' ? &picked
                                   : key == u'a'              ? &s.AUTOR
                                   : key == u'H'              ? &s.HOMEPAGE
                                   : key == u'E'              ? &s.EMAIL
                                                              : nullptr;
            if (value) {
                result += *value;
                ++i;
            } else {
                result += out[i];
            }
        }
        out = result;
        return out;
    };
    // The caret rule and distance come straight from the command; only the mode and the markup can
    // still change below.
    TagSnippet snippet{command.mode, fill(command.start), fill(command.end), command.caret,
                       command.caretBy};
    // The own addresses without a selection become their own link text.
    const QString name = QString::fromLatin1(command.name);
    if (!hasSelection && (name == QLatin1String("Homepageadresse1") ||
                          name == QLatin1String("EigeneeMailaddresse1"))) {
        // With no selection the address becomes the link text: start becomes the opening tag, then
        // the address, then </A>, and end is cleared. For e-mail the href keeps its mailto: prefix
        // while the text is the bare address; with Insert the caret lands behind the whole link.
        const QString address = name == QLatin1String("Homepageadresse1") ? s.HOMEPAGE : s.EMAIL;
        snippet.mode = Insertion::Insert;
        snippet.start += address + QStringLiteral("</A>");
        snippet.end.clear();
    }
    return snippet;
}

// Builds the same head as the skeleton, but with the dialog's title, keywords and description
// placed as given. One empty line sits between the BODY tags before the closing BODY and HTML
// tags, and every line ends in CR LF.
QString newDocumentText(const EditorSettings &s, const QString &title, const QString &keywords,
                        const QString &description) {
    return QStringLiteral("<HTML>\r\n<HEAD>\r\n <meta name=\"description\" content=\"") +
           description + QStringLiteral("\">\r\n <meta name=\"author\" content=\"") + s.AUTOR +
           QStringLiteral("\">\r\n <meta name=\"keywords\" content=\"") + keywords +
           QStringLiteral("\">\r\n<TITLE>") + title +
           QStringLiteral("</TITLE>\r\n</HEAD>\r\n<BODY ") + bodyColourAttributes(s) +
           QStringLiteral(">\r\n\r\n</BODY>\r\n</HTML>");
}

} // namespace wendrit
