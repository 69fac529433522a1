/*
 * Writes the HTML pieces that the page wizard's steps append, each built by string concatenation
 * with CR LF line ends. `anfang` leaves the title element open, so `kopf` must follow it directly.
 * `fuss` closes body and html, so it must come last.
 */
#include "assistenten/seitenbau.h"

#include "rahmen/farbtext.h"

namespace tarsk::seitenbau {
namespace {

const QString crlf = QStringLiteral("\r\n");

// Example: umschliessen("x", "b") gives "<b>x</b>"; both placeholders are filled in one pass, so a
// "%1" in the text stays as typed.
QString umschliessen(const QString &text, const QString &tag) {
    return QStringLiteral("<%1>%2</%1>").arg(tag, text);
}

} // namespace

QString anfang() {
    return QStringLiteral("<html>\r\n<head>\r\n<title>");
}

QString kopf(const Kopf &k) {
    QString s = k.ueberschrift + QStringLiteral("</title>\r\n</head>\r\n<body ");
    // The background attribute is written only when the picture name is not empty.
    if (!k.grafik.isEmpty())
        s += QStringLiteral("background=\"") + k.grafik + QStringLiteral("\" ");
    s += QStringLiteral("bgcolor=\"") + farbtext(k.hintergrundfarbe) +
         QStringLiteral("\" text=\"") + farbtext(k.textfarbe) + QStringLiteral("\">") + crlf;
    // An empty heading still leaves an empty title, but it writes neither a heading line nor a
    // rule.
    if (!k.ueberschrift.isEmpty()) {
        QString zeile =
            umschliessen(k.ueberschrift, QStringLiteral("h") + QString::number(k.groesse));
        if (k.zentriert)
            zeile = umschliessen(zeile, QStringLiteral("center"));
        s += zeile + crlf + QStringLiteral("<hr>") + crlf;
    }
    return s;
}

QString bild(const QString &grafik, bool rechts) {
    // No picture means no markup, so the step adds nothing.
    if (grafik.isEmpty())
        return QString();
    return QStringLiteral("<img src=\"") + grafik + QStringLiteral("\" alt=\"GRAFIK\" align=") +
           (rechts ? QStringLiteral("right") : QStringLiteral("left")) +
           QStringLiteral(">\r\n<br>\r\n<br>\r\n");
}

QString absatz(const QString &text, bool fett, bool kursiv, bool blinken) {
    // Bold innermost, blink outermost.
    QString t = text;
    if (fett)
        t = umschliessen(t, QStringLiteral("b"));
    if (kursiv)
        t = umschliessen(t, QStringLiteral("i"));
    if (blinken)
        t = umschliessen(t, QStringLiteral("blink"));
    return umschliessen(t, QStringLiteral("p")) + QStringLiteral("\r\n<br>\r\n<hr>\r\n");
}

QString verweis(const QString &ziel, const QString &bezeichnung) {
    return QStringLiteral("<a href=\"") + ziel + QStringLiteral("\">") + bezeichnung +
           QStringLiteral("</a>\r\n<br>\r\n");
}

QString verweisende(const QString &linkZu) {
    // Writes a rule after the links when a target was entered, and nothing otherwise.
    return linkZu.isEmpty() ? QString() : QStringLiteral("<hr>\r\n");
}

QString fuss(const QString &email, const QString &name) {
    // The address gets the "mailto:" prefix inside the link target, and the name is its label; the
    // credit line follows and closes the page.
    return QStringLiteral("eMail an: ") + verweis(QStringLiteral("mailto:") + email, name) +
           QStringLiteral("<br>\r\n") + QStringLiteral("Diese Seite wurde erzeugt mit <a href=\"") +
           herstellerseite + QStringLiteral("\">Pelmo.</a>\r\n</body>\r\n</html>");
}

} // namespace tarsk::seitenbau
