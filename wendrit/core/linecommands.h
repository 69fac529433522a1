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
// Whether the text for these counts stays within maxTableText. Asked before the text is built:
// the spin fields take any int, and their product alone passes what memory holds.
bool TableSkeletonFits(int rows, int columns);
bool TableRowFits(int columns);
// More characters than any table written by hand: about a million cells.
inline constexpr qint64 maxTableText = qint64(16) << 20;
QString TableHeading(int columns);
inline const QString gridColours =
    QStringLiteral("BGCOLOR=  BORDERCOLOR= BORDERCOLORLIGHT= BORDERCOLORDARK=");

} // namespace wendrit
