// Find and replace: loops over the active document that talk to the user through message boxes.
#include "dialogform.h"
#include "dialogvorlagen.h"
#include "editmodul.h"
#include "frmchild.h"
#include "frmedit.h"
#include "suchlauf.h"

#include "platform/controls/plainedit.h"
#include "platform/services/busycursor.h"
#include "platform/services/dialogs.h"
#include "platform/services/services.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <optional>

namespace kodrin::editmodul {

namespace {

QString zahl(int n) {
    return " " + QString::number(n);
}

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
    QTextCursor c(doc);
    const int anzahl = alleErsetzen(c, roh, text, direkt, such, ersatzRoh, grossKlein);
    if (anzahl > 0)
        Text1.setTextCursor(c); // the caret behind the last replacement
    return anzahl;
}

} // namespace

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
