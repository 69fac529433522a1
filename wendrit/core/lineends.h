#pragma once

#include <QString>

namespace wendrit {

// Lone CR and lone LF become CR LF.
QString crLfLineEnds(const QString &text);
// The same, and a last line without an end gets one: every line of a written file ends in CR LF.
QString withCrLfLines(const QString &text);

} // namespace wendrit
