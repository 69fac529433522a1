/*
 * Gives googletest readable printers for QString, QColor and QRect, so a failed expectation shows
 * the value itself rather than raw bytes.
 */
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure output for Qt values.
inline void PrintTo(const QString &s, std::ostream *os) {
    QString shown = s;
    // Carriage returns and line feeds become escapes, keeping a text that spans lines on one line
    // of the failure output.
    shown.replace("\r", "\\r").replace("\n", "\\n");
    *os << '"' << shown.toStdString() << '"';
}

inline void PrintTo(const QColor &c, std::ostream *os) {
    *os << c.name().toStdString();
}

inline void PrintTo(const QRect &r, std::ostream *os) {
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
