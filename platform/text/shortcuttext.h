#pragma once

#include <QKeySequence>
#include <QString>

namespace platform {

// A shortcut written with the German key names ("STRG+UMSCH+ENTF", "Umsch+ENTER", "STRG++"),
// in any letter case. An unknown name gives an empty sequence.
QKeySequence shortcutFromText(const QString &text);

} // namespace platform
