#include "linecommands.h"

#include <QStringList>

#include <algorithm>

namespace wendrit {

namespace {
const QString crlf = QStringLiteral("\r\n");

QStringList linesOf(const QString &selection) {
    return selection.split(crlf);
}

// The lengths of the table texts' pieces, in characters.
constexpr qint64 tableFrame = 8 + 2 + 8;   // "<TABLE >" CRLF ... "</TABLE>"
constexpr qint64 rowFrame = 4 + 2 + 5 + 2; // "<TR>" CRLF ... "</TR>" CRLF
constexpr qint64 skeletonCell = 11 + 2;    // " <TD> </TD>" CRLF
constexpr qint64 rowCell = 5 + 2 + 6 + 2;  // " <TD>" CRLF " </TD>" CRLF

qint64 counted(int count) {
    return std::max(count, 0);
}

// The head, `times` copies of the unit and the tail, in one allocation.
QString repeatedBetween(const QString &head, const QString &unit, int times, const QString &tail) {
    QString out;
    out.reserve(head.size() + unit.size() * counted(times) + tail.size());
    out += head;
    for (int i = 0; i < times; ++i)
        out += unit;
    out += tail;
    return out;
}
} // namespace

QString NumberedList(const QString &selection, QChar type) {
    QStringList lines = linesOf(selection);
    for (int i = 0; i < lines.size(); ++i)
        lines[i].prepend(i == 0 ? QStringLiteral("<OL START=1 TYPE=%1 ><LI>").arg(type)
                                : QStringLiteral("<LI>"));
    lines.last().append(QStringLiteral("</OL>"));
    return lines.join(crlf);
}

QString BulletList(const QString &selection) {
    QStringList lines = linesOf(selection);
    for (QString &line : lines)
        line.prepend(QStringLiteral("<LI>"));
    return lines.join(crlf);
}

QString LineBreaks(const QString &selection) {
    QStringList lines = linesOf(selection);
    for (QString &line : lines)
        line.append(QStringLiteral("<BR>"));
    return lines.join(crlf);
}

QString TableSkeleton(int rows, int columns) {
    // No row, no cells: then the columns may be any count.
    const QString row = rows <= 0 ? QString()
                                  : repeatedBetween(QStringLiteral("<TR>") + crlf,
                                                    QStringLiteral(" <TD> </TD>") + crlf, columns,
                                                    QStringLiteral("</TR>") + crlf);
    return repeatedBetween(QStringLiteral("<TABLE >") + crlf, row, rows,
                           QStringLiteral("</TABLE>"));
}

QString TableRow(int columns) {
    return repeatedBetween(QStringLiteral("<TR>") + crlf,
                           QStringLiteral(" <TD>") + crlf + QStringLiteral(" </TD>") + crlf,
                           columns, QStringLiteral("</TR>") + crlf);
}

bool TableSkeletonFits(int rows, int columns) {
    // At most 13 + 13 * INT_MAX per row: the division keeps the product from overflowing.
    const qint64 perRow = rowFrame + skeletonCell * counted(columns);
    return counted(rows) <= (maxTableText - tableFrame) / perRow;
}

bool TableRowFits(int columns) {
    return rowFrame + rowCell * counted(columns) <= maxTableText;
}

QString TableHeading(int columns) {
    return QStringLiteral("<TR>") + crlf + QStringLiteral(" <th colspan=%1> </th>").arg(columns) +
           crlf + QStringLiteral("</TR>");
}

} // namespace wendrit
