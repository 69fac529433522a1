/*
 * Builds the table wizard: a one-row grid for header cells above a fifty-row grid for data cells,
 * both ten columns wide and filled only through the two edit boxes of the table-driven fields.
 * Moving to a cell shows its text in that grid's box. The take-over button, or Enter in the box,
 * writes the box into the current cell, clears the box and returns focus to the grid. `aufbauen`
 * then walks both grids, skips empty cells, and calls `weiter()` after every cell and every row so
 * window events run while the markup is built.
 */
#include "assistenten/tabellenassistent.h"

#include "gemeinsam/fehlermeldung.h"
#include "platform/runtime/runtimeerror.h"
#include "rahmen/dialogtabelle.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace tarsk {
namespace {

// The constructor wires Command4 with Text2 to the header grid and Command3 with Text1 to the data
// grid.
constexpr Feld felder[] = {
    {.art = Feldart::Text, .name = "Text2", .label = "Text-Kopfzellen", .breite = 300},
    {.art = Feldart::Knopf, .name = "Command4", .label = "Ü&bernehmen", .ziel = "Text2"},
    {.art = Feldart::Text, .name = "Text1", .label = "Text-Datenzellen", .breite = 300},
    {.art = Feldart::Knopf, .name = "Command3", .label = "&Übernehmen", .ziel = "Text1"},
};

constexpr Dialogzeile zeilen[] = {
    {.form = "tabellenassistent",
     .caption = "Tabellen-Assistent",
     .felder = felder,
     // Enter in an edit box takes its text over.
     .okStandard = false,
     .bauen = &bauen<Tabellenassistent>},
};

constexpr int spalten = 10;

QTableWidget *gitter(int reihen, const QString &name, QWidget *eltern) {
    // The number of rows differs by grid; the number of columns is always ten.
    auto *grid = new QTableWidget(reihen, spalten, eltern);
    grid->setObjectName(name);
    // The cells are filled through the edit boxes only.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid for the next control; the arrow keys move the cell.
    grid->setTabKeyNavigation(false);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setDefaultSectionSize(56);
    grid->verticalHeader()->setDefaultSectionSize(20);
    // All ten columns in view, beside the data grid's vertical scroll bar.
    grid->setMinimumWidth(spalten * 56 + 2 * grid->frameWidth() +
                          grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // With a one-pixel frame and a 16-pixel scroll bar, the minimum width above is 560 + 2 + 16 =
    // 578 pixels; the columns fit in it, so no horizontal bar is needed.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return grid;
}

QString zelltext(const QTableWidget *grid, int reihe, int spalte) {
    const QTableWidgetItem *zelle = grid->item(reihe, spalte);
    // A cell that was never written has no item and reads as empty.
    return zelle ? zelle->text() : QString();
}

} // namespace

std::span<const Dialogzeile> tabellenassistentdialoge() {
    return zeilen;
}

Tabellenassistent::Tabellenassistent(const Dialogzeile &zeile)
    : Assistent(zeile), Grid1(gitter(50, QStringLiteral("Grid1"), this)),
      Grid2(gitter(1, QStringLiteral("Grid2"), this)), Text1(feld<QLineEdit>("Text1")),
      Text2(feld<QLineEdit>("Text2")) {
    // Exactly one row high: 20 pixels plus the frame above and below.
    Grid2->setFixedHeight(Grid2->verticalHeader()->defaultSectionSize() + 2 * Grid2->frameWidth());
    // At least eight data rows, 160 pixels, stay in view.
    Grid1->setMinimumHeight(8 * Grid1->verticalHeader()->defaultSectionSize());
    int n = 0;
    // The labels and grids are inserted at positions 0 to 3, so they come before the table-driven
    // fields in the field column.
    for (auto [text, grid] : {std::pair{"Kopfzellen", Grid2}, std::pair{"Datenzellen", Grid1}}) {
        auto *label = new QLabel(QString::fromUtf8(text), this);
        label->setBuddy(grid);
        felder()->insertWidget(n++, label);
        felder()->insertWidget(n++, grid);
    }
    // Tab takes the grids in the order they are shown.
    setTabOrder(Grid2, Grid1);
    verbinden(Grid1, Text1, "Command3");
    verbinden(Grid2, Text2, "Command4");
}

void Tabellenassistent::verbinden(QTableWidget *grid, QLineEdit *box, const char *knopf) {
    auto zeigen = [grid, box] { zelleZeigen(grid, box); };
    // Both signals update the box, so the box follows the cell however it became current.
    connect(grid, &QTableWidget::currentCellChanged, this, zeigen);
    connect(grid, &QTableWidget::itemSelectionChanged, this, zeigen);
    auto schreiben = [grid, box] { uebernehmen(grid, box); };
    connect(feld<QPushButton>(knopf), &QPushButton::clicked, this, schreiben);
    // Enter in the box writes the cell just as the button does.
    connect(box, &QLineEdit::returnPressed, this, schreiben);
}

void Tabellenassistent::startwerte() {
    Assistent::startwerte();
    // Puts both grids on their first cell so the first take-over has a target.
    Grid1->setCurrentCell(0, 0);
    Grid2->setCurrentCell(0, 0);
}

void Tabellenassistent::zelleZeigen(QTableWidget *grid, QLineEdit *box) {
    guarded([&] { box->setText(zelltext(grid, grid->currentRow(), grid->currentColumn())); });
}

void Tabellenassistent::uebernehmen(QTableWidget *grid, QLineEdit *box) {
    bool geschrieben = false;
    guarded([&] {
        const int reihe = grid->currentRow();
        const int spalte = grid->currentColumn();
        // With no current cell the write fails inside `guarded`; `geschrieben` stays false, so the
        // box keeps its text.
        if (reihe < 0 || spalte < 0)
            throw platform::RuntimeError(platform::err::InvalidCall);
        // Replaces any item already in the cell.
        grid->setItem(reihe, spalte, new QTableWidgetItem(box->text()));
        geschrieben = true;
    });
    if (geschrieben)
        guarded([&] { box->clear(); });
    // Focus returns to the grid even after a failed write, so the arrow keys can choose the next
    // cell.
    guarded([&] { grid->setFocus(); });
}

QString Tabellenassistent::aufbauen() {
    QString kopf;
    for (int spalte = 0; spalte < spalten; ++spalte)
        guarded([&] {
            const QString text = zelltext(Grid2, 0, spalte);
            // Example: header cells "A", empty and "C" give "<th>A</th>" and "<th>C</th>", each on
            // its own line; empty cells leave no gap.
            if (!text.isEmpty())
                kopf += QStringLiteral("<th>") + text + QStringLiteral("</th>\r\n");
        });
    QString daten;
    for (int reihe = 0; reihe < Grid1->rowCount(); ++reihe) {
        for (int spalte = 0; spalte < spalten; ++spalte) {
            guarded([&] {
                const QString text = zelltext(Grid1, reihe, spalte);
                if (text.isEmpty())
                    return;
                // Only a filled first cell opens a row; rows are never closed.
                if (spalte == 0)
                    daten += QStringLiteral("<tr>\r\n");
                // Example: a row with "x" in column 0 and "y" in column 1 gives "<tr>",
                // "<td>x</td>" and "<td>y</td>"; a row whose first cell is empty adds its cells
                // after those of the previous row.
                daten += QStringLiteral("<td>") + text + QStringLiteral("</td>\r\n");
            });
            // Runs once per cell, 500 times for fifty rows of ten cells, plus once per row below.
            weiter();
        }
        weiter();
    }
    // The header row is written even when no header cell is filled, and the closing table tag has
    // no CR LF after it.
    return QStringLiteral("<table border>\r\n<tr>\r\n") + kopf + QStringLiteral("</tr>\r\n") +
           daten + QStringLiteral("</table>");
}

} // namespace tarsk
