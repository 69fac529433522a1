#include "suchen.h"

#include "platform/services/busycursor.h"
#include "platform/services/dialogs.h"

#include <QCursor>
#include <QGuiApplication>

#include <algorithm>

namespace {

using namespace platform;
using kodrin::editmodul::fundstelle;

const QString nichtGefunden = "Der Suchtext <und> wurde nicht erneut gefunden. Der Suchbegriff "
                              "wurde nicht als Wort gesucht. Es wurde zwischen Groß- und "
                              "Kleinschreibung unterschieden.  Die Suche wird beendet.";

TEST(Fundstelle, PositionsCountFromOneAndNeverMove) {
    struct Fall {
        QString text, such;
        int start;
        bool gross;
        int erwartet;
    };
    const Fall faelle[] = {
        {"Hund und Katze", "und", 1, true, 2},
        {"Hund und Katze", "und", 3, true, 6},
        {"Hund und Katze", "und", 7, true, 0},
        {"Hund und Katze", "UND", 1, true, 0},
        {"Hund und Katze", "UND", 1, false, 2},
        {"Hund und Katze", " und ", 1, true, 5},
        {"\u0130und", "UND", 1, false, 2},
        // A letter of two units is lowered as one: Deseret capital and small long I.
        {"x\U00010400", "\U00010428", 1, false, 2},
        {"x\U00010428", "\U00010400", 1, false, 2},
        {"x\U00010400", "\U00010428", 1, true, 0},
        {"abc", "", 1, true, 0},
        {"", "a", 1, true, 0},
        {"abc", "c", 4, true, 0},
        {"abc", "a", 0, true, 1},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(fundstelle(f.text, f.such, f.start, f.gross), f.erwartet)
            << f.text.toStdString() << " / " << f.such.toStdString() << " @" << f.start;
}

TEST_F(SuchenTest, FindsEveryPlaceAndSelectsIt) {
    kodrin::frmChild *doc = text("Hund und Katze");
    antworten({mb::Yes, mb::Yes});
    ASSERT_TRUE(bedienen("mnu_Suchen", {{{"Text1", "und"}}, {"chGroßKlein"}}));
    EXPECT_EQ(letzter, "frmFind");
    ASSERT_EQ(boxen.size(), 3u);
    const int frage = mb::Question | mb::YesNo;
    EXPECT_EQ(boxen[0].titel, "Suchen");
    EXPECT_EQ(boxen[0].text, "Der Eintrag wurde an der Textposition 2 gefunden. Soll die Suche "
                             "fortgesetzt werden?");
    EXPECT_EQ(boxen[0].stil, frage);
    EXPECT_EQ(std::pair(boxen[0].selStart, boxen[0].selLength), std::pair(1, 3));
    EXPECT_EQ(boxen[1].text, "Der Eintrag wurde an der Textposition 6 erneut gefunden. Soll die "
                             "Suche fortgesetzt werden?");
    EXPECT_EQ(std::pair(boxen[1].selStart, boxen[1].selLength), std::pair(5, 3));
    EXPECT_EQ(boxen[2].text, nichtGefunden);
    EXPECT_EQ(boxen[2].stil, int(mb::Information));
    EXPECT_EQ(boxen[2].titel, "Suchen");
    EXPECT_EQ(doc->Text1->text(), "Hund und Katze");
}

TEST_F(SuchenTest, WordOptionAndCase) {
    struct Fall {
        Bedienung bedienung;
        std::vector<QString> texte;
        std::pair<int, int> auswahl; // at the first box
    };
    const Fall faelle[] = {
        {{{{"Text1", "und"}}, {"chWort", "chGroßKlein"}},
         {"Der Eintrag wurde an der Textposition 5 gefunden. Soll die Suche fortgesetzt werden?",
          "Der Suchtext < und > wurde nicht erneut gefunden. Der Suchbegriff wurde als Wort "
          "gesucht. Es wurde zwischen Groß- und Kleinschreibung unterschieden.  Die Suche wird "
          "beendet."},
         {4, 5}},
        {{{{"Text1", "UND"}}},
         {"Der Eintrag wurde an der Textposition 2 gefunden. Soll die Suche fortgesetzt werden?",
          "Der Eintrag wurde an der Textposition 6 erneut gefunden. Soll die Suche fortgesetzt "
          "werden?",
          "Der Suchtext <UND> wurde nicht erneut gefunden. Der Suchbegriff wurde nicht als Wort "
          "gesucht. Es wurde nicht zwischen Groß- und Kleinschreibung unterschieden.  Die Suche "
          "wird beendet."},
         {1, 3}},
        // A word at the start is no word here: blanks on both sides are looked for.
        {{{{"Text1", "Hund"}}, {"chWort"}},
         {"Der Suchtext < Hund > wurde nicht gefunden. Der Suchbegriff wurde als Wort gesucht. Es "
          "wurde nicht zwischen Groß- und Kleinschreibung unterschieden.  Die Suche wird "
          "beendet."},
         {0, 0}},
    };
    for (const Fall &f : faelle) {
        boxen.clear();
        text("Hund und Katze");
        antworten({mb::Yes, mb::Yes});
        ASSERT_TRUE(bedienen("mnu_Suchen", f.bedienung));
        ASSERT_EQ(boxen.size(), f.texte.size());
        for (size_t i = 0; i < boxen.size(); ++i)
            EXPECT_EQ(boxen[i].text, f.texte[i]);
        if (f.auswahl.second)
            EXPECT_EQ(std::pair(boxen[0].selStart, boxen[0].selLength), f.auswahl);
        closeDocument(main->aktivesDokument());
    }
}

TEST_F(SuchenTest, NoEndsTheSearchAndTheSelectionComesIntoTheDialog) {
    kodrin::frmChild *doc = text("Hund und Katze");
    doc->Text1->select(5, 3);
    QString vorbelegt;
    antworten({mb::No});
    ASSERT_TRUE(bedienen("mnu_Suchen", {},
                         [&](kodrin::Dialogform *f) { vorbelegt = f->feld("Text1")->text(); }));
    EXPECT_EQ(vorbelegt, "und");
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_TRUE(boxen[0].text.contains("Textposition 2 gefunden"));

    // The replace dialog takes the selection too, and only into its search box.
    doc->Text1->select(0, 4);
    QString ersatz = "unset";
    ASSERT_TRUE(bedienen("mnu_Replace", {{}, {}, Schluss::Knopf2}, [&](kodrin::Dialogform *f) {
        vorbelegt = f->feld("Text1")->text();
        ersatz = f->feld("Text2")->text();
    }));
    EXPECT_EQ(vorbelegt, "Hund");
    EXPECT_EQ(ersatz, "");
}

// An empty document, or an empty search text, is reported as not found at once.
TEST_F(SuchenTest, EmptyTextOrEmptySearchFindsNothing) {
    const std::pair<QString, QString> faelle[] = {{"", "und"}, {"Hund", ""}};
    for (const auto &[inhalt, such] : faelle) {
        boxen.clear();
        text(inhalt);
        ASSERT_TRUE(bedienen("mnu_Suchen", {{{"Text1", such}}, {"chGroßKlein"}}));
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_TRUE(boxen[0].text.startsWith("Der Suchtext <" + such + "> wurde nicht gefunden. "))
            << boxen[0].text.toStdString();
        closeDocument(main->aktivesDokument());
    }
}

const QString closing = "Der Suchtext <und> wurde nicht gefunden. Der Suchbegriff wurde nicht "
                        "als Wort gesucht. Es wurde zwischen Groß- und Kleinschreibung "
                        "unterschieden.  Die Suche wird beendet. Der Suchbegriff wurde insgesamt "
                        "2 Mal gefunden und 0 Mal ersetzt.";

TEST_F(SuchenTest, ReplaceOneByOneAnsweringNo) {
    kodrin::frmChild *doc = text("Hund und Katze");
    antworten({mb::No, mb::No});
    ASSERT_TRUE(bedienen("mnu_Replace", {{{"Text1", "und"}, {"Text2", "oder"}}, {"chGroßKlein"}}));
    EXPECT_EQ(letzter, "frmReplace");
    EXPECT_EQ(doc->Text1->text(), "Hund und Katze");
    ASSERT_EQ(boxen.size(), 3u);
    EXPECT_EQ(boxen[0].titel, "Suchen und Ersetzen");
    EXPECT_EQ(boxen[0].text, "Soll der Text an der Textposition 2 ersetzt werden?");
    EXPECT_EQ(std::pair(boxen[0].selStart, boxen[0].selLength), std::pair(1, 3));
    EXPECT_EQ(boxen[1].text, "Soll der Text an der Textposition 6 ersetzt werden?");
    EXPECT_EQ(boxen[2].text, closing);
    EXPECT_EQ(boxen[2].stil, int(mb::Information));
    EXPECT_EQ(boxen[2].titel, "Suchen und Ersetzen");
}

TEST_F(SuchenTest, ReplaceOneByOneAnsweringYes) {
    kodrin::frmChild *doc = text("Hund und Katze");
    antworten({mb::Yes, mb::Yes, mb::Yes, mb::Yes});
    ASSERT_TRUE(bedienen("mnu_Replace", {{{"Text1", "und"}, {"Text2", "u"}}}));
    EXPECT_EQ(doc->Text1->text(), "Hu u Katze");
    ASSERT_EQ(boxen.size(), 5u);
    EXPECT_EQ(boxen[1].text, "Der Eintrag wurde an der Textposition 2 gefunden und ersetzt. Soll "
                             "das Suchen und Ersetzen fortgesetzt werden?");
    EXPECT_EQ(std::pair(boxen[1].selStart, boxen[1].selLength), std::pair(2, 0));
    EXPECT_EQ(boxen[2].text, "Soll der Text an der Textposition 4 ersetzt werden?");
    EXPECT_EQ(boxen[3].text, "Der Eintrag wurde an der Textposition 4 erneut  gefunden und "
                             "ersetzt. Soll das Suchen und Ersetzen fortgesetzt werden?");
    EXPECT_EQ(boxen[4].text, "Der Suchtext <und> wurde nicht  erneut gefunden. Der Suchbegriff "
                             "wurde nicht als Wort gesucht. Es wurde nicht zwischen Groß- und "
                             "Kleinschreibung unterschieden.  Die Suche wird beendet. Der "
                             "Suchbegriff wurde insgesamt 2 Mal gefunden und 2 Mal ersetzt.");
}

TEST_F(SuchenTest, NoToGoingOnEndsWithoutTheClosingMessage) {
    kodrin::frmChild *doc = text("Hund und Katze");
    antworten({mb::Yes, mb::No});
    ASSERT_TRUE(bedienen("mnu_Replace", {{{"Text1", "und"}, {"Text2", "x"}}}));
    EXPECT_EQ(doc->Text1->text(), "Hx und Katze");
    EXPECT_EQ(boxen.size(), 2u);
}

// "&Alle": every place replaced, none skipped, the search going on right behind each replacement;
// the caret ends behind the last one, and the document is changed only where something was found.
TEST_F(SuchenTest, ReplaceAll) {
    const auto x = [](int n) { return QString(n, u'x'); };
    struct Fall {
        QString inhalt, such, ersatz;
        std::vector<const char *> haken;
        QString ergebnis;
        int gefunden;
        int caret; // at the closing message
    };
    const Fall faelle[] = {
        {"aaa", "a", "b", {}, "bbb", 3, 3},
        {"aaa", "a", "aa", {}, "aaaaaa", 3, 6},
        {"abab", "ab", "x", {}, "xx", 2, 2},
        {"AaA", "a", "b", {}, "bbb", 3, 3},
        {"AaA", "a", "b", {"chGroßKlein"}, "AbA", 1, 2},
        {"a und b und", "und", "oder", {"chWort"}, "a oder b und", 1, 7},
        {"aaa", "a", "", {}, "", 3, 0},
        {"aaa", "", "x", {}, "aaa", 0, 1},
        // Overlapping places: the second begins inside the first, which is gone.
        {"aaaa", "aa", "b", {}, "bb", 2, 2},
        {"aaa", "aa", "b", {}, "ba", 1, 1},
        // The replacement holds the search text: never searched again.
        {"xabx", "ab", "aab", {}, "xaabx", 1, 4},
        {"und Hund", "und", "Hund", {}, "Hund HHund", 2, 10},
        {"AA", "a", "Aa", {}, "AaAa", 2, 4},
        // Case: each character compared in lower case on its own.
        {"Und UND und", "und", "oder", {}, "oder oder oder", 3, 14},
        {"Und UND und", "und", "oder", {"chGroßKlein"}, "Und UND oder", 1, 12},
        {"\u0130ND", "ind", "x", {}, "\u0130ND", 0, 1},
        {"ÄRGER ärger", "ärger", "Wut", {}, "Wut Wut", 2, 7},
        {"\U00010400x\U00010428", "\U00010428", "y", {}, "yxy", 2, 3},
        {"\U00010400x\U00010428", "\U00010428", "y", {"chGroßKlein"}, "\U00010400xy", 1, 4},
        // Word: a blank on each side of both texts; the blank replaced is not there for the next.
        {"a und und b", "und", "oder", {"chWort"}, "a oder und b", 1, 7},
        {"und a und", "und", "x", {"chWort"}, "und a und", 0, 1},
        {"a UND b", "und", "oder", {"chWort"}, "a oder b", 1, 7},
        {"a  b", "", "x", {"chWort"}, "a  b", 0, 1},
        // Start and end of the text.
        {"abcab", "ab", "x", {}, "xcx", 2, 3},
        // Line ends, two characters each; a lone CR stays one.
        {"a\r\nb\r\na", "a", "x", {}, "x\r\nb\r\nx", 2, 7},
        {"a b c", " ", "\r\n", {}, "a\r\nb\r\nc", 2, 6},
        {"a\r\nb\r\nc", "\r\n", "-", {}, "a-b-c", 2, 4},
        {"a\r\nb\r\nc", "b\r\nc", "X", {}, "a\r\nX", 1, 4},
        {"a\r\n\r\nb", "\r\n", "", {}, "ab", 2, 1},
        {"a\rb\rc", "\r", "-", {}, "a-b-c", 2, 4},
        {"a\nb", "\n", "-", {}, "a-b", 1, 2},
        // A place that begins or ends inside a line end takes the whole line end.
        {"a\r\nb", "\nb", "X", {}, "aX", 1, 2},
        {"a\r\nb", "\n", "-", {}, "a-b", 1, 2},
        {"a\r\nb", "a\r", "X", {}, "Xb", 1, 1},
        {"a\r\na\r\n", "a\r", "X", {}, "XX", 2, 2},
        // A long page: places anywhere in it, one right at a multiple of 65,536 characters.
        {x(65535) + "AB" + x(65534) + "ab" + x(10),
         "ab",
         "c",
         {},
         x(65535) + "c" + x(65534) + "c" + x(10),
         2,
         131071},
    };
    for (const Fall &f : faelle) {
        boxen.clear();
        kodrin::frmChild *doc = text(f.inhalt);
        doc->Changed = false;
        ASSERT_TRUE(
            bedienen("mnu_Replace", {{}, f.haken, Schluss::Knopf1}, [&](kodrin::Dialogform *form) {
                form->feld("Text1")->setText(f.such);
                form->feld("Text2")->setText(f.ersatz);
            }));
        const std::string fall =
            (f.inhalt.left(20) + " / " + f.such + " / " + f.ersatz).toStdString();
        EXPECT_EQ(doc->Text1->text(), f.ergebnis) << fall;
        ASSERT_EQ(boxen.size(), 1u) << "no questions";
        const QString zahl = QString::number(f.gefunden);
        EXPECT_TRUE(boxen[0].text.endsWith("Der Suchbegriff wurde insgesamt " + zahl +
                                           " Mal gefunden und " + zahl + " Mal ersetzt."))
            << boxen[0].text.toStdString();
        EXPECT_EQ(boxen[0].text.contains("> wurde nicht erneut gefunden. "), f.gefunden > 0)
            << fall;
        EXPECT_EQ(std::pair(boxen[0].selStart, boxen[0].selLength), std::pair(f.caret, 0)) << fall;
        EXPECT_EQ(doc->Changed, f.gefunden > 0) << fall;
        closeDocument(doc);
    }
}

// "&Alle" looks through the page a lower-cased window of 65,536 characters at a time. A search
// text of any length, shorter or longer than that, is found where replacing place by place
// ("Ei&nzeln", every question answered Ja) finds it: at the start and the end of the page and
// across windows; one that differs only at its first or its last character is found nowhere.
class LangerSuchtext : public SuchenTest, public ::testing::WithParamInterface<int> {};

TEST_P(LangerSuchtext, ReplaceAllFindsWhatPlaceByPlaceFinds) {
    const int laenge = GetParam();
    const auto x = [](int n) { return QString(n, u'x'); };
    // Letters of both cases, so that the case option counts, and signs without case, in an order
    // that does not repeat.
    QString such;
    quint32 zufall = 1;
    for (int i = 0; i < laenge; ++i) {
        zufall = zufall * 1103515245u + 12345u;
        such += QChar(u"aB<\u00c41 c/"[(zufall >> 16) % 8]);
    }
    const QString gross = such.toUpper(), ersatz = "[neu]";
    QString vorn = such, hinten = such;
    vorn.back() = u'#';
    hinten.front() = u'#';
    // Where the search text is short enough, its second place straddles the first window's end.
    const QString vor = x(std::max(3, 65536 - laenge - laenge / 2));
    struct Fall {
        bool trifft, grossKlein;
        QString inhalt, ergebnis;
        int gefunden;
    };
    const Fall faelle[] = {
        {true, false, gross + vor + such + x(3) + such, ersatz + vor + ersatz + x(3) + ersatz, 3},
        {true, true, gross + vor + such + x(3) + such, gross + vor + ersatz + x(3) + ersatz, 2},
        {false, false, vorn + vor + hinten + x(3) + hinten, vorn + vor + hinten + x(3) + hinten, 0},
        {false, true, vorn + vor + hinten + x(3) + hinten, vorn + vor + hinten + x(3) + hinten, 0},
    };
    for (const Fall &f : faelle) {
        const QString zahl = QString::number(f.gefunden);
        const QString schluss = "insgesamt " + zahl + " Mal gefunden und " + zahl + " Mal ersetzt.";
        std::vector<const char *> haken;
        if (f.grossKlein)
            haken.push_back("chGroßKlein");
        for (const Schluss knopf : {Schluss::Knopf1, Schluss::Knopf0}) {
            const std::string fall = std::string(f.trifft ? "found" : "spoilt") +
                                     (f.grossKlein ? ", case" : "") +
                                     (knopf == Schluss::Knopf1 ? ", Alle" : ", Einzeln");
            boxen.clear();
            kodrin::frmChild *doc = text(f.inhalt);
            for (int i = 0; i < 2 * f.gefunden; ++i)
                antworten({mb::Yes});
            ASSERT_TRUE(bedienen("mnu_Replace", {{}, haken, knopf}, [&](kodrin::Dialogform *form) {
                form->feld("Text1")->setText(such);
                form->feld("Text2")->setText(ersatz);
            }));
            EXPECT_TRUE(doc->Text1->text() == f.ergebnis) << fall;
            ASSERT_FALSE(boxen.empty()) << fall;
            EXPECT_TRUE(boxen.back().text.endsWith(schluss)) << fall;
            doc->Changed = false;
            closeDocument(doc);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AroundTheWindow, LangerSuchtext,
                         ::testing::Values(1, 9, 65535, 65536, 65537, 70000),
                         [](const auto &laenge) { return std::to_string(laenge.param); });

// "&Alle" hands the control its new text once: one change, undone by one undo step.
TEST_F(SuchenTest, ReplaceAllChangesTheTextOnce) {
    const QString inhalt = "Hund und Katze\r\nund Maus und\r\nund";
    kodrin::frmChild *doc = text(inhalt);
    int aenderungen = 0;
    QObject::connect(doc->Text1, &platform::PlainEdit::changed, [&] { ++aenderungen; });
    ASSERT_TRUE(bedienen(
        "mnu_Replace", {{{"Text1", "und"}, {"Text2", "oder"}}, {"chGroßKlein"}, Schluss::Knopf1}));
    EXPECT_EQ(doc->Text1->text(), "Hoder oder Katze\r\noder Maus oder\r\noder");
    EXPECT_EQ(aenderungen, 1);
    doc->Text1->undo();
    EXPECT_EQ(doc->Text1->text(), inhalt);
}

// On a long page the wait cursor shows while the text changes, and is gone for the closing
// message; also where a line break in the search text leaves the work to the control place by
// place.
TEST_F(SuchenTest, ReplaceAllShowsTheWaitCursor) {
    QString inhalt;
    while (inhalt.size() < platform::BusyCursor::longWork)
        inhalt += "<p>Hund und Katze</p>\r\n";
    inhalt = "Maus\r\n" + inhalt + "Maus\r\n";
    const std::pair<QString, QString> faelle[] = {{"Maus", "Ratte"}, {"\nMaus", "\nRatte"}};
    for (const auto &[such, ersatz] : faelle) {
        boxen.clear();
        kodrin::frmChild *doc = text(inhalt);
        std::vector<bool> warten;
        QObject::connect(doc->Text1, &platform::PlainEdit::changed, [&] {
            const QCursor *c = QGuiApplication::overrideCursor();
            warten.push_back(c && c->shape() == Qt::WaitCursor);
        });
        bool wartenBeimSchluss = true;
        d.dialogs->onMessage = [&](const testing_doubles::MessageCall &) {
            wartenBeimSchluss = QGuiApplication::overrideCursor() != nullptr;
        };
        ASSERT_TRUE(bedienen("mnu_Replace", {{}, {}, Schluss::Knopf1}, [&](kodrin::Dialogform *f) {
            f->feld("Text1")->setText(such);
            f->feld("Text2")->setText(ersatz);
        }));
        const std::string fall = such.toStdString();
        EXPECT_EQ(doc->Text1->text().count("Ratte"), such.startsWith('\n') ? 1 : 2) << fall;
        ASSERT_FALSE(warten.empty()) << fall;
        EXPECT_EQ(std::count(warten.begin(), warten.end(), false), 0) << fall;
        EXPECT_FALSE(wartenBeimSchluss) << fall;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        doc->Changed = false;
        closeDocument(doc);
    }
}

// Cancelled in either dialog, also by its close box or Esc after an earlier confirmation:
// nothing is searched.
TEST_F(SuchenTest, CancelSearchesNothing) {
    const std::pair<const char *, Schluss> faelle[] = {
        {"mnu_Suchen", Schluss::Knopf1},        {"mnu_Suchen", Schluss::Schliessfeld},
        {"mnu_Suchen", Schluss::Esc},           {"mnu_Replace", Schluss::Knopf2},
        {"mnu_Replace", Schluss::Schliessfeld}, {"mnu_Replace", Schluss::Esc},
    };
    for (const auto &[befehl, schluss] : faelle) {
        boxen.clear();
        kodrin::frmChild *doc = text("aaa");
        ASSERT_TRUE(
            bedienen("mnu_Replace", {{{"Text1", "a"}, {"Text2", "b"}}, {}, Schluss::Knopf1}));
        ASSERT_EQ(doc->Text1->text(), "bbb");
        boxen.clear();
        doc->Text1->setText("aaa");
        Bedienung b{{{"Text1", "a"}}, {}, schluss};
        if (befehl == std::string_view("mnu_Replace"))
            b.tippen.push_back({"Text2", "b"});
        ASSERT_TRUE(bedienen(befehl, b));
        EXPECT_TRUE(boxen.empty()) << befehl;
        EXPECT_EQ(doc->Text1->text(), "aaa");
        closeDocument(doc);
    }
}

} // namespace
