#pragma once

#include <QString>

namespace wendrit {

class TMain;

// Puts a command body's start and end text around the editor's selection, tag case applied.
void ApplyCommand(TMain &main, const QString &body);

} // namespace wendrit
