#pragma once

#include <QString>

class QWidget;

namespace platform {

// Help files are not viewable here; the command says so in a message box.
void showHelp(QWidget *parent, const QString &helpFile, int command, const QString &title);

} // namespace platform
