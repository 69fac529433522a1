#pragma once

#include "assistenten/assistent.h"

class QLineEdit;
class QTableWidget;

namespace tarsk {

// The table wizard: header and data cells filled one by one through the edit boxes below the
// two grids; OK writes every filled cell as a line of the table.
class Tabellenassistent : public Assistent {
    Q_OBJECT
public:
    explicit Tabellenassistent(const Dialogzeile &zeile);

    QTableWidget *const Grid1; // data cells, 50 x 10
    QTableWidget *const Grid2; // header cells, 1 x 10
    QLineEdit *const Text1;    // for the data grid
    QLineEdit *const Text2;    // for the header grid

protected:
    void startwerte() override;
    QString aufbauen() override;

private:
    // Each grid with its edit box: the current cell shows in the box, the box goes into the cell.
    void verbinden(QTableWidget *grid, QLineEdit *box, const char *knopf);
    static void zelleZeigen(QTableWidget *grid, QLineEdit *box);
    static void uebernehmen(QTableWidget *grid, QLineEdit *box);
};

} // namespace tarsk
