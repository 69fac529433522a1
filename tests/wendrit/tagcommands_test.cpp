/*
 * Runs each tag command through its menu item and through every tool button bound to it, comparing
 * the resulting text and caret with a table. Each run starts from either an empty text or "Wort"
 * fully selected, sets UPPER, and queues the colour, font or file answer the command will ask for.
 * It then triggers the command and writes "|" at the caret, so one string holds both text and
 * position. Further tests vary settings and selections, and check that cancelled dialogs leave the
 * text and selection alone.
 */
#include "fixture.h"

#include "toolrows.h"

#include <QTest>
#include <QToolButton>

namespace {

// What a command asks through the dialog doubles before it can insert anything.
enum class Needs { Nothing, Red, Blue, Font, File };

// One command: what it gives on an empty text with UPPER on, and on the selected "Wort" with
// UPPER off; "|" marks where the caret ends.
struct TagCase {
    const char *name;
    QString upperEmpty;
    QString lowerWort;
    Needs needs = Needs::Nothing;
};

// A wrap whose tag letters follow the tag case.
TagCase wrap(const char *name, const QString &tag) {
    // wrap("Fett1", "b") gives "<B>|</B>" on the empty text and "<b>Wort</b>|" on the selected
    // word: the caret sits between the tags when there is nothing to wrap, and after the end tag
    // otherwise.
    return {name, "<" + tag.toUpper() + ">|</" + tag.toUpper() + ">",
            "<" + tag + ">Wort</" + tag + ">|"};
}

// An attribute that leaves the caret one character back, whatever UPPER says.
TagCase attribute(const char *name, const QString &key) {
    // Both runs give the same string, so a selected word is replaced, not wrapped, and the key
    // keeps its lower case even with UPPER on.
    const QString snippet = " " + key + "=| ";
    return {name, snippet, snippet};
}

// The body tag built from the default colours: text 000000, background FFFFFF and the three link
// colours FF0000.
const QString bodyDefaults = "<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" LINK=\"#FF0000\" "
                             "ALINK=\"#FF0000\" VLINK=\"#FF0000\">";
// The author line carries AUTOR as set by setPersonalData.
const QString metaLines = " <meta name=\"description\" content=\"\">\r\n"
                          " <meta name=\"author\" content=\"Ich\">\r\n"
                          " <meta name=\"keywords\" content=\"\">\r\n";

std::vector<TagCase> allCommands() {
    // With UPPER off, tag and attribute names turn lower case, but colour values and the DOCTYPE
    // identifiers keep theirs. Link, image and anchor commands leave the caret inside the empty
    // quotes even when they wrap a word.
    std::vector<TagCase> cases = {
        {"Schriftfarbe1", "<FONT COLOR=#FF0000>|</FONT>", "<font color=#ff0000>Wort</font>|",
         Needs::Red},
        {"TimesNewRoman1", "<FONT FACE=\"Times New Roman,Times\">|</FONT>",
         "<font face=\"Times New Roman,Times\">Wort</font>|"},
        {"Courier1", "<FONT FACE=\"Courier New,Courier\">|</FONT>",
         "<font face=\"Courier New,Courier\">Wort</font>|"},
        {"Arial1", "<FONT FACE=\"Arial,Helvetica\">|</FONT>",
         "<font face=\"Arial,Helvetica\">Wort</font>|"},
        wrap("Preformatiert1", "pre"),
        {"AndereSchriftart1", "<FONT FACE=\"Verdana\">|</FONT>",
         "<font face=\"Verdana\">Wort</font>|", Needs::Font},
        wrap("Fett1", "b"),
        wrap("Kursiv1", "i"),
        wrap("Unterstrichen1", "u"),
        wrap("Durchgestrichen1", "s"),
        wrap("Hochgestellt1", "sup"),
        wrap("Tief1", "sub"),
        wrap("Blinkend1", "blink"),
        wrap("Laufschrift1", "marquee"),
        wrap("N1Ordnung1", "h1"),
        wrap("N2Ordnung1", "h2"),
        wrap("N3Ordnung1", "h3"),
        wrap("N4Ordnung1", "h4"),
        wrap("N5Ordnung1", "h5"),
        wrap("Hervorgehoben1", "strong"),
        wrap("KleineralsNormal1", "small"),
        wrap("GrsseralsNormal1", "big"),
        wrap("Betont1", "em"),
        wrap("Zitat1", "cite"),
        wrap("Zitatblock1", "blockquote"),
        wrap("Listing132Zeichen1", "xmp"),
        wrap("Listing1", "listing"),
        wrap("Code1", "code"),
        wrap("Typewriter1", "tt"),
        wrap("Beispiel1", "samp"),
        wrap("Variable1", "var"),
        wrap("Zeilenumbruchverhindern1", "nobr"),
        {"Begin4", "<P>|", "<p>Wort|"},
        {"Hyperlink1", "<A HREF=\"|\"></A>", "<a href=\"|\">Wort</a>"},
        {"Grafik1", "<IMG SRC=\"|\">", "<img src=\"|\">Wort"},
        {"Anker1", "<A NAME=\"|\"></A>", "<a name=\"|\">Wort</a>"},
        {"mailtoLink", "<A HREF=\"mailto:|\"></A>", "<a href=\"mailto:|\">Wort</a>"},
        {"HorizontaleLeiste1", "<HR>|", "<hr>|"},
        {"Farbe1", "#0000FF|", "#0000FF|", Needs::Blue},
        {"Homepageadresse1", "<A HREF=\"http://x.de/\">http://x.de/</A>|",
         "<a href=\"http://x.de/\">Wort</a>|"},
        {"EigeneeMailaddresse1", "<A HREF=\"mailto:ich@x.de\">ich@x.de</A>|",
         "<a href=\"mailto:ich@x.de\">Wort</a>|"},
        {"Grundgerst1",
         "<HTML>\r\n<HEAD>\r\n <META NAME=\"description\" CONTENT=\"\">\r\n"
         " <META NAME=\"author\" CONTENT=\"Ich\">\r\n <META NAME=\"keywords\" CONTENT=\"\">\r\n"
         "<TITLE>  </TITLE>\r\n</HEAD>\r\n" +
             bodyDefaults + "\r\n|\r\n</BODY>\r\n</HTML>",
         "<html>\r\n<head>\r\n <meta name=\"description\" content=\"\">\r\n"
         " <meta name=\"author\" content=\"Ich\">\r\n <meta name=\"keywords\" content=\"\">\r\n"
         "<title>  </title>\r\n</head>\r\n" +
             bodyDefaults.toLower().replace("#ffffff", "#FFFFFF").replace("#ff0000", "#FF0000") +
             "\r\nWort\r\n</body>\r\n</html>|"},
        {"FrameSet1",
         "<FRAMESET COLS=\"25%,75%\">\r\n <FRAME SRC=\"\" NAME=\"\">\r\n"
         " <FRAME SRC=\"\" NAME=\"\">\r\n</FRAMESET>\r\n\r\n<NOFRAME>\r\n</NOFRAME>|",
         "<frameset cols=\"25%,75%\">\r\n <frame src=\"\" name=\"\">\r\n"
         " <frame src=\"\" name=\"\">\r\n</frameset>\r\n\r\n<noframe>\r\n</noframe>|"},
        {"MetaTags1", metaLines + "|", metaLines + "|"},
        {"MetaTagAutor1", " <meta name=\"author\" content=\"Ich\">|",
         " <meta name=\"author\" content=\"Ich\">|"},
        {"MataTagBeschreibung1", " <meta name=\"description\" content=\"\">|",
         " <meta name=\"description\" content=\"\">|"},
        {"MetaTagSchlsselwrter1", " <meta name=\"keywords\" content=\"\">|",
         " <meta name=\"keywords\" content=\"\">|"},
        {"HTML32Definition1", "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 2.0 //EN\">|",
         "<!doctype html public \"-//W3C//DTD HTML 2.0 //EN\">|"},
        {"HTML32Definition2", "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 //EN\"> |",
         "<!doctype html public \"-//W3C//DTD HTML 3.2 //EN\"> |"},
        {"UnsichtbareNotiz1", "<!--| -->", "<!--wort -->|"}, // a comment is inside "<" ... ">"
        {"TextausDateieinfgen1", "<B>Zeile</B>\r\nzwei|", "<B>Zeile</B>\r\nzwei|", Needs::File},
        {"links", "<DIV ALIGN=LEFT>|</DIV>", "<div align=left>Wort</div>|"},
        {"zentriert", "<DIV ALIGN=CENTER>|</DIV>", "<div align=center>Wort</div>|"},
        {"rechts", "<DIV ALIGN=RIGHT>|</DIV>", "<div align=right>Wort</div>|"},
        wrap("Einrcken1", "ul"),
        {"alignleft1", " align=left |", " align=left |"},
        {"aligncenter2", " align=center |", " align=center |"},
        {"alignright2", " align=right |", " align=right |"},
        {"valign2", " valign=left |", " valign=left |"},
        {"valigncenter1", " valign=center| ", " valign=center| "},
        {"valignright1", " valign=right| ", " valign=right| "},
        {"brclearall1", "<BR CLEAR=ALL>|", "<br clear=all>|"},
        attribute("cellpadding1", "cellpadding"),
        attribute("cellspacing1", "cellspacing"),
        attribute("colspan1", "colspan"),
        attribute("rowspan1", "rowspan"),
        attribute("height2", "height"),
        attribute("width2", "width"),
        attribute("border2", "border"),
        attribute("size1", "size"),
        attribute("target2", "target"),
        {"bgcolor", " bgcolor=#FF0000 |", " bgcolor=#FF0000 |", Needs::Red},
        {"color", " color=#FF0000 |", " color=#FF0000 |", Needs::Red},
        {"alt1", " alt=\"|\" ", " alt=\"|\" "},
    };
    // Each font-size item wraps in FONT SIZE with the signed step shown; the table rows are built
    // from these pairs.
    const char *sizes[][2] = {{"N41", "+4"},  {"N32", "+3"},  {"N210", "+2"},
                              {"N110", "+1"}, {"N111", "-1"}, {"N211", "-2"}};
    for (const auto &[name, size] : sizes)
        cases.push_back({name, QString("<FONT SIZE=%1>|</FONT>").arg(size),
                         QString("<font size=%1>Wort</font>|").arg(size)});
    return cases;
}

} // namespace

class TagCommandsTest : public WendritTest {
protected:
    // The file has only LF line ends; inserting it gives CR LF, as "<B>Zeile</B>\r\nzwei" in the
    // table shows, and UPPER does not change it.
    void beforeStart() override { textFile = writeFile("stueck.txt", "<B>Zeile</B>\nzwei"); }

    // Queues exactly one answer. Answers are taken as used, so every run queues its own.
    void script(Needs needs) {
        switch (needs) {
        case Needs::Red:
            d.dialogs->colorAnswers.push_back(QColor(255, 0, 0));
            break;
        case Needs::Blue:
            d.dialogs->colorAnswers.push_back(QColor(0, 0, 255));
            break;
        case Needs::Font:
            d.dialogs->fontAnswers.push_back(QFont("Verdana"));
            break;
        case Needs::File:
            d.dialogs->fileAnswers.push_back(textFile);
            break;
        case Needs::Nothing:
            break;
        }
    }

    // Runs a command on a fresh text and gives the text with "|" where the caret is.
    QString run(const std::function<void()> &command, Needs needs, bool upper, bool selected) {
        tmain().settings().UPPER = upper;
        tmain().Textbox()->setText(selected ? "Wort" : "");
        tmain().Textbox()->select(0, selected ? 4 : 0);
        script(needs);
        command();
        // No command may leave a selection, so the caret alone marks where it ended.
        EXPECT_EQ(tmain().Textbox()->selLength(), 0);
        QString shown = text();
        // Inserting "|" at the caret index: "<B></B>" with the caret at 3 gives "<B>|</B>".
        return shown.insert(tmain().Textbox()->selStart(), '|');
    }

    QString runItem(const char *name, Needs needs, bool upper, bool selected) {
        return run([&] { trigger(name); }, needs, upper, selected);
    }

    // Used by the homepage, e-mail and meta commands, which copy these values into their markup.
    void setPersonalData() {
        tmain().settings().AUTOR = "Ich";
        tmain().settings().HOMEPAGE = "http://x.de/";
        tmain().settings().EMAIL = "ich@x.de";
    }

    QString textFile;
};

TEST_F(TagCommandsTest, EveryCommandAndItsButtonsInsertTheirMarkup) {
    setPersonalData();
    // Buttons from both tool rows, so each command can find every button bound to it.
    std::vector<const wendrit::ToolButtonRow *> buttons;
    for (const auto *row : {&wendrit::formattingRow(), &wendrit::insertRow()})
        for (const wendrit::ToolButtonRow &b : *row)
            buttons.push_back(&b);
    int buttonsRun = 0;
    for (const TagCase &c : allCommands()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(runItem(c.name, c.needs, true, false), c.upperEmpty);
        EXPECT_EQ(runItem(c.name, c.needs, false, true), c.lowerWort);
        EXPECT_EQ(panel(3), QString("Geändert"));
        for (const wendrit::ToolButtonRow *b : buttons) {
            // runs names the menu item a button triggers; only buttons bound to this command are
            // clicked.
            if (QString(b->runs) != c.name)
                continue;
            auto *button = main->findChild<QToolButton *>(b->name);
            ASSERT_NE(button, nullptr) << b->name;
            const auto click = [&] { QTest::mouseClick(button, Qt::LeftButton); };
            // Buttons are checked only on the empty text with UPPER on.
            EXPECT_EQ(run(click, c.needs, true, false), c.upperEmpty) << b->name;
            ++buttonsRun;
        }
    }
    // 29 buttons are bound to commands in the table; adding or removing one changes this count.
    EXPECT_EQ(buttonsRun, 29);
    // No dialog was opened without an answer queued for it.
    EXPECT_EQ(d.dialogs->unscripted, 0);
}

TEST_F(TagCommandsTest, SettingsAndSelectionsChangeTheMarkup) {
    setPersonalData();
    struct Case {
        const char *name;
        std::function<void(wendrit::EditorSettings &)> set;
        bool upper;
        bool selected;
        QString result;
    };
    // P on closes the paragraph and ALT on adds an empty ALT. A set HR is lower-cased along with
    // other tags. AUTOR is inserted as it stands, with its % and quotes unchanged. An empty
    // HOMEPAGE or EMAIL still gives the link tags, with empty targets.
    const std::vector<Case> cases = {
        {"Begin4", [](auto &s) { s.P = true; }, true, false, "<P>|</P>"},
        {"Begin4", [](auto &s) { s.P = true; }, false, true, "<p>Wort</p>|"},
        {"Grafik1", [](auto &s) { s.ALT = true; }, true, false, "<IMG SRC=\"|\" ALT=\"\">"},
        {"Grafik1", [](auto &s) { s.ALT = true; }, true, true, "<IMG SRC=\"|\" ALT=\"\">Wort"},
        {"Hyperlink1", {}, true, true, "<A HREF=\"|\">Wort</A>"},
        {"Fett1", {}, true, true, "<B>Wort</B>|"},
        {"Fett1", {}, false, false, "<b>|</b>"},
        {"HorizontaleLeiste1", [](auto &s) { s.HR = "<HR SIZE=1 NOSHADE>"; }, false, true,
         "<hr size=1 noshade>|"},
        {"Homepageadresse1", [](auto &s) { s.HOMEPAGE.clear(); }, true, false,
         "<A HREF=\"\"></A>|"},
        {"EigeneeMailaddresse1", [](auto &s) { s.EMAIL.clear(); }, true, false,
         "<A HREF=\"mailto:\"></A>|"},
        {"EigeneeMailaddresse1", [](auto &s) { s.EMAIL.clear(); }, true, true,
         "<A HREF=\"mailto:\">Wort</A>|"},
        {"MetaTagAutor1", [](auto &s) { s.AUTOR = "A %E \"B\""; }, true, false,
         " <meta name=\"author\" content=\"A %E \"B\"\">|"},
        {"cellpadding1", {}, true, true, " cellpadding=| "},
        {"HTML32Definition1",
         {},
         false,
         true,
         "<!doctype html public \"-//W3C//DTD HTML 2.0 //EN\">|"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Kept and put back after each case, so one case's settings do not reach the next.
        wendrit::EditorSettings kept = tmain().settings();
        if (c.set)
            c.set(tmain().settings());
        EXPECT_EQ(runItem(c.name, Needs::Nothing, c.upper, c.selected), c.result);
        tmain().settings() = kept;
    }

    // Empty colour settings leave their attributes out.
    tmain().settings().TEXT.clear();
    // With TEXT and VLINK cleared, their attributes are left out, leaving a blank before the
    // closing >.
    tmain().settings().VLINK.clear();
    const QString skeleton = runItem("Grundgerst1", Needs::Nothing, true, false);
    EXPECT_TRUE(skeleton.contains("\r\n<BODY BGCOLOR=\"#FFFFFF\" LINK=\"#FF0000\" "
                                  "ALINK=\"#FF0000\" >\r\n|\r\n</BODY>"))
        << skeleton.toStdString();
}

TEST_F(TagCommandsTest, DialogsCancelledInsertNothingAndTheColourIsKept) {
    // Nothing is queued here, so every dialog cancels.
    for (const char *name : {"Schriftfarbe1", "Farbe1", "bgcolor", "color", "AndereSchriftart1",
                             "TextausDateieinfgen1"}) {
        tmain().Textbox()->setText("Wort");
        tmain().Textbox()->select(0, 4);
        trigger(name); // every dialog answers Cancel
        EXPECT_EQ(text(), QString("Wort")) << name;
        EXPECT_EQ(tmain().Textbox()->selLength(), 4) << name;
    }
    // Four of the six commands ask for a colour.
    EXPECT_EQ(d.dialogs->colorCalls.size(), 4u);
    EXPECT_FALSE(d.dialogs->colorCalls[0].initial.has_value());
    EXPECT_EQ(d.dialogs->colorCalls[0].flags, 0); // the custom colours can be defined

    // The first call gets a colour and the second cancels, so #123456 is inserted once. The sixth
    // colour call starts from the colour chosen last.
    d.dialogs->colorAnswers = {QColor(0x12, 0x34, 0x56), std::nullopt};
    tmain().Textbox()->setText("");
    trigger("Farbe1");
    trigger("Farbe1");
    EXPECT_EQ(text(), QString("#123456"));
    ASSERT_EQ(d.dialogs->colorCalls.size(), 6u);
    EXPECT_EQ(d.dialogs->colorCalls[5].initial, QColor(0x12, 0x34, 0x56));

    // The open dialog lent its title and name, and has them back after OK and Cancel.
    tmain().OpenDialog().initialName = "alt.htm";
    // The name set here must not reach the insert dialog and must be back on the open dialog
    // afterwards.
    d.dialogs->fileAnswers = {textFile};
    trigger("TextausDateieinfgen1");
    // At least two file calls, the earlier cancelled one and this one. Each used the insert title
    // and an empty name, not alt.htm.
    ASSERT_GE(d.dialogs->fileCalls.size(), 2u);
    for (const auto &call : d.dialogs->fileCalls) {
        EXPECT_EQ(call.request.title, QString("Text aus Datei in Dokument einfügen"));
        EXPECT_EQ(call.request.initialName, QString());
    }
    // The open dialog's title is restored after the insert dialog borrowed it.
    EXPECT_EQ(tmain().OpenDialog().title, QString("Datei laden"));
    EXPECT_EQ(text(), QString("#123456<B>Zeile</B>\r\nzwei"));
}
