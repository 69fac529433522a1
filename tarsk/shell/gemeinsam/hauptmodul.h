#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <string_view>

namespace tarsk {

class Form2;
class MDIForm1;

inline const QString apptitle = QStringLiteral("Pelmo");

// The tool windows that keep an open flag, in the order the flags are tested.
struct ToolWindowInfo {
    std::string_view form;
    std::string_view caption;
};

inline constexpr std::array<ToolWindowInfo, 43> werkzeugfenster = {{
    {"base", "Base"},
    {"basefont", "Basefont"},
    {"body", "Body"},
    {"datenzelle", "Datenzelle"},
    {"dir", "Verzeichnisliste"},
    {"doctype", "Documenttyp"},
    {"finden", "Suchen"},
    {"fontform", "Font"},
    {"Formular", "Formular"},
    {"headerform", "Überschrift"},
    {"hr", "Trennlinie"},
    {"isindex", "Is Index"},
    {"kommentar", "Kommentar"},
    {"listenassistent", "Listen-Assistent"},
    {"menu", "Menü"},
    {"meta", "Meta"},
    {"nextid", "Next Id"},
    {"ol", "Nummerierte Liste"},
    {"p", "Absatz"},
    {"range", "Range"},
    {"style", "Style"},
    {"tabellenassistent", "Tabellen-Assistent"},
    {"kopfzelle", "Kopfzelle"},
    {"table", "Tabelle"},
    {"tablecaption", "Tabellenüberschrift"},
    {"title", "Titel"},
    {"ul", "Bulletliste"},
    {"inputForm", "Input"},
    {"optionform", "Option"},
    {"selectform", "Select"},
    {"textarea", "Textbereich"},
    {"link", "Link"},
    {"innerhalb", "Verweis innerhalb der Seite"},
    {"andere", "Verweis zu anderer Seite"},
    {"weltweit", "Weltweiter Verweis"},
    {"grafik", "Grafik"},
    {"frame", "Frame"},
    {"map", "Map"},
    {"area", "Area"},
    {"java", "Java Script"},
    {"marquee", "Scrolltext"},
    {"bgsound", "Hintergrundmusik"},
    {"benutzertagsform", "Benutzerdefinierte Tags"},
}};

// Index of a tool window in the list above, or -1.
int werkzeugIndex(std::string_view form);

// The globals of the shared module, grouped by the part that owns them; start-up of the main
// window sets them.
struct Hauptmodul {
    // Documents and colouring.
    int tagsfarbig = 1;
    int offenedokumente = 0;
    int neuzaehler = 1;
    QString dateipfad;
    bool speichernabgebrochen = false;
    // Tool windows: one open flag each, in the order of the table above.
    std::array<bool, werkzeugfenster.size()> offen{};
    // Find: the last search and the copy of the document it searched.
    QString suchbegriff;
    QString suchdokument;
    int fundstelle = 0;
    QString letztersuchtext;
    // Tag dialogs: the heading level the palette stores, the body colours (0x00BBGGRR).
    QString headerebene;
    std::uint32_t bodyhintergrundfarbe = 0xFFFFFF;
    std::uint32_t bodytextfarbe = 0;
    std::uint32_t bodylinkfarbe = 0;
    std::uint32_t bodyalinkfarbe = 0;
    std::uint32_t bodyvlinkfarbe = 0;
    // Remembered by the URL composers for the run.
    QString baseurl;
    QString bodyhintergrundgrafik;
    QString bodyrandlinks, bodyrandoben;
    QString body1typ, body1server, body1port, body1pfad;

    bool &offenFlag(std::string_view form);
};

Hauptmodul &hm();

// The main window, while it is loaded.
MDIForm1 *mdiForm1();

// The active document window; fails with error 91 when there is none.
Form2 &aktivesDokument();

} // namespace tarsk
