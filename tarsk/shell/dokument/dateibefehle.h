#pragma once

#include <QString>

namespace tarsk {

// The text every new document starts with.
QString seitenvorlage();

// A file's text as loaded: lines end at CR LF or a lone CR, each line gets CR LF.
QString zeilenLaden(const QString &roh);

inline const QString dateifilter =
    QStringLiteral("HTML-Dateien *.htm;*.html|*.html;*.htm|Textdateien *.txt|*.txt|"
                   "Alle Dateien *.*|*.*");
constexpr int dateidialogflags = 2054;
constexpr qint64 groessengrenze = 65001;

void neuesdokument();
void dokumentoeffnen();
void dokumentladen();
void dokumentspeichern();
void speichernals();
void drucken();
void druckereinrichten();

} // namespace tarsk
