#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

class QLineEdit;
class QWidget;

namespace quorrel {

// The application's title: the caption of its own message boxes.
inline QString anwendungstitel() {
    return QStringLiteral("FENWYL ZerEvidodov");
}
inline QString hilfedatei() {
    return QStringLiteral("Fenwyl.hlp");
}
inline QString einstellungsdatei() {
    return QStringLiteral("quorrel.INI");
}

// Gives a control a face of the given pixel height and one colour of its palette.
void schriftUndFarbe(QWidget *control, const QString &family, int pixels, QPalette::ColorRole role,
                     const QColor &color);

// A one-line text field of a dialog that takes a long paste whole.
QLineEdit *eingabefeld(const char *name, QWidget *parent);

// Puts a window in the middle of the screen.
void zentrieren(QWidget *fenster);

} // namespace quorrel
