/*
 * Turns a layout string into two things: its frameset markup, and the lines of its sketch. tokens
 * splits the string at spaces. framevorlage writes one line per token. frameskizze hands the
 * tokens to zeichnen, which calls itself once per nested frameset. Along the way, grenzen turns
 * each frameset's sizes into cumulative borders.
 */
#include "dialoge/framevorlagen.h"

#include <QRectF>
#include <QStringList>

namespace tarsk {
namespace {

QStringList tokens(std::string_view layout) {
    return QString::fromLatin1(layout.data(), qsizetype(layout.size()))
        .split(u' ', Qt::SkipEmptyParts);
}

// "R(x)" or "C(x)": the x.
QString teilung(const QString &token) {
    // For example, "C(50%,*)" has 8 characters, so mid(2, 5) gives "50%,*".
    return token.mid(2, token.size() - 3);
}

// Borders of the parts, as fractions: fixed percentages first, the stars share the rest.
std::vector<double> grenzen(const QString &teilung) {
    // Each fixed part drops its last character (the percent sign) and is read as a fraction. For
    // example, "20%,*,20%" gives fest = 0.4 and one star of 0.6, so the borders are 0.2, 0.8 and
    // 1.0. With no star, stern stays 0.
    const QStringList teile = teilung.split(u',');
    double fest = 0;
    int sterne = 0;
    for (const QString &t : teile) {
        if (t.trimmed() == u"*")
            ++sterne;
        else
            fest += t.trimmed().chopped(1).toDouble() / 100.0;
    }
    const double stern = sterne > 0 ? (1.0 - fest) / sterne : 0;
    std::vector<double> out;
    double stand = 0;
    for (const QString &t : teile) {
        stand += t.trimmed() == u"*" ? stern : t.trimmed().chopped(1).toDouble() / 100.0;
        out.push_back(stand);
    }
    return out;
}

// Draws the frameset or frame at `pos` into `feld`; returns the position after it.
qsizetype zeichnen(const QStringList &t, qsizetype pos, const QRectF &feld,
                   std::vector<QLineF> &linien) {
    // A missing token ends the drawing without consuming anything.
    if (pos >= t.size())
        return pos;
    const QString token = t[pos++];
    const bool reihen = token.startsWith(u'R');
    // F, or any token that starts with neither R nor C, takes one position and draws nothing.
    if (!reihen && !token.startsWith(u'C'))
        return pos; // a frame
    double von = 0;
    const std::vector<double> bis = grenzen(teilung(token));
    for (std::size_t i = 0; i < bis.size(); ++i) {
        QRectF teil = feld;
        if (reihen) {
            teil.setTop(feld.top() + von * feld.height());
            teil.setBottom(feld.top() + bis[i] * feld.height());
            // Lines are drawn only between parts, at the start of each part after the first, so
            // the page's outer border is never repeated.
            if (i > 0)
                linien.emplace_back(teil.topLeft(), teil.topRight());
        } else {
            teil.setLeft(feld.left() + von * feld.width());
            teil.setRight(feld.left() + bis[i] * feld.width());
            if (i > 0)
                linien.emplace_back(teil.topLeft(), teil.bottomLeft());
        }
        // Each part draws the token after the previous part's, so nested framesets fill their
        // parts in order.
        pos = zeichnen(t, pos, teil, linien);
        von = bis[i];
    }
    // The closing E is consumed only when it is present. For example, "R(50%,*) C(50%,*) F F E F
    // E" draws a horizontal line at y = 0.5 and a vertical line at x = 0.5 in the top half only.
    return pos < t.size() && t[pos] == u"E" ? pos + 1 : pos;
}

} // namespace

// F becomes a frame with an empty SRC and E closes a frameset. Any other token becomes a frameset,
// with ROWS when it starts with R and COLS otherwise.
QString framevorlage(std::string_view layout) {
    QString text;
    for (const QString &token : tokens(layout)) {
        if (token == u"F")
            text += QStringLiteral("\t<FRAME SRC=\"\">");
        else if (token == u"E")
            text += QStringLiteral("</FRAMESET>");
        else
            text += (token.startsWith(u'R') ? QStringLiteral("<FRAMESET ROWS=\"")
                                            : QStringLiteral("<FRAMESET COLS=\"")) +
                    teilung(token) + QStringLiteral("\">");
        text += QStringLiteral("\r\n");
    }
    return text;
}

std::vector<QLineF> frameskizze(std::string_view layout) {
    std::vector<QLineF> linien;
    // Starts with the whole unit square at token 0. The returned position is not needed here.
    zeichnen(tokens(layout), 0, QRectF(0, 0, 1, 1), linien);
    return linien;
}

} // namespace tarsk
