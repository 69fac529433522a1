#pragma once

#include <QString>

namespace platform {

// Every lone CR and every lone LF becomes CR LF; CR LF stays.
QString crlfEverywhere(const QString &text);

// The text read line by line as the forms run time's line input reads it (a line ends at CR or
// CR LF, a lone LF stays inside its line), each line given back with CR LF, the last one too.
QString crlfLines(const QString &raw);

} // namespace platform
