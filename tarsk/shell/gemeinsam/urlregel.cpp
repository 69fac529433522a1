/*
 * Builds URLs by joining strings: scheme and server are put together with no separator, a port
 * gets ':' and a path gets '/'. The address variants keep absolute paths from getting a second
 * slash.
 */
#include "gemeinsam/urlregel.h"

namespace tarsk {

QString urlZusammensetzen(const QString &typ, const QString &server, const QString &port,
                          const QString &pfad, bool pfadOhneSchraegstrich) {
    QString url = typ + server;
    if (!port.isEmpty())
        url += u':' + port;
    if (!pfad.isEmpty()) {
        // The scheme must match exactly. With the flag set, "mailto:" and the path "x@y" give
        // "mailto:x@y"; without the flag they give "mailto:/x@y".
        const bool direkt = pfadOhneSchraegstrich &&
                            (typ == QStringLiteral("mailto:") || typ == QStringLiteral("news:"));
        url += direkt ? pfad : u'/' + pfad;
    }
    return url;
}

QString adresseZusammensetzen(const QString &typ, const QString &server, const QString &port,
                              const QString &pfad) {
    if (pfad.startsWith(u'/'))
        return urlZusammensetzen(typ, server, port, QString()) + pfad;
    return urlZusammensetzen(typ, server, port, pfad);
}

QString dateiAdresse(const QString &pfad) {
    return adresseZusammensetzen(QStringLiteral("file://"), QString(), QString(), pfad);
}

} // namespace tarsk
