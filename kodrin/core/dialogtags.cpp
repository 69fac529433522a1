/*
 * Builds the markup strings for the anchor, link, e-mail and page-body dialogs from their field
 * values by joining fixed tag text with the fields. linkTag, emailTag and grundTag return an empty
 * string when the filled fields make no tag.
 */
#include "dialogtags.h"

#include <functional>
#include <map>

namespace kodrin::editmodul {

QString ankerTag(const QString &name) {
    return "<A name='" + name + "'>" + name + "</A>";
}

// Page only gives " seite" with a leading space. Anchor only gives "#anker". Both give
// "seite#anker". Neither returns an empty string.
QString linkTag(const QString &seite, const QString &anker, const QString &auswahl) {
    QString ziel;
    if (!seite.isEmpty() && anker.isEmpty())
        ziel = " " + seite;
    else if (seite.isEmpty() && !anker.isEmpty())
        ziel = "#" + anker;
    else if (!seite.isEmpty())
        ziel = seite + "#" + anker;
    else
        return {};
    return "<A href='" + ziel + "'>" + auswahl + "</A>";
}

QString emailTag(const QString &adresse, const QString &auswahl) {
    if (adresse.isEmpty())
        return {};
    // An empty link text falls back to the address itself as the visible text.
    return "<A href='mailto:" + adresse + "'>" + (auswahl.isEmpty() ? adresse : auswahl) + "</A>";
}

QString grundTag(const QString &farbe, const QString &bild, const QString &text,
                 const QString &link, const QString &vlink) {
    using Bau = std::function<QString()>;
    // Which fields are filled, one bit each in the order of the arguments.
    const std::map<int, Bau> faelle = {
        {0b00001,
         [&] {
             return "<BODY  text='#000000'  bgcolor='" + farbe +
                    "' link='#990000' vlink='#660000'> </BODY>";
         }},
        {0b00010,
         [&] {
             return "<BODY  text='#000000'  bgcolor='#FFFFFF'  link='#990000'  vlink='#660000'  "
                    "background='" +
                    bild + "'>  </BODY>";
         }},
        {0b00100, [&] { return "<BODY  text='" + text + "'>  </BODY>"; }},
        {0b01000, [&] { return "<BODY  link='" + link + "'> </BODY>"; }},
        {0b10000, [&] { return "<BODY  vlink='" + vlink + "'> </BODY>"; }},
        {0b00011,
         [&] { return "<BODY  bgcolor='" + farbe + "'  background='" + bild + "'>  </BODY>"; }},
    };
    // Sets bit 0 for farbe, bit 1 for bild, bit 2 for text, bit 3 for link and bit 4 for vlink.
    // For example, farbe and bild filled gives 0b00011. Text and link filled gives 0b01100, and
    // nothing filled gives 0; neither is in the map, so both yield an empty string.
    int gefuellt = 0;
    int bit = 1;
    for (const QString *feld : {&farbe, &bild, &text, &link, &vlink}) {
        if (!feld->isEmpty())
            gefuellt |= bit;
        bit <<= 1;
    }
    const auto fall = faelle.find(gefuellt);
    // The lambdas capture the arguments by reference. This works because the chosen lambda is
    // called before the function returns.
    return fall == faelle.end() ? QString() : fall->second();
}

} // namespace kodrin::editmodul
