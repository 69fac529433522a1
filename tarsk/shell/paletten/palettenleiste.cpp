/*
 * Builds the palette UI from the tables in palettentabelle. The constructor makes one Selektor per
 * palette in the selector bar and one hidden panel per palette in the strip. It then places the
 * tag, dialog and special-character buttons into their panels. A selector click emits
 * selektorGeklickt, hides every panel and shows the matching one. Every widget is kept in a map by
 * object name, and the lookups return null for unknown names.
 */
#include "paletten/palettenleiste.h"

#include "dokument/tagengine.h"
#include "gemeinsam/qtext.h"
#include "gemeinsam/werkzeugfenster.h"
#include "paletten/palettenbefehle.h"
#include "paletten/palettentabelle.h"
#include "paletten/selektor.h"
#include "paletten/selektorbilder.h"
#include "platform/forms/twips.h"

#include <QPushButton>

namespace tarsk {
namespace {

int px(int twips) {
    return platform::twipsToPixels(twips);
}

} // namespace

Palettenleiste::Palettenleiste(QWidget *selektorleiste, QWidget *palettenstreifen, QObject *rahmen)
    : QObject(rahmen), selektorleiste_(selektorleiste), palettenstreifen_(palettenstreifen) {
    setObjectName(QStringLiteral("paletten"));
    // Panels are built after the selectors and before their buttons, since knopfBauen finds its
    // parent panel by name.
    selektorenBauen();
    panelsBauen();
}

void Palettenleiste::selektorenBauen() {
    for (const Palette &palette : paletten) {
        auto *s = new Selektor(selektorbild(palette.hilfeknopf), selektorleiste_);
        const QString name = qtext(palette.selektor);
        s->setObjectName(name);
        s->setGeometry(px(palette.left), 0, px(selektorgroesse), px(selektorgroesse));
        s->setProperty("Tag", qtext(palette.hilfetext));
        s->setProperty("hilfeknopf", palette.hilfeknopf);
        connect(s, &Selektor::clicked, this, [this, name] { selektorKlick(name); });
        // A later palette with the same selector name would replace this entry.
        selektoren_[name] = s;
    }
}

void Palettenleiste::panelsBauen() {
    for (const Palette &palette : paletten) {
        // Every panel lies at the strip's top left corner; the visible one is the palette shown.
        auto *panel = new QWidget(palettenstreifen_);
        panel->setObjectName(qtext(palette.panel));
        panel->setGeometry(0, 0, px(palette.breite), px(palette.hoehe));
        panel->hide();
        panels_[panel->objectName()] = panel;
    }
    // Tag buttons are stacked in one column at left 0, with tops from the table.
    for (const Tagknopf &k : tagknoepfe) {
        QPushButton *b = knopfBauen(k.panel, k.name, k.caption, 0, k.top, knopfbreite, knopfhoehe);
        const QString snippet = qtext(k.snippet);
        connect(b, &QPushButton::clicked, this, [snippet] { tagseinfuegen(snippet); });
    }
    for (const Dialogknopf &k : dialogknoepfe) {
        // Dialog buttons share the tag buttons' size and column.
        QPushButton *b = knopfBauen(k.panel, k.name, k.caption, 0, k.top, knopfbreite, knopfhoehe);
        // A dialog this build does not have stays visible but cannot be pressed.
        b->setEnabled(fensterfabrikVorhanden(qtext(k.form)));
        connect(b, &QPushButton::clicked, this, [&k] { dialogknopfKlick(k); });
    }
    for (const Sonderzeichenknopf &k : sonderzeichenknoepfe) {
        // Grid placement: column 3, row 2 gives left 2 × zeichenspaltenabstand and top 1 ×
        // zeichenzeilenabstand, in twips.
        QPushButton *b = knopfBauen(
            sonderzeichenpanel, k.name, k.caption, (k.spalte - 1) * zeichenspaltenabstand,
            (k.zeile - 1) * zeichenzeilenabstand, zeichenbreite, zeichenhoehe);
        const QString entity = qtext(k.entity);
        connect(b, &QPushButton::clicked, this, [entity] { sonderzeicheneinfuegen(entity); });
    }
}

QPushButton *Palettenleiste::knopfBauen(std::string_view panel, std::string_view name,
                                        std::string_view caption, int left, int top, int breite,
                                        int hoehe) {
    // at() throws std::out_of_range when the panel name is not one of the palettes' panels.
    auto *b = new QPushButton(qtext(caption), panels_.at(qtext(panel)));
    b->setObjectName(qtext(name));
    b->setGeometry(px(left), px(top), px(breite), px(hoehe));
    // The document keeps the keyboard focus; a click must not pull it into the strip.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    QFont font = b->font();
    font.setPointSizeF(7.5);
    b->setFont(font);
    // A duplicate name replaces the map entry; the earlier button stays on screen but cannot be
    // looked up.
    knoepfe_[b->objectName()] = b;
    return b;
}

void Palettenleiste::palettenaus() {
    for (const Palette &palette : paletten)
        panels_.at(qtext(palette.panel))->hide();
}

// The signal goes out before the panels change. An unknown selector name leaves every panel
// hidden.
void Palettenleiste::selektorKlick(const QString &selektor) {
    emit selektorGeklickt();
    palettenaus();
    for (const Palette &palette : paletten)
        if (qtext(palette.selektor) == selektor)
            panels_.at(qtext(palette.panel))->show();
}

// Null for an unknown name; panel and knopf behave the same way.
Selektor *Palettenleiste::selektor(const QString &name) const {
    auto it = selektoren_.find(name);
    return it == selektoren_.end() ? nullptr : it->second;
}

QWidget *Palettenleiste::panel(const QString &name) const {
    auto it = panels_.find(name);
    return it == panels_.end() ? nullptr : it->second;
}

QPushButton *Palettenleiste::knopf(const QString &name) const {
    auto it = knoepfe_.find(name);
    return it == knoepfe_.end() ? nullptr : it->second;
}

} // namespace tarsk
