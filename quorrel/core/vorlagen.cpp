/*
 * Builds the text of new pages: two fixed skeletons kept as static line lists, the Quick Page
 * lines assembled from a QuickWerte, and angefuegt, which joins any such list into one string.
 */
#include "vorlagen.h"

namespace quorrel {

const QStringList &htmlDokumentVorlage() {
    static const QStringList zeilen = {
        "<HTML>", "<HEAD>",  "",        "<TITLE> ..Ihr Titel der WEB Seite.. </TITLE>",
        "",       "</HEAD>", "",        "<BODY text=#000000 link=red vlink=black alink=green>",
        "",       "</BODY>", "</HTML>",
    };
    return zeilen;
}

const QStringList &frameIndexVorlage() {
    static const QStringList zeilen = {
        "<HTML>",  "<HEAD>",
        "",        "<TITLE> ..Ihr Titel der WEB Seite.. </TITLE>",
        "",        "</HEAD>",
        "",        "<FRAMESET>",
        "",        ".. Ihre Framedefinitionen ..",
        "",        "</FRAMESET>",
        "</HTML>",
    };
    return zeilen;
}

QStringList quickPageZeilen(const QuickWerte &w) {
    const QString meta = QStringLiteral("<META name=\"%1\" Content=\"");
    // The colour values go in unquoted, and the closing ">" of the BODY tag comes with them, so
    // both body variants end the tag here.
    const QString farben = QStringLiteral("bgcolor=") + w.bgColor + " link=" + w.linkColor +
                           " vlink=" + w.vLinkColor + " alink=" + w.aLinkColor + ">";
    // An empty hintergrund leaves the background attribute out entirely rather than writing it
    // empty.
    const QString body = w.hintergrund.isEmpty()
                             ? "<BODY " + farben
                             : "<BODY background=\"" + w.hintergrund + "\" " + farben;
    QStringList zeilen = {
        "",
        "<HTML>",
        "<HEAD>",
        meta.arg("description") + w.inhalt + "\">",
        meta.arg("keywords") + w.stichworte + "\">",
        meta.arg("NameAutor") + w.autor + "\">",
        "",
        "<TITLE>" + w.titel + "</TITLE>",
        "",
        "</HEAD>",
        "",
        body,
        "",
        "<CENTER><H1>" + w.titel + "</H1></CENTER>",
        "<CENTER>" + w.text + "</CENTER>",
        "<BR>",
    };
    // The mail line appears only when there is an address, and its text names the author even when
    // autor is empty.
    if (!w.email.isEmpty())
        zeilen << "<CENTER><A HREF=\"mailto:" + w.email + "\">Email an " + w.autor +
                      "</A></CENTER>";
    zeilen << ""
           << "</BODY>"
           << "</HTML>";
    return zeilen;
}

QString angefuegt(const QStringList &zeilen) {
    QString text;
    // Every line, the last included, gets CR LF, so the list "a", "b" becomes "a\r\nb\r\n".
    for (const QString &zeile : zeilen)
        text += zeile + QStringLiteral("\r\n");
    return text;
}

} // namespace quorrel
