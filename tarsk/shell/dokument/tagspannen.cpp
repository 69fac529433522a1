#include "dokument/tagspannen.h"

#include "platform/text/cp1252.h"

namespace tarsk {

Tagspanne naechsteSpanne(QStringView text, qsizetype ab) {
    const qsizetype a = text.indexOf(u'<', ab);
    if (a < 0)
        return {};
    const qsizetype b = text.indexOf(u'>', a);
    if (b < 0)
        return {};
    return {a, b};
}

bool brauchtFormung(QStringView text) {
    for (QChar c : text)
        if (c.unicode() > 0xFF && c != QChar::ParagraphSeparator && c != QChar::LineSeparator)
            return true;
    return false;
}

void formungSetzen(QTextCharFormat &format, bool formung) {
    if (formung)
        format.clearProperty(QTextFormat::FontStyleStrategy);
    else
        format.setFontStyleStrategy(QFont::PreferNoShaping);
}

bool ohneFormung(const QTextCharFormat &format) {
    return format.hasProperty(QTextFormat::FontStyleStrategy) &&
           (format.fontStyleStrategy() & QFont::PreferNoShaping);
}

QChar tagzeichen(QChar zeichen, QChar modus) {
    const QChar anders = modus == u'g' ? zeichen.toUpper() : zeichen.toLower();
    if (anders == zeichen || platform::cp1252::byteOf(anders) < 0)
        return zeichen;
    return anders;
}

Formattext spannenBearbeiten(const Formattext &vorlage, QChar modus,
                             const Spannenfortschritt &nachJederSpanne) {
    constexpr QChar absatz(QChar::ParagraphSeparator);
    const QString &roh = vorlage.text;
    const bool entfernen = modus == u'l';
    const bool fall = modus == u'g' || modus == u'k';

    Formattext ergebnis;
    if (entfernen) {
        ergebnis.text.reserve(roh.size());
        ergebnis.laeufe.reserve(vorlage.laeufe.size());
    } else {
        ergebnis = vorlage; // a case change keeps every position and every run
    }
    std::size_t lauf = 0;

    int laenge = int(roh.size()); // as the control counts: every paragraph break one more
    for (QChar c : roh)
        if (c == absatz)
            ++laenge;

    qsizetype gezaehlt = 0; // paragraph breaks of the result counted up to here in the original
    int umbrueche = 0;
    auto zaehlenBis = [&](qsizetype bis) {
        for (; gezaehlt < bis; ++gezaehlt)
            if (roh.at(gezaehlt) == absatz)
                ++umbrueche;
    };

    qsizetype ab = 0;
    for (Tagspanne s = naechsteSpanne(roh, ab); s.gefunden(); s = naechsteSpanne(roh, ab)) {
        int position = 0;
        if (entfernen) {
            // The scan goes on where the text after the removed span now begins.
            ergebnis.anhaengen(vorlage, int(ab), int(s.anfang), lauf);
            zaehlenBis(s.anfang);
            int innen = 0;
            for (qsizetype i = s.anfang; i <= s.ende; ++i)
                innen += roh.at(i) == absatz;
            gezaehlt = s.ende + 1;
            laenge -= int(s.ende - s.anfang + 1) + innen;
            position = int(ergebnis.text.size()) + umbrueche + 1;
        } else {
            if (fall) {
                QChar *ziel = ergebnis.text.data();
                for (qsizetype i = s.anfang; i <= s.ende; ++i)
                    ziel[i] = tagzeichen(roh.at(i), modus);
                // Upper-case ÿ lies outside Latin-1, and a character typed into a tag takes the
                // tag's format: the span is laid out by what it holds now.
                if (brauchtFormung(
                        QStringView(ergebnis.text).sliced(s.anfang, s.ende - s.anfang + 1)))
                    ergebnis.formatAendern(int(s.anfang), int(s.ende) + 1,
                                           [](QTextCharFormat &f) { formungSetzen(f, true); });
            }
            zaehlenBis(s.ende);
            position = int(s.ende) + umbrueche + 1;
        }
        ab = s.ende + 1;
        nachJederSpanne(position, laenge);
    }
    if (entfernen)
        ergebnis.anhaengen(vorlage, int(ab), int(roh.size()), lauf);
    return ergebnis;
}

} // namespace tarsk
