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

// A field's text as the page holds it once it is written there: Qt makes a paragraph separator,
// and its frame marks, a line break, which the text gives as CR LF; a line separator is the
// control's lone LF. The places searched for and the count of each replacement follow from it.
QString wieImText(const platform::PlainEdit &Text1, const QString &feld) {
    QString roh = Text1.toDocumentText(feld);
    for (QChar &c : roh)
        if (c == QChar(0xFDD0) || c == QChar(0xFDD1))
            c = QChar::ParagraphSeparator;
    return Text1.fromDocumentText(roh);
}

// Shows the dialog, the document's selection as its search text, and reads it back.
Suchangaben abfragen(frmEdit &editor, const platform::PlainEdit &text,
                     const Dialogvorlage &vorlage) {
    Dialogform form(vorlage, &editor);
    form.auswahlEintragen("Text1", text);
    form.exec();
    Suchangaben angaben;
    angaben.wort = form.haken("chWort")->isChecked();
    angaben.grossKlein = form.haken("chGroßKlein")->isChecked();
    angaben.such = wieImText(text, form.feld("Text1")->text());
    if (QLineEdit *ersatz = form.feld("Text2"))
        angaben.ersatz = wieImText(text, ersatz->text());
    return angaben;
}

// Selects the place found at the 0-based position von, laenge characters long, and returns the
// 1-based position of what is selected. A line end is one character to the control: a place
// that begins between its CR and LF takes the CR too, as one that ends there takes the LF.
int auswaehlen(platform::PlainEdit &Text1, int von, int laenge) {
    const int anfang = Text1.toControl(Text1.toDocument(von)) == von ? von : von - 1;
    Text1.select(anfang, von + laenge - anfang);
    return anfang + 1;
}

// "&Alle" in one pass over the document, with what replacing place by place in the control gives;
// returns how many places it replaced. Both texts are as the page holds them (wieImText).
int alleInEinemGang(platform::PlainEdit &Text1, const QString &such, const QString &ersatz,
                    bool grossKlein) {
    QTextDocument *doc = Text1.document();
    const QString roh = doc->toRawText();
    // A search text without line ends reads the same in the document as in the control.
    const bool direkt = !such.contains(u'\r') && !such.contains(u'\n');
    const QString text = direkt ? QString() : Text1.fromDocumentText(roh);
    QTextCursor c(doc);
    const int anzahl =
        alleErsetzen(c, roh, text, direkt, such, Text1.toDocumentText(ersatz), grossKlein);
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
        const int stelle = auswaehlen(*Text1, p - 1, int(such.size()));
        Text1->setFocus();
        weiter = frage(editor,
                       "Der Eintrag wurde an der Textposition" + zahl(stelle) + wieder +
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
    if (modus == 1) {
        {
            platform::BusyCursor beschaeftigt(Text1->textLength());
            gefunden = ersetzt =
                alleInEinemGang(*Text1, leer ? QString() : such, ersatz, grossKlein);
        }
        if (gefunden > 0)
            wieder = QStringLiteral("erneut ");
        schluss();
        return;
    }
    Suchlauf lauf(Text1->text(), leer ? QString() : such, grossKlein);
    int start = 1;
    for (;;) {
        const int p = lauf.finden(start);
        if (p == 0)
            break;
        ++gefunden;
        const int stelle = auswaehlen(*Text1, p - 1, int(such.size()));
        Text1->setFocus();
        if (frage(editor, "Soll der Text an der Textposition" + zahl(stelle) + " ersetzt werden?",
                  titel) != platform::mb::Yes) {
            Text1->setSelStart(stelle - 1);
            Text1->setFocus();
            start = p + 1;
            continue;
        }
        ++ersetzt;
        // The place with the whole of every line end it touches.
        const int von = Text1->selStart(), bis = von + Text1->selLength();
        Text1->setSelText(ersatz);
        lauf.ersetzt(von + 1, bis - von, ersatz);
        // Go on right behind the replacement: never inside it, and skip nothing.
        start = von + int(ersatz.size()) + 1;
        if (frage(editor,
                  "Der Eintrag wurde an der Textposition" + zahl(stelle) + wieder +
                      " gefunden und ersetzt. Soll das Suchen und Ersetzen fortgesetzt werden?",
                  titel) != platform::mb::Yes)
            return;
        wieder = QStringLiteral(" erneut ");
    }
    schluss();
}

} // namespace kodrin::editmodul
