#pragma once

#include <QString>

namespace platform {
class RuntimeError;
}

namespace tarsk {

class Form2;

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

// After text was written to pfad: every other window of that file (all but ausser) whose text
// differs counts as changed.
void dateiGeschrieben(const QString &pfad, const QString &text, const Form2 *ausser = nullptr);

// The box for a file that could not be written: the failure's description, titled "Pelmo".
void speicherfehler(const platform::RuntimeError &error);

} // namespace tarsk
