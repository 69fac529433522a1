/*
 * Splits and joins command bodies at the separator, checks template names before building a path,
 * and reads and writes .bef templates, converting between the code page and QString on the way.
 */
#include "usercommands.h"

#include "paths.h"

#include "platform/controls/onelinefields.h"
#include "platform/text/cp1252.h"
#include "platform/text/textfile.h"

#include <algorithm>

namespace wendrit {

std::pair<QString, QString> splitBody(const QString &body) {
    // Only the first separator counts: "a<//>b<//>c" gives start "a" and end "b<//>c".
    const qsizetype at = body.indexOf(commandSeparator);
    if (at < 0)
        return {body, QString()};
    return {body.left(at), body.mid(at + commandSeparator.size())};
}

QString joinBody(const QString &start, const QString &end) {
    return start + commandSeparator + end;
}

std::optional<QString> templatePath(const QString &folder, const QString &name) {
    // Every rejected name is caught here, before any path is built, so callers get either a path
    // inside the folder or nothing.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QChar(0)) || platform::holdsLineBreak(name) ||
        std::any_of(name.begin(), name.end(), isSeparator))
        return std::nullopt;
    return WithTrailingBackslash(folder) + name;
}

QString readTemplate(const QString &path) {
    return platform::cp1252::decode(platform::textfile::readAll(path));
}

void writeTemplate(const QString &path, const QString &text) {
    platform::textfile::saveAtomic(path, platform::cp1252::encode(text));
}

} // namespace wendrit
