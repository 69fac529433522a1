// Line ends of every form in the page and in the search text: "&Suchen", "Ei&nzeln" and "&Alle"
// find the same places, replace each whole and count what they replaced, as a plain loop over the
// page's characters does, where a line end (CR LF) is one character.
#include "suchen.h"

#include "platform/services/dialogs.h"
#include "platform/text/cp1252.h"

#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

using namespace platform;

// The page as the control holds it: its characters, each line end one of them. A CR LF and a
// paragraph separator are a line end, a line separator is a lone LF.
QStringList zeichen(const QString &geschrieben) {
    QStringList z;
    for (qsizetype i = 0; i < geschrieben.size(); ++i) {
        const QChar c = geschrieben[i];
        if (c == u'\r' && i + 1 < geschrieben.size() && geschrieben[i + 1] == u'\n') {
            z << QStringLiteral("\r\n");
            ++i;
        } else if (c == QChar::ParagraphSeparator) {
            z << QStringLiteral("\r\n");
        } else if (c == QChar::LineSeparator) {
            z << QStringLiteral("\n");
        } else {
            z << QString(c);
        }
    }
    return z;
}

// A place as the user is shown it: its 1-based position and the text selected.
struct Stelle {
    int position;
    QString text;
    bool operator==(const Stelle &) const = default;
};

std::ostream &operator<<(std::ostream &aus, const Stelle &s) {
    return aus << s.position << ":\"" << s.text.toStdString() << "\"";
}

// The characters of the page, from the first to the last, that the search text found at or after
// the offset ab covers, each whole; nothing where it is not found.
struct Treffer {
    qsizetype erstes, hinterLetztem, ende; // ende: where the search text itself ends
};
std::optional<Treffer> finden(const QStringList &seite, const QString &such, qsizetype ab) {
    const QString text = seite.join(QString());
    const qsizetype p = text.indexOf(such, ab);
    if (p < 0)
        return std::nullopt;
    Treffer t{-1, -1, p + such.size()};
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < seite.size(); anfang += seite[i].size(), ++i) {
        const qsizetype hinter = anfang + seite[i].size();
        if (t.erstes < 0 && hinter > p)
            t.erstes = i;
        if (hinter >= p + such.size()) {
            t.hinterLetztem = i + 1;
            break;
        }
    }
    return t;
}

qsizetype anfang(const QStringList &seite, qsizetype zeichen) {
    qsizetype n = 0;
    for (qsizetype i = 0; i < zeichen; ++i)
        n += seite[i].size();
    return n;
}

Stelle stelle(const QStringList &seite, const Treffer &t) {
    return {int(anfang(seite, t.erstes)) + 1,
            seite.mid(t.erstes, t.hinterLetztem - t.erstes).join(QString())};
}

// Every place, each searched for one character after the start of the one before.
std::vector<Stelle> alleStellen(const QStringList &seite, const QString &such) {
    std::vector<Stelle> stellen;
    for (auto t = finden(seite, such, 0); t; t = finden(seite, such, t->ende - such.size() + 1))
        stellen.push_back(stelle(seite, *t));
    return stellen;
}

// Every place replaced, each searched for right behind the replacement before.
std::vector<Stelle> allesErsetzen(QStringList &seite, const QString &such,
                                  const QStringList &ersatz) {
    std::vector<Stelle> stellen;
    for (auto t = finden(seite, such, 0); t;) {
        stellen.push_back(stelle(seite, *t));
        seite.remove(t->erstes, t->hinterLetztem - t->erstes);
        for (qsizetype i = 0; i < ersatz.size(); ++i)
            seite.insert(t->erstes + i, ersatz[i]);
        t = finden(seite, such, anfang(seite, t->erstes + ersatz.size()));
    }
    return stellen;
}

// The forms of a line end: as typed or pasted into the page or the field.
const std::pair<const char *, QString> formen[] = {
    {"CR LF", "\r\n"}, {"CR", "\r"}, {"LF", "\n"}, {"U+2028", "\u2028"}, {"U+2029", "\u2029"},
};

// A page of each form, and one of them all, with a CR before a line separator (no line end).
std::vector<std::pair<std::string, QString>> seiten() {
    std::vector<std::pair<std::string, QString>> alle;
    for (const auto &[name, e] : formen)
        alle.push_back({name, "a" + e + "b" + e + e + "c" + e});
    alle.push_back({"mixed", "a\r\r\nb\n\r\u2028c\u2029\n"});
    return alle;
}

class ZeilenendenTest : public SuchenTest, public ::testing::WithParamInterface<size_t> {
protected:
    struct Lauf {
        std::vector<Stelle> stellen; // asked about, or shown found
        QString text, schluss;
    };

    // Runs a command of the "&Suchen" menu on the page, every question answered `antwort`.
    Lauf lauf(const QString &seite, const char *befehl, Schluss knopf, const QString &such,
              const QString &ersatz, int antwort) {
        boxen.clear();
        doc->Text1->setText(seite);
        doc->Changed = false;
        d.dialogs->onMessage = [&](const testing_doubles::MessageCall &m) {
            boxen.push_back({m.title, m.text, m.style, doc->Text1->selStart(),
                             doc->Text1->selLength(), doc->Text1->selText()});
            if ((m.style & 7) == mb::YesNo)
                d.dialogs->messageAnswers.push_back(antwort);
        };
        EXPECT_TRUE(bedienen(befehl, {{}, {}, knopf}, [&](kodrin::Dialogform *form) {
            form->feld("Text1")->setText(such);
            if (QLineEdit *feld = form->feld("Text2"))
                feld->setText(ersatz);
        }));
        d.dialogs->onMessage = {};
        Lauf l;
        for (const Box &b : boxen) {
            const auto p = QRegularExpression("Textposition (\\d+) (erneut )?gefunden\\. Soll die "
                                              "Suche|Soll der Text an der Textposition (\\d+) ")
                               .match(b.text);
            if (p.hasMatch()) {
                const QString zahl = p.captured(1).isEmpty() ? p.captured(3) : p.captured(1);
                l.stellen.push_back({zahl.toInt(), b.auswahl});
                EXPECT_EQ(b.selStart + 1, zahl.toInt()) << b.text.toStdString();
            } else if ((b.stil & 7) == mb::OkOnly) {
                l.schluss = b.text;
            }
        }
        l.text = doc->Text1->text();
        return l;
    }

    kodrin::frmChild *doc = nullptr;
};

TEST_P(ZeilenendenTest, EveryLineEndFormIsFoundAndReplacedWholeAsThePlainLoopDoes) {
    doc = text(QString());
    const QString saved = path("seite.htm");
    int faelle = 0;
    const auto [seitenName, seite] = seiten()[GetParam()];
    for (const auto &[suchName, e] : formen) {
        for (const QString &such : {e, "b" + e, e + "c", e + e}) {
            // The field's text as the page holds it: a separator stands for a line end.
            const QString gelesen = zeichen(such).join(QString());
            const std::string fall =
                "page " + seitenName + ", search " + suchName + " \"" + such.toStdString() + "\"";
            const std::vector<Stelle> stellen = alleStellen(zeichen(seite), gelesen);

            const Lauf finden = lauf(seite, "mnu_Suchen", Schluss::Knopf0, such, {}, mb::Yes);
            EXPECT_EQ(finden.stellen, stellen) << fall << ", Suchen";
            const Lauf nein = lauf(seite, "mnu_Replace", Schluss::Knopf0, such, "X", mb::No);
            EXPECT_EQ(nein.stellen, stellen) << fall << ", Einzeln answered Nein";
            EXPECT_TRUE(nein.text == zeichen(seite).join(QString())) << fall;
            EXPECT_TRUE(nein.schluss.endsWith(QString("insgesamt %1 Mal gefunden und 0 Mal "
                                                      "ersetzt.")
                                                  .arg(stellen.size())))
                << fall << ": " << nein.schluss.toStdString();

            for (const QString &ersatz : {QStringLiteral("X"), QStringLiteral("X\r")}) {
                const std::string mit = fall + ", by \"" + ersatz.toStdString() + "\"";
                QStringList erwartet = zeichen(seite);
                const std::vector<Stelle> ersetzt =
                    allesErsetzen(erwartet, gelesen, zeichen(ersatz));
                const QString ergebnis = erwartet.join(QString());
                const QString zahl = QString::number(ersetzt.size());
                const QString schluss =
                    "insgesamt " + zahl + " Mal gefunden und " + zahl + " Mal ersetzt.";

                const Lauf ja = lauf(seite, "mnu_Replace", Schluss::Knopf0, such, ersatz, mb::Yes);
                EXPECT_EQ(ja.stellen, ersetzt) << mit << ", Einzeln";
                EXPECT_TRUE(ja.text == ergebnis) << mit << ", Einzeln";
                EXPECT_TRUE(ja.schluss.endsWith(schluss)) << mit << ", Einzeln";

                const Lauf alle =
                    lauf(seite, "mnu_Replace", Schluss::Knopf1, such, ersatz, mb::Yes);
                EXPECT_TRUE(alle.stellen.empty()) << mit << ", Alle";
                EXPECT_TRUE(alle.text == ergebnis) << mit << ", Alle";
                EXPECT_TRUE(alle.schluss.endsWith(schluss))
                    << mit << ", Alle: " << alle.schluss.toStdString();
                d.dialogs->fileAnswers.push_back(saved);
                trigger("mnu_Save");
                EXPECT_EQ(readFile(saved), cp1252::encode(ergebnis)) << mit << ", saved";
                ++faelle;
            }
        }
    }
    EXPECT_EQ(faelle, 40);
    doc->Changed = false;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ZeilenendenTest, ::testing::Range(size_t(0), seiten().size()), [](const auto &seite) {
        std::string name = seiten()[seite.param].first;
        std::replace_if(
            name.begin(), name.end(),
            [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

} // namespace
