#pragma once

#include <QString>

#include <cstdint>

namespace tarsk::seitenbau {

// The address the page's credit line links to.
inline const QString herstellerseite = QStringLiteral("http://www.example.org/");

// What step 1 asks: heading (also the title), its size 1 (largest) to 6, the colours as
// 0x00BBGGRR and the background picture.
struct Kopf {
    QString ueberschrift;
    bool zentriert = false;
    int groesse = 1;
    std::uint32_t textfarbe = 0;
    std::uint32_t hintergrundfarbe = 0xFFFFFF;
    QString grafik;
};

// The page's parts in the order the steps add them; lines end in CR LF.
QString anfang();
QString kopf(const Kopf &k);
QString bild(const QString &grafik, bool rechts);
QString absatz(const QString &text, bool fett, bool kursiv, bool blinken);
QString verweis(const QString &ziel, const QString &bezeichnung);
QString verweisende(const QString &linkZu);
QString fuss(const QString &email, const QString &name);

} // namespace tarsk::seitenbau
