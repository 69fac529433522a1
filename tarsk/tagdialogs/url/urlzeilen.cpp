/*
 * Finds composer rows by form name in the fixed table and lists the schemes that each row offers.
 */
#include "url/urlzeilen.h"

namespace tarsk {

const UrlZeile *urlZeile(std::string_view name) {
    // Linear search: the first matching row wins, and an unknown name gives nullptr.
    for (const UrlZeile &zeile : urlzeilen)
        if (zeile.name == name)
            return &zeile;
    return nullptr;
}

QStringList urlSchemata(const UrlZeile &zeile) {
    QStringList schemata = {QStringLiteral("http://"), QStringLiteral("file://"),
                            QStringLiteral("ftp://")};
    // Rows with weltweit add four schemes after the three common ones, seven in all.
    if (zeile.weltweit)
        schemata << QStringLiteral("mailto:") << QStringLiteral("telnet://")
                 << QStringLiteral("gopher://") << QStringLiteral("news:");
    return schemata;
}

} // namespace tarsk
