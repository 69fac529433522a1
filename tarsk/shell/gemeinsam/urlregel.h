#pragma once

#include <QString>

namespace tarsk {

// Joins scheme, server, port and path into one URL, exactly as typed. With
// `pfadOhneSchraegstrich`, the schemes "mailto:" and "news:" take the path without "/".
QString urlZusammensetzen(const QString &typ, const QString &server, const QString &port,
                          const QString &pfad, bool pfadOhneSchraegstrich = false);

// As above, but an absolute path brings its own "/": "/srv/a.html" after "file://" gives
// "file:///srv/a.html", not four slashes.
QString adresseZusammensetzen(const QString &typ, const QString &server, const QString &port,
                              const QString &pfad);

// The "file:" address of a local path.
QString dateiAdresse(const QString &pfad);

} // namespace tarsk
