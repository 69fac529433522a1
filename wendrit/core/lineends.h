#pragma once

#include <QString>

namespace wendrit {

// Lone CR and lone LF become CR LF.
QString crLfLineEnds(QString text);
// The same, and a last line without an end gets one: every line of a written file ends in CR LF.
QString withCrLfLines(QString text);

} // namespace wendrit
