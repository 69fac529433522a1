#pragma once

#include <QString>

class QWidget;

namespace platform {

// One pointer state, not a stack: the hourglass overrides the cursor once, the default pointer
// removes every override.
void setHourglass();
void setDefaultPointer();
bool hourglassShown();

// Let pending window events run once.
void doEvents();

// Stand-ins for the folders of the Windows platform.
QString windowsDirectory();
QString programFolder();
// The folder for fixed temporary files: the user's own runtime folder (0700, created on
// demand); "" when it cannot be had.
QString tempFolder();

// Help files are not viewable here; the command says so in a message box.
void showHelp(QWidget *parent, const QString &helpFile, int command, const QString &title);

} // namespace platform
