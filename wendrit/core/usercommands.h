#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace wendrit {

// The separator between a command's start and end text, in a slot and in a .bef file.
inline const QString commandSeparator = QStringLiteral("<//>");

// Split at the first separator: start text before it, end text (further separators included)
// after it. A body without a separator is all start text.
std::pair<QString, QString> splitBody(const QString &body);
QString joinBody(const QString &start, const QString &end);

// The path of a template named `name` in `folder`, or nothing when the name would leave the
// folder or name no file of its own (empty, ".", "..", a separator, a NUL), or would not stand
// on one line (a CR or an LF).
std::optional<QString> templatePath(const QString &folder, const QString &name);

// A .bef file holds exactly one body, in the code page, nothing added. Failures throw
// platform::RuntimeError.
QString readTemplate(const QString &path);
void writeTemplate(const QString &path, const QString &text);

} // namespace wendrit
