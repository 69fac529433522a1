// Replacement and search texts holding line ends of every kind, paragraph and line separators
// pasted from other programs, characters beyond 16 bits and NUL: "&Alle" and "Ei&nzeln" replace
// exactly the places found, and the page is saved as the control shows it.
#include "suchen.h"

#include "platform/services/dialogs.h"

#include <QRegularExpression>

#include <deque>

namespace {

using namespace platform;

const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units

// What a run of the replace dialog left: the page and its bytes once saved, the closing message
// with the caret at that moment, and every question to replace with the selection it showed.
struct Ergebnis {
    QString text;
    QByteArray datei;
    QString schluss;
    int caret = -1;
    std::vector<Box> fragen; // "Soll der Text an der Textposition p ersetzt werden?"
};

// The position a message names.
int position(const QString &meldung) {
    const auto treffer = QRegularExpression("Textposition (\\d+)").match(meldung);
    return treffer.hasMatch() ? treffer.captured(1).toInt() : -1;
}

class ErsetzenTest : public SuchenTest {
protected:
    // Replaces in a new page through the dialog, by "&Alle" or by "Ei&nzeln" with the answers
    // given (every question answered Ja where none are), then saves the page.
    Ergebnis ersetzen(const QString &inhalt, const QString &such, const QString &ersatz,
                      const std::vector<const char *> &haken, Schluss knopf,
                      const std::deque<int> &antworten = {}) {
        boxen.clear();
        kodrin::frmChild *doc = text(inhalt);
        const auto aufzeichnen = d.dialogs->onMessage;
        const bool jaZuAllem = antworten.empty();
        d.dialogs->messageAnswers = antworten;
        d.dialogs->onMessage = [&, aufzeichnen](const testing_doubles::MessageCall &m) {
            aufzeichnen(m);
            if (jaZuAllem && (m.style & 7) == mb::YesNo)
                d.dialogs->messageAnswers.push_back(mb::Yes);
        };
        const bool gezeigt =
            bedienen("mnu_Replace", {{}, haken, knopf}, [&](kodrin::Dialogform *form) {
                form->feld("Text1")->setText(such);
                form->feld("Text2")->setText(ersatz);
            });
        d.dialogs->onMessage = {};
        Ergebnis e;
        EXPECT_TRUE(gezeigt);
        EXPECT_TRUE(d.dialogs->messageAnswers.empty()) << "every answer was asked for";
        e.text = doc->Text1->text();
        for (const Box &b : boxen) {
            if (b.text.startsWith("Soll der Text")) {
                e.fragen.push_back(b);
            } else if ((b.stil & 7) == mb::OkOnly) {
                e.schluss = b.text;
                e.caret = b.selStart;
            }
        }
        const QString datei = path(QString("seite%1.htm").arg(++gespeichert));
        d.dialogs->fileAnswers.push_back(datei);
        trigger("mnu_Save");
        e.datei = readFile(datei);
        closeDocument(doc);
        return e;
    }

    static QString gezaehlt(int gefunden, int ersetzt) {
        return "insgesamt " + QString::number(gefunden) + " Mal gefunden und " +
               QString::number(ersetzt) + " Mal ersetzt.";
    }

    int gespeichert = 0;
};

// "&Alle" and "Ei&nzeln" with every question answered Ja give the same page, the same count and
// the same caret; each question shows the place it names selected, and the saved file holds a
// paragraph separator as CR LF and a line separator as a lone LF, as pasting them into the page
// does.
TEST_F(ErsetzenTest, EveryReplacementTextGivesThePlacesFoundBothWays) {
    struct Fall {
        QString inhalt, such, ersatz;
        std::vector<const char *> haken;
        QString auswahl; // selected at every question
        QByteArray datei;
        int gefunden;
    };
    const Fall faelle[] = {
        {"a-b-c-d-e", "-", "X\u2029Y", {}, "-", "aX\r\nYbX\r\nYcX\r\nYdX\r\nYe", 4},
        {"a-b-c-d-e", "-", "X\u2028Y", {}, "-", "aX\nYbX\nYcX\nYdX\nYe", 4},
        {"a-b-c", "-", "\r\n", {}, "-", "a\r\nb\r\nc", 2},
        {"a-b-c", "-", "\r", {}, "-", "a\rb\rc", 2},
        {"a-b-c", "-", "\n", {}, "-", "a\nb\nc", 2},
        {"a-b", "-", "\u2029\u2028\r\n\r", {}, "-", "a\r\n\n\r\n\rb", 1},
        {"a-b-c", "-", "\uFDD0", {}, "-", "a\r\nb\r\nc", 2},
        {"a-b-c", "-", "<BR>\u2029", {}, "-", "a<BR>\r\nb<BR>\r\nc", 2},
        {"a-b-c", "-", "", {}, "-", "abc", 2},
        {"a-b", "-", "-\u2029-", {}, "-", "a-\r\n-b", 1},
        {"a-b", "-", QString(QChar(0)), {}, "-", QByteArray("a\0b", 3), 1},
        {"a und b", "und", "\u2029", {"chWort"}, " und ", "a \r\n b", 1},
        // Characters of two units, in the page and in the replacement.
        {"a-b", "-", smiley, {}, "-", "a&#128512;b", 1},
        {smiley + "-" + smiley + "-" + smiley,
         "-",
         "\u2029",
         {},
         "-",
         "&#128512;\r\n&#128512;\r\n&#128512;",
         2},
        {"x" + smiley + "x" + smiley, smiley, "\u2028", {}, smiley, "x\nx\n", 2},
        // Separators in the search text stand for the page's line ends.
        {"a\r\nb\r\nc", "\u2029", "-", {}, "\r\n", "a-b-c", 2},
        {"a\nb\nc", "\u2028", "-", {}, "\n", "a-b-c", 2},
        {"a\r\nb a\r\nb", "A\u2029B", "X\u2028", {}, "a\r\nb", "X\n X\n", 2},
        {"x\r\ny\r\nx\r\ny", "x\u2029y", "\u2028", {}, "x\r\ny", "\n\r\n\n", 2},
        // A place that begins or ends inside a line end takes the whole line end, and the search
        // goes on behind the replacement.
        {"a\r\nb", "\u2028", "-", {}, "\r\n", "a-b", 1},
        {"a\r\nbb", "\nb", "\n", {}, "\r\nb", "a\nb", 1},
        {"\r\nx\r\nx\r\n", "\u2028x\r", "Y", {}, "\r\nx\r\n", "Yx\r\n", 1},
    };
    for (const Fall &f : faelle) {
        const std::string fall = (f.inhalt + " / " + f.such + " / " + f.ersatz).toStdString();
        const Ergebnis alle = ersetzen(f.inhalt, f.such, f.ersatz, f.haken, Schluss::Knopf1);
        const Ergebnis einzeln = ersetzen(f.inhalt, f.such, f.ersatz, f.haken, Schluss::Knopf0);
        for (const Ergebnis *e : {&alle, &einzeln}) {
            const char *weg = e == &alle ? "Alle" : "Einzeln";
            EXPECT_EQ(e->datei, f.datei) << fall << ", " << weg;
            EXPECT_TRUE(e->schluss.endsWith(gezaehlt(f.gefunden, f.gefunden)))
                << fall << ", " << weg << ": " << e->schluss.toStdString();
        }
        EXPECT_TRUE(alle.fragen.empty()) << fall;
        EXPECT_TRUE(einzeln.text == alle.text) << fall;
        EXPECT_EQ(einzeln.caret, alle.caret) << fall;
        ASSERT_EQ(einzeln.fragen.size(), size_t(f.gefunden)) << fall;
        for (const Box &frage : einzeln.fragen) {
            EXPECT_EQ(frage.auswahl, f.auswahl) << fall << ": " << frage.text.toStdString();
            EXPECT_EQ(position(frage.text), frage.selStart + 1) << fall;
        }
    }
}

// "Ei&nzeln" answered Ja and Nein in turn: the positions asked about follow the page as it
// changes, a place declined stays, and the count holds the places found and those replaced.
TEST_F(ErsetzenTest, OneByOneWithYesAndNoFollowsThePage) {
    struct Fall {
        QString inhalt, such, ersatz;
        std::deque<int> antworten;
        std::vector<int> positionen; // of the questions "Soll der Text ... ersetzt werden?"
        QByteArray datei;
        int gefunden, ersetzt;
    };
    const int ja = mb::Yes, nein = mb::No;
    const Fall faelle[] = {
        {"a-b-c-d-e",
         "-",
         "X\u2029Y",
         {ja, ja, nein, ja, ja, nein},
         {2, 7, 9, 14},
         "aX\r\nYb-cX\r\nYd-e",
         4,
         2},
        {smiley + "\n" + smiley + "\n" + smiley + "\n",
         "\u2028",
         "\u2029" + smiley,
         {nein, ja, ja, nein},
         {3, 6, 12},
         "&#128512;\n&#128512;\r\n&#128512;&#128512;\n",
         3,
         1},
    };
    for (const Fall &f : faelle) {
        const std::string fall = (f.inhalt + " / " + f.such + " / " + f.ersatz).toStdString();
        const Ergebnis e = ersetzen(f.inhalt, f.such, f.ersatz, {}, Schluss::Knopf0, f.antworten);
        std::vector<int> positionen;
        for (const Box &frage : e.fragen) {
            positionen.push_back(position(frage.text));
            EXPECT_EQ(frage.selStart + 1, positionen.back()) << fall;
            EXPECT_EQ(frage.selLength, 1) << fall;
        }
        EXPECT_EQ(positionen, f.positionen) << fall;
        EXPECT_EQ(e.datei, f.datei) << fall;
        EXPECT_TRUE(e.schluss.endsWith(gezaehlt(f.gefunden, f.ersetzt))) << fall;
    }
}

// "&Suchen" reads its search text as the replace dialog does: a separator stands for the page's
// line end, and positions and selections count a character beyond 16 bits as two, as the control
// does.
TEST_F(ErsetzenTest, FindSelectsThePlacesOfSeparatorsAndWideCharacters) {
    struct Fall {
        QString inhalt, such;
        std::vector<int> positionen;
        QStringList auswahl;
    };
    const Fall faelle[] = {
        {"a\r\nb a\r\nb", "a\u2029b", {1, 6}, {"a\r\nb", "a\r\nb"}},
        {"a\nb", "A\u2028B", {1}, {"a\nb"}},
        {smiley + "und" + smiley + "UND", "und", {3, 8}, {"und", "UND"}},
        {smiley + "und" + smiley + "UND", smiley + "und", {1, 6}, {smiley + "und", smiley + "UND"}},
    };
    for (const Fall &f : faelle) {
        const std::string fall = (f.inhalt + " / " + f.such).toStdString();
        boxen.clear();
        kodrin::frmChild *doc = text(f.inhalt);
        for (size_t i = 0; i < f.positionen.size(); ++i)
            antworten({mb::Yes});
        ASSERT_TRUE(bedienen("mnu_Suchen", {}, [&](kodrin::Dialogform *form) {
            form->feld("Text1")->setText(f.such);
        }));
        ASSERT_EQ(boxen.size(), f.positionen.size() + 1) << fall;
        for (size_t i = 0; i < f.positionen.size(); ++i) {
            EXPECT_EQ(position(boxen[i].text), f.positionen[i]) << fall;
            EXPECT_EQ(boxen[i].selStart + 1, f.positionen[i]) << fall;
            EXPECT_EQ(boxen[i].auswahl, f.auswahl[int(i)]) << fall;
        }
        EXPECT_TRUE(boxen.back().text.contains("> wurde nicht")) << fall;
        EXPECT_EQ(doc->Text1->text(), f.inhalt);
        closeDocument(doc);
    }
}

} // namespace
