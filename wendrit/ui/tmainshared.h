#pragma once
// What the source files of the main window share.

#include "platform/services/dialogs.h"
#include "platform/services/services.h"

#include <QString>

class QWidget;

namespace wendrit {

inline const QString programCaption = QStringLiteral("RERO Dudiru");
// The list entry that stands for the unnamed text.
inline const QString sentinelName = QStringLiteral("nil");

inline int ask(QWidget *parent, const QString &text, int style, const QString &title) {
    return platform::dialogs().messageBox(parent, text, style, title);
}

} // namespace wendrit
