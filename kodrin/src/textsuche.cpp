// Find and replace: loops over the active document that talk to the user through message boxes.
#include "dialogform.h"
#include "dialogvorlagen.h"
#include "editmodul.h"
#include "frmchild.h"
#include "frmedit.h"

#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/plainedit.h"
#include "platform/services.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <optional>

namespace kodrin::editmodul {

namespace {

// Lower case one unit at a time, so that no position moves.
QString klein(const QString &text) {
    QString aus = text;
    for (QChar &c : aus)
        c = c.toLower();
    return aus;
}

QString zahl(int n) {
    return " " + QString::number(n);
}

// The text searched, kept in step with the replacements made in the document.
struct Suchlauf {
    QString such;
    bool grossKlein = false;
    QString inhalt;
    QString vergleich; // the text compared: as it is, or in lower case

    Suchlauf(const QString &text, const QString &s, bool g)
        : such(g ? s : klein(s)), grossKlein(g), inhalt(text), vergleich(g ? text : klein(text)) {}

    int finden(int start) const {
        if (such.isEmpty() || start > vergleich.size())
            return 0;
        const qsizetype stelle = vergleich.indexOf(such, std::max(start, 1) - 1);
        return stelle < 0 ? 0 : int(stelle) + 1;
    }

    void ersetzt(int p, qsizetype laenge, const QString &ersatz) {
        inhalt.replace(p - 1, laenge, ersatz);
        vergleich.replace(p - 1, laenge, grossKlein ? ersatz : klein(ersatz));
    }
};

int frage(frmEdit &editor, const QString &text, const QString &titel) {
    return platform::dialogs().messageBox(&editor, text,
                                          platform::mb::Question | platform::mb::YesNo, titel);
}

void meldung(frmEdit &editor, const QString &text, const QString &titel) {
    platform::dialogs().messageBox(&editor, text, platform::mb::OkOnly | platform::mb::Information,
                                   titel);
}

// What the find or replace dialog was left with.
struct Suchangaben {
    QString such, ersatz;
    bool wort = false, grossKlein = false;
};

// Shows the dialog, the document's selection as its search text, and reads it back.
Suchangaben abfragen(frmEdit &editor, const platform::PlainEdit &text,
                     const Dialogvorlage &vorlage) {
    Dialogform form(vorlage, &editor);
    if (text.selLength() > 0)
        form.feld("Text1")->setText(text.selText());
    form.exec();
    Suchangaben angaben;
    angaben.wort = form.haken("chWort")->isChecked();
    angaben.grossKlein = form.haken("chGroßKlein")->isChecked();
    angaben.such = form.feld("Text1")->text();
    if (QLineEdit *ersatz = form.feld("Text2"))
        angaben.ersatz = ersatz->text();
    return angaben;
}

// Finds a text again and again further on, each unit compared in lower case unless the case is
// to count; the text searched is lowered a window at a time, not copied whole.
class Sucher {
public:
    Sucher(QStringView text, const QString &such, bool grossKlein)
        : text_(text), such_(grossKlein ? such : klein(such)), grossKlein_(grossKlein) {}

    // The first place at or after ab, or -1.
    qsizetype finden(qsizetype ab) {
        if (grossKlein_)
            return text_.indexOf(such_, ab);
        const qsizetype laenge = such_.size();
        for (;;) {
            if (ab + laenge > text_.size())
                return -1;
            if (ab < fensterAb_ || ab + laenge > fensterAb_ + fenster_.size()) {
                fensterAb_ = ab;
                fenster_.resize(std::min(fensterGroesse, text_.size() - ab));
                std::transform(text_.begin() + ab, text_.begin() + ab + fenster_.size(),
                               fenster_.begin(), [](QChar c) { return c.toLower(); });
            }
            const qsizetype p = QStringView(fenster_).indexOf(such_, ab - fensterAb_);
            if (p >= 0)
                return fensterAb_ + p;
            if (fensterAb_ + fenster_.size() == text_.size())
                return -1;
            ab = fensterAb_ + fenster_.size() - laenge + 1; // the next window overlaps this one
        }
    }

    qsizetype laenge() const { return such_.size(); }

private:
    static constexpr qsizetype fensterGroesse = qsizetype(1) << 16;
    QStringView text_;
    QString such_;
    bool grossKlein_;
    QString fenster_;
    qsizetype fensterAb_ = 0;
};

// Calls jede(von, bis) with every place of such in the document's own text roh, each found right
// behind the one before, as [von, bis) in roh. The control's text is searched, where a line end
// counts two; where such reads the same in both (direkt), roh itself.
template <class Jede>
void stellen(const QString &roh, QStringView text, bool direkt, const QString &such,
             bool grossKlein, Jede &&jede) {
    if (such.isEmpty())
        return;
    Sucher sucher(direkt ? QStringView(roh) : text, such, grossKlein);
    qsizetype t = 0, r = 0; // the same place in text and in roh
    const auto nach = [&](qsizetype ziel) {
        if (direkt)
            return ziel;
        for (; t < ziel; ++r)
            t += roh[r] == QChar::ParagraphSeparator ? 2 : 1;
        return r;
    };
    for (qsizetype p = sucher.finden(0); p >= 0; p = sucher.finden(p + sucher.laenge())) {
        const qsizetype von = nach(p);
        jede(von, nach(p + sucher.laenge()));
    }
}

// Writes text into a document at a cursor in pieces: the whole new text is never held at once.
class Stueckweise {
public:
    explicit Stueckweise(QTextCursor &cursor) : cursor_(cursor) {}
    ~Stueckweise() { abgeben(); }

    void schreiben(QStringView text) {
        while (!text.isEmpty()) {
            const qsizetype n = std::min(text.size(), groesse - stueck_.size());
            stueck_.append(text.first(n));
            text = text.sliced(n);
            if (stueck_.size() == groesse)
                abgeben();
        }
    }

private:
    static constexpr qsizetype groesse = qsizetype(1) << 20;
    void abgeben() {
        if (stueck_.isEmpty())
            return;
        cursor_.insertText(stueck_);
        stueck_.resize(0); // keeps its memory for the next piece
    }
    QTextCursor &cursor_;
    QString stueck_;
};

// "&Alle" in one pass over the document, with what replacing place by place in the control gives;
// returns how many places it replaced. Nothing is done (nullopt) where a place may begin or end
// between the two characters of a line end (the control then takes the whole line end) or the
// replacement does not read back as given: there the control decides, place by place.
std::optional<int> alleInEinemGang(platform::PlainEdit &Text1, const QString &such,
                                   const QString &ersatz, bool grossKlein) {
    const QString ersatzRoh = Text1.toDocumentText(ersatz);
    if (such.startsWith(u'\n') || such.endsWith(u'\r') ||
        Text1.fromDocumentText(ersatzRoh) != ersatz)
        return std::nullopt;
    QTextDocument *doc = Text1.document();
    const QString roh = doc->toRawText();
    // A search text without line ends reads the same in the document as in the control.
    const bool direkt = Text1.toDocumentText(such) == such && Text1.fromDocumentText(such) == such;
    const QString text = direkt ? QString() : Text1.fromDocumentText(roh);
    // Counted first, then written: the document changes once, from the first place to the last,
    // in one undo step, and the caret ends behind the last replacement.
    int anzahl = 0;
    qsizetype von = 0, bis = 0;
    stellen(roh, text, direkt, such, grossKlein, [&](qsizetype a, qsizetype b) {
        if (anzahl++ == 0)
            von = a;
        bis = b;
    });
    if (anzahl == 0)
        return 0;
    QTextCursor c(doc);
    c.setPosition(int(von));
    c.setPosition(int(bis), QTextCursor::KeepAnchor);
    c.beginEditBlock();
    c.removeSelectedText();
    {
        Stueckweise neu(c);
        qsizetype vorher = von;
        stellen(roh, text, direkt, such, grossKlein, [&](qsizetype a, qsizetype b) {
            neu.schreiben(QStringView(roh).sliced(vorher, a - vorher));
            neu.schreiben(ersatzRoh);
            vorher = b;
        });
    }
    c.endEditBlock();
    Text1.setTextCursor(c);
    return anzahl;
}

} // namespace

int fundstelle(const QString &text, const QString &such, int start, bool grossKlein) {
    return Suchlauf(text, such, grossKlein).finden(start);
}

void TextSuchen(frmEdit &editor, frmChild &dokument) {
    auto *Text1 = dokument.Text1;
    Suchangaben angaben = abfragen(editor, *Text1, kodrin::frmFind());
    QString &such = angaben.such;
    const bool wort = angaben.wort, grossKlein = angaben.grossKlein;
    const bool leer = such.isEmpty(); // found nowhere, not everywhere
    QString wortStueck = QStringLiteral(" nicht");
    if (wort) {
        such = " " + such + " ";
        wortStueck.clear();
    }
    if (Bestaetigt != -1)
        return;
    const QString titel = QStringLiteral("Suchen");
    Text1->setSelStart(1);
    Text1->setFocus();
    const Suchlauf lauf(Text1->text(), leer ? QString() : such, grossKlein);
    QString wieder;
    int start = 1;
    for (bool weiter = true; weiter;) {
        const QString grossStueck = grossKlein ? QString() : QStringLiteral(" nicht");
        const int p = lauf.finden(start);
        if (p == 0) {
            meldung(editor,
                    "Der Suchtext <" + such + "> wurde nicht" + wieder + " gefunden. " +
                        "Der Suchbegriff wurde" + wortStueck + " als Wort gesucht. Es wurde" +
                        grossStueck + " zwischen Groß- und Kleinschreibung unterschieden. " +
                        " Die Suche wird beendet.",
                    titel);
            break;
        }
        Text1->select(p - 1, int(such.size()));
        Text1->setFocus();
        weiter = frage(editor,
                       "Der Eintrag wurde an der Textposition" + zahl(p) + wieder +
                           " gefunden. Soll die Suche fortgesetzt werden?",
                       titel) == platform::mb::Yes;
        wieder = QStringLiteral(" erneut");
        start = p + 1;
    }
}

void TextErsetzen(frmEdit &editor, frmChild &dokument) {
    auto *Text1 = dokument.Text1;
    auto [such, ersatz, wort, grossKlein] = abfragen(editor, *Text1, kodrin::frmReplace());
    const bool leer = such.isEmpty();
    QString wortStueck = QStringLiteral("nicht ");
    if (wort) {
        such = " " + such + " ";
        ersatz = " " + ersatz + " ";
        wortStueck.clear();
    }
    const int modus = Bestaetigt;
    if (modus != -1 && modus != 1)
        return;
    int gefunden = 0, ersetzt = 0;
    const QString titel = QStringLiteral("Suchen und Ersetzen");
    const QString grossStueck = grossKlein ? QString() : QStringLiteral("nicht ");
    Text1->setSelStart(1);
    Text1->setFocus();
    QString wieder;
    const auto schluss = [&] {
        meldung(editor,
                "Der Suchtext <" + such + "> wurde nicht " + wieder + "gefunden. " +
                    "Der Suchbegriff wurde " + wortStueck + "als Wort gesucht. Es wurde " +
                    grossStueck + "zwischen Groß- und Kleinschreibung unterschieden. " +
                    " Die Suche wird beendet. " + "Der Suchbegriff wurde insgesamt" +
                    zahl(gefunden) + " Mal gefunden und" + zahl(ersetzt) + " Mal ersetzt.",
                titel);
    };
    std::optional<platform::BusyCursor> beschaeftigt;
    if (modus == 1)
        beschaeftigt.emplace(Text1->textLength());
    if (modus == 1) {
        if (const auto anzahl =
                alleInEinemGang(*Text1, leer ? QString() : such, ersatz, grossKlein)) {
            gefunden = ersetzt = *anzahl;
            if (gefunden > 0)
                wieder = QStringLiteral("erneut ");
            beschaeftigt.reset();
            schluss();
            return;
        }
    }
    Suchlauf lauf(Text1->text(), leer ? QString() : such, grossKlein);
    int start = 1;
    // Line ends in either text: the control counts them its own way, so read its text anew.
    const auto zeilen = [](const QString &t) { return t.contains(u'\r') || t.contains(u'\n'); };
    const bool neuLesen = zeilen(such) || zeilen(ersatz);
    const auto ersetzen = [&](int p) {
        ++ersetzt;
        Text1->setSelText(ersatz);
        if (neuLesen)
            lauf = Suchlauf(Text1->text(), such, grossKlein);
        else
            lauf.ersetzt(p, such.size(), ersatz);
        // Go on right behind the replacement: never inside it, and skip nothing.
        start = p + int(ersatz.size());
    };
    for (;;) {
        const int p = lauf.finden(start);
        if (p == 0)
            break;
        ++gefunden;
        Text1->select(p - 1, int(such.size()));
        Text1->setFocus();
        if (modus == 1) {
            ersetzen(p);
            wieder = QStringLiteral("erneut ");
            continue;
        }
        if (frage(editor, "Soll der Text an der Textposition" + zahl(p) + " ersetzt werden?",
                  titel) != platform::mb::Yes) {
            Text1->setSelStart(p - 1);
            Text1->setFocus();
            start = p + 1;
            continue;
        }
        ersetzen(p);
        if (frage(editor,
                  "Der Eintrag wurde an der Textposition" + zahl(p) + wieder +
                      " gefunden und ersetzt. Soll das Suchen und Ersetzen fortgesetzt werden?",
                  titel) != platform::mb::Yes)
            return;
        wieder = QStringLiteral(" erneut ");
    }
    beschaeftigt.reset();
    schluss();
}

} // namespace kodrin::editmodul
