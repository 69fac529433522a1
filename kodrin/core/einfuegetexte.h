#pragma once

#include <QString>

#include <vector>

namespace kodrin {

// Where the input focus goes after an insertion.
enum class Fokus { Text, Fenster, WieVorher };

// One insert command: a fixed text, or a pair of tags around the selection.
struct Einfuegung {
    QString menu; // name of the menu item
    QString vor;
    QString nach;
    bool umschliesst = false;
    Fokus fokus = Fokus::Text;
};

// Every insert command of the format and element menus, fixed texts first.
const std::vector<Einfuegung> &einfuegungen();
const Einfuegung *einfuegung(const QString &menu);

// The text that replaces the selection.
QString einfuegeText(const Einfuegung &befehl, const QString &selection);

QString grundgeruest();

} // namespace kodrin
