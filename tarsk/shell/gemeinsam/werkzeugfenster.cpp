/*
 * Keeps tool-window factories in a function-local static map keyed by form name. Opening a tool
 * window reuses the one the window book has loaded, or builds a fresh one through its factory. A
 * fresh window is named after its form and entered in the book before ontop is signalled for it.
 */
#include "gemeinsam/werkzeugfenster.h"

#include "gemeinsam/fensterbuch.h"
#include "gemeinsam/hauptmodul.h"

#include <QWidget>

#include <map>

namespace tarsk {
namespace {

std::map<QString, Fensterfabrik> &fabriken() {
    static std::map<QString, Fensterfabrik> map;
    return map;
}

} // namespace

void fensterfabrikEintragen(const QString &form, Fensterfabrik fabrik) {
    // Registering a name again replaces its factory.
    fabriken()[form] = std::move(fabrik);
}

bool fensterfabrikVorhanden(const QString &form) {
    return fabriken().count(form) > 0;
}

QStringList fensterfabrikNamen() {
    QStringList namen;
    // Names come out in the map's sorted key order.
    for (const auto &[name, fabrik] : fabriken())
        namen << name;
    return namen;
}

void fensterfabrikenLeeren() {
    fabriken().clear();
}

QWidget *werkzeugfensterOeffnen(const QString &form) {
    Fensterbuch &buch = fensterbuch();
    // Without a frame set in the window book, nothing is opened.
    if (!buch.rahmen())
        return nullptr;
    QWidget *fenster = buch.geladenesFenster(form);
    // A window whose flag is clear has been unloaded and only waits for its deletion.
    const int index = werkzeugIndex(form.toStdString());
    // A form with a table entry whose open flag is clear counts as not loaded, so a new window is
    // built. A form with no table entry (index below zero) skips this check and reuses whatever
    // the book holds.
    if (fenster && index >= 0 && !hm().offen[std::size_t(index)])
        fenster = nullptr;
    if (!fenster) {
        auto it = fabriken().find(form);
        if (it == fabriken().end())
            return nullptr;
        fenster = it->second();
        // A factory that yields null opens nothing and records nothing.
        if (!fenster)
            return nullptr;
        fenster->setObjectName(form);
        buch.fensterGeladen(fenster);
    }
    emit buch.obenZeigen(fenster);
    return fenster;
}

} // namespace tarsk
