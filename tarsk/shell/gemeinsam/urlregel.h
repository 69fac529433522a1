#pragma once

#include <QString>

namespace tarsk {

// Joins scheme, server, port and path into one URL, exactly as typed. With
// `pfadOhneSchraegstrich`, the schemes "mailto:" and "news:" take the path without "/".
QString urlZusammensetzen(const QString &typ, const QString &server, const QString &port,
                          const QString &pfad, bool pfadOhneSchraegstrich = false);

} // namespace tarsk
