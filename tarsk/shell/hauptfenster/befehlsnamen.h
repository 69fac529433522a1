#pragma once

#include <QStringList>

#include <array>
#include <string_view>

namespace tarsk {

class MDIForm1;

// The names of menus, commands and toolbar buttons that the code refers to, besides the tables
// the main window is built from. Start-up looks every one of them up once.
namespace befehlsname {

inline constexpr std::string_view bearbeiten = "bearbeiten";
inline constexpr std::string_view fenster = "fenster";
inline constexpr std::string_view einfugen = "einfugen";
inline constexpr std::string_view hilfeknopf = "Image47";

// Menus that need a document.
inline constexpr std::array<std::string_view, 3> dokumentmenues = {"bearbeiten", "fenster", "tags"};
// Commands that need a document: shown only while one is open.
inline constexpr std::array<std::string_view, 8> dokumentaktionen = {
    "speichern", "speichernunter", "drucken", "schliessen",
    "vorschau",  "vorschauquick",  "strich1", "strich8"};
// Commands shown again for the close prompt.
inline constexpr std::array<std::string_view, 5> schliessaktionen = {
    "speichern", "speichernunter", "drucken", "vorschau", "vorschauquick"};
// Editing commands that make no sense while a page is viewed.
inline constexpr std::array<std::string_view, 6> bearbeitungsaktionen = {
    "speichern", "speichernunter", "drucken", "vorschau", "vorschauquick", "strich8"};
// Commands that need a selection.
inline constexpr std::array<std::string_view, 3> markierungsaktionen = {"ausschneiden", "kopieren",
                                                                        "loschen"};

// The commands whose enabled state follows the document and the clipboard, with their buttons.
struct Bearbeitenknopf {
    std::string_view menuepunkt;
    std::string_view knopf;
};
inline constexpr std::array<Bearbeitenknopf, 4> bearbeitenknoepfe = {{{"ausschneiden", "Image29"},
                                                                      {"kopieren", "Image32"},
                                                                      {"einfugen", "Image35"},
                                                                      {"loschen", "Image38"}}};

} // namespace befehlsname

// Every name above and of the toolbar table that the built main window lacks, as
// "menu name", "action name" or "knopf name"; empty in a sound build.
QStringList unbekannteBefehlsnamen(const MDIForm1 &main);

} // namespace tarsk
