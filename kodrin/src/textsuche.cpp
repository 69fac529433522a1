// Find and replace: loops over the active document that talk to the user through message boxes.
#include "dialogform.h"
#include "dialogvorlagen.h"
#include "editmodul.h"
#include "frmchild.h"
#include "frmedit.h"

#include "platform/dialogs.h"
#include "platform/plainedit.h"
#include "platform/services.h"

#include <QCheckBox>
#include <QLineEdit>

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
    Text1->setSelStart(1);
    Text1->setFocus();
    Suchlauf lauf(Text1->text(), leer ? QString() : such, grossKlein);
    QString wieder;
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
        const QString grossStueck = grossKlein ? QString() : QStringLiteral("nicht ");
        const int p = lauf.finden(start);
        if (p == 0) {
            meldung(editor,
                    "Der Suchtext <" + such + "> wurde nicht " + wieder + "gefunden. " +
                        "Der Suchbegriff wurde " + wortStueck + "als Wort gesucht. Es wurde " +
                        grossStueck + "zwischen Groß- und Kleinschreibung unterschieden. " +
                        " Die Suche wird beendet. " + "Der Suchbegriff wurde insgesamt" +
                        zahl(gefunden) + " Mal gefunden und" + zahl(ersetzt) + " Mal ersetzt.",
                    titel);
            break;
        }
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
}

} // namespace kodrin::editmodul
