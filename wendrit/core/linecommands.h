#pragma once

#include <QString>

namespace wendrit {

// Line-wise rewrites of a selection: its lines split at CR LF (a final CR LF leaves an empty last
// line) and joined again the same way.
QString NumberedList(const QString &selection, QChar type); // type '1', 'A' or 'I'
QString BulletList(const QString &selection);
QString LineBreaks(const QString &selection);

// The table builder's texts; counts of 0 or less give no rows or cells.
QString TableSkeleton(int rows, int columns);
QString TableRow(int columns);
QString TableHeading(int columns);
inline const QString gridColours =
    QStringLiteral("BGCOLOR=  BORDERCOLOR= BORDERCOLORLIGHT= BORDERCOLORDARK=");

} // namespace wendrit
