/*
 * Holds the table of insert commands for the format and element menus, and builds the text an
 * insert command puts in place of the selection. einfuegungen() builds the table once.
 * einfuegung() finds an entry by menu name, and einfuegeText() returns either the fixed text or
 * the selection wrapped in its tag pair.
 */
#include "einfuegetexte.h"

#include <QStringList>

namespace kodrin {

namespace {

// Every line break these commands insert is CR LF.
const QString crlf = QStringLiteral("\r\n");

// A fixed insertion keeps its whole text in vor, leaves nach empty and does not wrap the
// selection.
Einfuegung fest(const char *menu, const QString &text, Fokus fokus) {
    return {QString::fromUtf8(menu), text, QString(), false, fokus};
}

// For example, paar("mnu_H1", "H1", leer, Text) gives "<H1>\r\n\r\n</H1>".
Einfuegung paar(const char *menu, const char *tag, const QString &mitte, Fokus fokus) {
    const QString name = QString::fromUtf8(tag);
    return fest(menu, "<" + name + ">" + mitte + "</" + name + ">", fokus);
}

// The text followed by one CR LF, e.g. "<HR>\r\n".
Einfuegung zeile(const char *menu, const char *text, Fokus fokus) {
    return fest(menu, QString::fromUtf8(text) + crlf, fokus);
}

// Wraps the selection. Underline gets vor "<U>" and nach "</U>\r\n", so a line break follows only
// the closing tag.
Einfuegung umschliessend(const char *menu, const char *tag, const QString &ende, Fokus fokus) {
    const QString name = QString::fromUtf8(tag);
    return {QString::fromUtf8(menu), "<" + name + ">", "</" + name + ">" + ende, true, fokus};
}

std::vector<Einfuegung> tabelle() {
    using enum Fokus;
    // Two breaks, so the opening and closing tags end up with a blank line between them.
    const QString leer = crlf + crlf;
    return {
        paar("mnu_H1", "H1", leer, Text),
        paar("mnu_H2", "H2", leer, Text),
        paar("mnu_H3", "H3", leer, Text),
        paar("mnu_H4", "H4", leer, Text),
        paar("mnu_H5", "H5", leer, Text),
        paar("mnu_H6", "H6", leer, Text),
        zeile("mnu_einfach", "<P>", WieVorher),
        zeile("mnu_ALINKS", "<P ALIGN=LEFT>", Fenster),
        zeile("mnu_ACenter", "<P ALIGN=CENTER>", Fenster),
        zeile("mnu_ARechts", "<P ALIGN=RIGHT>", Fenster),
        fest("mnu_ecke", "<UL type=square>" + leer + "</UL>", Fenster),
        fest("mnu_Rund", "<UL type=circle>" + leer + "</UL>", Text),
        fest("mnu_DateiBullet", "<UL type=disc>" + leer + "</UL>", Fenster),
        fest("mnu_GALpha", "<OL type=A>" + leer + "</OL>", WieVorher),
        fest("mnu_KAlpha", "<OL type=a>" + leer + "</OL>", Text),
        fest("mnu_III", "<OL type=I>" + leer + "</OL>", Text),
        fest("mnu_II", "<OL type=i>" + leer + "</OL>", Text),
        fest("mnu_num", "<OL type=1>" + leer + "</OL>", Text),
        zeile("mnu_Listeneintrag", "<LI>", Text),
        zeile("mnu_title", "<TITLE>..</TITLE>", Text),
        fest("mnu_HGerüst", grundgeruest(), Text),
        zeile("mnu_EHTML", "<HTML>", WieVorher),
        paar("mnu_Head", "HEAD", leer, Text),
        zeile("mnu_Body", "<BODY>", WieVorher),
        zeile("mnu_fett", "<B>....</B>", WieVorher),
        zeile("mnu_kursiv", "<I>....</I>", Text),
        zeile("mnu_Farbe", "<Font color='#FFFFFF'>....</FONT>", WieVorher),
        zeile("mnu_kommentar", "<!--.....-->", Text),
        zeile("mnu_balken", "<HR>", Fenster),
        zeile("mnu_Zeilen", "<BR>", Text),
        zeile("mnu_bild", "<IMG src='...' alt='..'>", Fenster),
        umschliessend("mnu_zitat", "BLOCKQUOTE", QString(), Text),
        umschliessend("mnu_adresse", "ADDRESS", QString(), Fenster),
        umschliessend("mnu_underline", "U", crlf, Text),
        umschliessend("mnu_vorformatiert", "PRE", crlf, Text),
        umschliessend("mnu_Blinker", "BLINK", QString(), Fenster),
        umschliessend("mnu_groß", "BIG", QString(), Text),
        umschliessend("mnu_schmal", "SMALL", QString(), Text),
    };
}

} // namespace

const std::vector<Einfuegung> &einfuegungen() {
    // Built on the first call. The vector never changes afterwards, so the pointers einfuegung()
    // returns stay valid.
    static const std::vector<Einfuegung> alle = tabelle();
    return alle;
}

// Linear search that returns the first entry with that menu name, or nullptr when there is none;
// "mnu_Link", for one, is not in the table.
const Einfuegung *einfuegung(const QString &menu) {
    for (const Einfuegung &e : einfuegungen())
        if (e.menu == menu)
            return &e;
    return nullptr;
}

QString einfuegeText(const Einfuegung &befehl, const QString &selection) {
    // Fixed insertions ignore the selection and simply replace it.
    return befehl.umschliesst ? befehl.vor + selection + befehl.nach : befehl.vor;
}

// The lines are joined with CR LF and no break is added after the last one. The two empty strings
// become blank lines around the BODY line.
QString grundgeruest() {
    const QStringList zeilen = {QStringLiteral("<HTML>"),
                                QStringLiteral("<HEAD>"),
                                QStringLiteral("<!--RUDORUZI-HTML EDITOR 1.0d-->"),
                                QStringLiteral("<TITLE>IHR TITEL (PAGE)</TITLE>"),
                                QStringLiteral("</HEAD>"),
                                QString(),
                                QStringLiteral("<BODY> "),
                                QString(),
                                QStringLiteral("</BODY> </HTML>")};
    return zeilen.join(crlf);
}

} // namespace kodrin
