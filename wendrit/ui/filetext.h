#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace wendrit {

// A file's text in the code page with CR LF line ends; a file that cannot be read is reported
// and gives nothing.
std::optional<QString> readFileText(QWidget *parent, const QString &path);

} // namespace wendrit
