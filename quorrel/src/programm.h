#pragma once

#include <QString>

class QWidget;

namespace quorrel {

// The application's title: the caption of its own message boxes.
inline QString anwendungstitel() { return QStringLiteral("FENWYL ZerEvidodov"); }
inline QString hilfedatei() { return QStringLiteral("Fenwyl.hlp"); }
inline QString einstellungsdatei() { return QStringLiteral("quorrel.INI"); }

// Puts a window in the middle of the screen.
void zentrieren(QWidget *fenster);

} // namespace quorrel
