/*
 * Checks every name in the befehlsname tables and in the toolbar table against the built main
 * window. Each missing name is collected as its kind followed by the name. Each lambda asks
 * MDIForm1 whether an action, menu or button of that name exists. A name listed in several tables
 * is checked, and reported, once per listing.
 */
#include "hauptfenster/befehlsnamen.h"

#include "gemeinsam/qtext.h"
#include "hauptfenster/mdiform1.h"
#include "hauptfenster/werkzeugleiste.h"

#include <span>

namespace tarsk {

QStringList unbekannteBefehlsnamen(const MDIForm1 &main) {
    using namespace befehlsname;
    QStringList fehlend;
    auto pruefen = [&](const char *art, std::string_view name, bool vorhanden) {
        if (!vorhanden)
            fehlend << QString::fromLatin1(art) + u' ' + qtext(name);
    };
    auto aktion = [&](std::string_view n) { pruefen("action", n, main.hatAction(qtext(n))); };
    auto menue = [&](std::string_view n) { pruefen("menu", n, main.hatMenu(qtext(n))); };
    auto knopf = [&](std::string_view n) { pruefen("knopf", n, main.hatKnopf(qtext(n))); };
    // "bearbeiten" and "fenster" are also in dokumentmenues, so if either is missing it appears
    // twice in the list.
    for (std::string_view n : {bearbeiten, fenster})
        menue(n);
    for (std::string_view n : dokumentmenues)
        menue(n);
    aktion(einfugen);
    knopf(hilfeknopf);
    // The four action arrays differ in length, so each is wrapped in a span to give the braced
    // list one element type.
    for (const auto &liste : {std::span<const std::string_view>(dokumentaktionen),
                              std::span<const std::string_view>(schliessaktionen),
                              std::span<const std::string_view>(bearbeitungsaktionen),
                              std::span<const std::string_view>(markierungsaktionen)})
        for (std::string_view n : liste)
            aktion(n);
    for (const Bearbeitenknopf &b : bearbeitenknoepfe) {
        aktion(b.menuepunkt);
        knopf(b.knopf);
    }
    for (const Werkzeugknopf &k : werkzeugknoepfe) {
        aktion(k.menuepunkt);
        knopf(k.name);
    }
    return fehlend;
}

} // namespace tarsk
