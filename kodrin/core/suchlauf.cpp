// The search run of find and replace: no window, no message, only the text.
#include "suchlauf.h"

#include <QTextCursor>

#include <algorithm>

namespace kodrin::editmodul {

namespace {

// Writes text[von, bis) in lower case to aus without moving a position: a character of two units
// is lowered as one where its lower case takes two units too, also where von or bis cuts it.
void kleinIn(QStringView text, qsizetype von, qsizetype bis, QChar *aus) {
    const auto paar = [&](qsizetype hoch) -> char32_t {
        const char32_t c = QChar::surrogateToUcs4(text[hoch], text[hoch + 1]);
        const char32_t k = QChar::toLower(c);
        return QChar::requiresSurrogates(k) ? k : c;
    };
    for (qsizetype i = von; i < bis; ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            *aus++ = QChar(QChar::highSurrogate(paar(i)));
        else if (c.isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())
            *aus++ = QChar(QChar::lowSurrogate(paar(i - 1)));
        else
            *aus++ = c.toLower();
    }
}

QString klein(const QString &text) {
    QString aus(text.size(), Qt::Uninitialized);
    kleinIn(text, 0, text.size(), aus.data());
    return aus;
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
        // A window holds every place that begins in its first `anfaenge` units, so the next one
        // starts right behind them: it moves on whatever the search text's length, and two
        // windows share less than either holds.
        const qsizetype anfaenge = std::max(fensterGroesse, laenge);
        for (;;) {
            if (ab + laenge > text_.size())
                return -1;
            if (ab < fensterAb_ || ab + laenge > fensterAb_ + fenster_.size()) {
                fensterAb_ = ab;
                fenster_.resize(std::min(anfaenge + laenge - 1, text_.size() - ab));
                kleinIn(text_, ab, ab + fenster_.size(), fenster_.data());
            }
            const qsizetype p = QStringView(fenster_).indexOf(such_, ab - fensterAb_);
            if (p >= 0)
                return fensterAb_ + p;
            if (fensterAb_ + fenster_.size() == text_.size())
                return -1;
            ab = fensterAb_ + anfaenge;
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

// Calls jede(von, bis) with every place of such in the document's own text roh, as [von, bis) in
// roh, each searched for right behind the one before as the control replaces it: a place that
// begins or ends between the two characters of a line end takes the whole line end, its CR and
// its LF. The control's text is searched, where a line end counts two; where such reads the same
// in both (direkt), roh itself.
template <class Jede>
void stellen(const QString &roh, QStringView text, bool direkt, const QString &such,
             bool grossKlein, Jede &&jede) {
    if (such.isEmpty())
        return;
    Sucher sucher(direkt ? QStringView(roh) : text, such, grossKlein);
    qsizetype t = 0, r = 0; // the same place in text and in roh
    // The line end a position of text lies in belongs to the place whose end (bis) is there, and
    // to the one whose start (von) is there, so von goes back to the line end's CR.
    const auto nach = [&](qsizetype ziel, bool anfang) {
        if (direkt)
            return ziel;
        for (; t < ziel; ++r)
            t += roh[r] == QChar::ParagraphSeparator ? 2 : 1;
        return anfang && t > ziel ? r - 1 : r;
    };
    for (qsizetype p = sucher.finden(0); p >= 0;) {
        const qsizetype von = nach(p, true), bis = nach(p + sucher.laenge(), false);
        jede(von, bis);
        p = sucher.finden(direkt ? p + sucher.laenge() : t); // t: where bis is in text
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

} // namespace

Suchlauf::Suchlauf(const QString &text, const QString &s, bool g)
    : such(g ? s : klein(s)), grossKlein(g), inhalt(text), vergleich(g ? text : klein(text)) {}

int Suchlauf::finden(int start) const {
    if (such.isEmpty() || start > vergleich.size())
        return 0;
    const qsizetype stelle = vergleich.indexOf(such, std::max(start, 1) - 1);
    return stelle < 0 ? 0 : int(stelle) + 1;
}

void Suchlauf::ersetzt(int p, qsizetype laenge, const QString &ersatz) {
    inhalt.replace(p - 1, laenge, ersatz);
    vergleich.replace(p - 1, laenge, grossKlein ? ersatz : klein(ersatz));
}

int fundstelle(const QString &text, const QString &such, int start, bool grossKlein) {
    return Suchlauf(text, such, grossKlein).finden(start);
}

int alleErsetzen(QTextCursor &cursor, const QString &roh, QStringView text, bool direkt,
                 const QString &such, const QString &ersatzRoh, bool grossKlein) {
    // Counted first, then written.
    int anzahl = 0;
    qsizetype von = 0, bis = 0;
    stellen(roh, text, direkt, such, grossKlein, [&](qsizetype a, qsizetype b) {
        if (anzahl++ == 0)
            von = a;
        bis = b;
    });
    if (anzahl == 0)
        return 0;
    cursor.setPosition(int(von));
    cursor.setPosition(int(bis), QTextCursor::KeepAnchor);
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    {
        Stueckweise neu(cursor);
        qsizetype vorher = von;
        stellen(roh, text, direkt, such, grossKlein, [&](qsizetype a, qsizetype b) {
            neu.schreiben(QStringView(roh).sliced(vorher, a - vorher));
            neu.schreiben(ersatzRoh);
            vorher = b;
        });
    }
    cursor.endEditBlock();
    return anzahl;
}

} // namespace kodrin::editmodul
