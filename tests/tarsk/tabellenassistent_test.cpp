/*
 * Tests the table wizard behind the "command6" page's Command58 button. It has a data grid Grid1
 * of fifty rows by ten columns and a one-row header grid Grid2, each with its own edit box (Text1,
 * Text2) and take-over button (Command3, Command4). The helpers map a grid name to its grid, box
 * and button, click a cell at its visual centre, and fill a cell by clicking, typing and taking
 * over. The parameterised cases fill cells in a set order and compare the text OK inserts. The
 * fixture tests cover grid sizes, Enter handling, the box following the current cell, taking over
 * with no current cell, and Tab order.
 */
#include "palettendialog.h"

#include "assistenten/tabellenassistent.h"

#include <QApplication>
#include <QTableWidget>

#include <algorithm>

using namespace tarsk;

namespace {

// A cell filled through its edit box: header grid ("Grid2") or data grid ("Grid1").
struct Zelle {
    // "Grid1" names the data grid; the helpers treat any other name as the header grid.
    const char *grid;
    int reihe;
    int spalte;
    QString text;
};

// One wizard run: the cells are filled in the order listed, then OK is compared with erwartet.
struct Fall {
    const char *name;
    std::vector<Zelle> zellen;
    QString erwartet;
};

// Lets gtest print a failing case by its name.
void PrintTo(const Fall &f, std::ostream *os) {
    *os << f.name;
}

class TabellenassistentTest : public PalettenDialogTest {
protected:
    // Hides the base's template oeffnen, so that one is reached only through its qualified name,
    // as here.
    Tabellenassistent *oeffnen() {
        return PalettenDialogTest::oeffnen<Tabellenassistent>("command6", "Command58");
    }

    static QTableWidget *grid(Tabellenassistent *t, const char *name) {
        // Any name other than "Grid1" selects the header grid, its box and its button alike.
        return QByteArray(name) == "Grid1" ? t->Grid1 : t->Grid2;
    }
    static QLineEdit *box(Tabellenassistent *t, const char *name) {
        return QByteArray(name) == "Grid1" ? t->Text1 : t->Text2;
    }
    static QPushButton *uebernehmen(Tabellenassistent *t, const char *name) {
        return t->feld<QPushButton>(QByteArray(name) == "Grid1" ? "Command3" : "Command4");
    }

    // A click on the cell, as the user picks it.
    static void klicken(QTableWidget *g, int reihe, int spalte) {
        // Scrolling first matters for cells such as row 49, which is outside the viewport at
        // first; visualRect would otherwise not give a point on screen.
        const QModelIndex index = g->model()->index(reihe, spalte);
        g->scrollTo(index);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(index).center());
    }

    static void fuellen(Tabellenassistent *t, const Zelle &z) {
        // The cell must be current before typing, because take-over writes into the current cell.
        // keyClicks appends to whatever the box already shows, which is why refilling cell 0,0 in
        // a later case gives "altneu".
        klicken(grid(t, z.grid), z.reihe, z.spalte);
        QTest::keyClicks(box(t, z.grid), z.text);
        QTest::mouseClick(uebernehmen(t, z.grid), Qt::LeftButton);
    }
};

class TabellenassistentFaelle : public TabellenassistentTest,
                                public ::testing::WithParamInterface<Fall> {};

} // namespace

TEST_P(TabellenassistentFaelle, OkInsertsEveryFilledCellAsALine) {
    Form2 *doc = neu();
    doc->Text1->setText(QString());
    // A QPointer, because OK may delete the wizard; the later check accepts either deleted or
    // hidden.
    QPointer<Tabellenassistent> t = oeffnen();
    ASSERT_TRUE(t);
    for (const Zelle &z : GetParam().zellen)
        fuellen(t, z);
    t->okKnopf()->click();
    EXPECT_EQ(doc->Text1->text(), GetParam().erwartet);
    // The caret must land right behind the inserted text.
    EXPECT_EQ(doc->Text1->selStart(), GetParam().erwartet.size());
    EXPECT_TRUE(t.isNull() || !t->isVisible());
    EXPECT_FALSE(hm().offenFlag("tabellenassistent"));
    EXPECT_TRUE(d.dialogs->messages.empty());
}

// The expected strings show the rules. Lines are joined by CRLF, and the header row with its </tr>
// is always written. Data cells come in row-then-column order whatever the fill order. Empty cells
// are skipped. Only a filled column 0 opens a <tr>, and data rows get no </tr>. For example, a at
// 0,0, b at 0,1 and d at 1,1 give one <tr> followed by a, b and d, because row 1 has no column 0.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, TabellenassistentFaelle,
    ::testing::Values(
        Fall{"AllEmpty", {}, "<table border>\r\n<tr>\r\n</tr>\r\n</table>"},
        Fall{"HeadersInColumnsZeroAndTwo",
             {{"Grid2", 0, 2, "C"}, {"Grid2", 0, 0, "A"}},
             "<table border>\r\n<tr>\r\n<th>A</th>\r\n<th>C</th>\r\n</tr>\r\n</table>"},
        Fall{"RowThenARowWithoutItsFirstCell",
             {{"Grid1", 0, 0, "a"}, {"Grid1", 0, 1, "b"}, {"Grid1", 1, 1, "d"}},
             "<table border>\r\n<tr>\r\n</tr>\r\n<tr>\r\n<td>a</td>\r\n<td>b</td>\r\n"
             "<td>d</td>\r\n</table>"},
        Fall{"EmptyCellsSkippedRowsOpenedByTheirFirstCell",
             {{"Grid1", 0, 2, "z"}, {"Grid1", 0, 0, "x"}, {"Grid1", 3, 0, "y"}},
             "<table border>\r\n<tr>\r\n</tr>\r\n<tr>\r\n<td>x</td>\r\n<td>z</td>\r\n"
             "<tr>\r\n<td>y</td>\r\n</table>"},
        Fall{"CellsBeforeAnyRowFollowTheHeaderRow",
             {{"Grid2", 0, 0, "K"}, {"Grid1", 0, 3, "frei"}},
             "<table border>\r\n<tr>\r\n<th>K</th>\r\n</tr>\r\n<td>frei</td>\r\n</table>"},
        Fall{"LastCellAndMarkupAsTyped",
             {{"Grid1", 49, 9, "<b>&amp;</b>"}},
             "<table border>\r\n<tr>\r\n</tr>\r\n<td><b>&amp;</b></td>\r\n</table>"},
        Fall{"CellShownInTheBoxIsEditedFurther",
             {{"Grid1", 0, 0, "alt"}, {"Grid1", 1, 0, "b"}, {"Grid1", 0, 0, "neu"}},
             "<table border>\r\n<tr>\r\n</tr>\r\n<tr>\r\n<td>altneu</td>\r\n<tr>\r\n"
             "<td>b</td>\r\n</table>"}),
    [](const auto &info) { return std::string(info.param.name); });

// Checks the title, the grid sizes, cell 0,0 as current in both grids, and that no button is
// default.
TEST_F(TabellenassistentTest, GridsOfTheirSizesWithCellZeroZeroCurrentAndNoDefaultButton) {
    neu();
    Tabellenassistent *t = oeffnen();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->windowTitle(), QString("Tabellen-Assistent"));
    EXPECT_EQ(t->Grid1->rowCount(), 50);
    EXPECT_EQ(t->Grid1->columnCount(), 10);
    EXPECT_EQ(t->Grid2->rowCount(), 1);
    EXPECT_EQ(t->Grid2->columnCount(), 10);
    for (QTableWidget *g : {t->Grid1, t->Grid2}) {
        EXPECT_EQ(g->currentRow(), 0);
        EXPECT_EQ(g->currentColumn(), 0);
    }
    // No button may be default or auto-default, so Enter in a box or grid never reaches OK.
    for (QPushButton *k : t->findChildren<QPushButton *>()) {
        EXPECT_FALSE(k->isDefault()) << k->objectName().toStdString();
        EXPECT_FALSE(k->autoDefault()) << k->objectName().toStdString();
    }
    // The two take-over buttons share one word but use different mnemonic letters.
    EXPECT_EQ(t->feld<QPushButton>("Command3")->text(), QString("&Übernehmen"));
    EXPECT_EQ(t->feld<QPushButton>("Command4")->text(), QString("Ü&bernehmen"));
}

// Return in a box writes the text into the current cell, empties the box and gives focus to the
// grid. Neither Return in the box nor Return in the grid closes the wizard, and the document stays
// empty.
TEST_F(TabellenassistentTest, EnterInABoxWritesTheCellEmptiesTheBoxAndFocusesTheGrid) {
    Form2 *doc = neu();
    doc->Text1->setText(QString());
    QPointer<Tabellenassistent> t = oeffnen();
    ASSERT_TRUE(t);
    for (const char *name : {"Grid1", "Grid2"}) {
        klicken(grid(t, name), 0, 1);
        // The click moved focus to the grid, so the box is focused again before typing.
        box(t, name)->setFocus();
        QTest::keyClicks(box(t, name), "Zelle");
        QTest::keyClick(box(t, name), Qt::Key_Return);
        // Guards the QPointer before it is dereferenced below.
        ASSERT_TRUE(t && t->isVisible()) << name;
        EXPECT_EQ(grid(t, name)->item(0, 1)->text(), QString("Zelle")) << name;
        EXPECT_EQ(box(t, name)->text(), QString()) << name;
        EXPECT_EQ(grid(t, name)->currentColumn(), 1) << name;
        EXPECT_EQ(t->focusWidget(), grid(t, name)) << name;
        // Enter in the grid does not press a button either.
        QTest::keyClick(grid(t, name), Qt::Key_Return);
        ASSERT_TRUE(t && t->isVisible()) << name;
    }
    EXPECT_TRUE(doc->Text1->text().isEmpty());
}

// Any change of cell loads that cell's text into its own grid's box; an empty cell gives an empty
// box, and the other grid's box is left alone.
TEST_F(TabellenassistentTest, EveryCellChangeShowsTheCellInItsBox) {
    neu();
    Tabellenassistent *t = oeffnen();
    ASSERT_TRUE(t);
    fuellen(t, {"Grid1", 1, 2, "x"});
    fuellen(t, {"Grid2", 0, 4, "k"});
    klicken(t->Grid2, 0, 0);
    klicken(t->Grid1, 0, 0);
    EXPECT_EQ(t->Text1->text(), QString());
    klicken(t->Grid1, 1, 2);
    EXPECT_EQ(t->Text1->text(), QString("x"));
    EXPECT_EQ(t->Text2->text(), QString()); // the other grid's box is its own
    // Arrow keys count as cell changes: Left from 1,2 reaches the empty 1,1, and Right goes back
    // to "x".
    QTest::keyClick(t->Grid1, Qt::Key_Left);
    EXPECT_EQ(t->Text1->text(), QString());
    QTest::keyClick(t->Grid1, Qt::Key_Right);
    EXPECT_EQ(t->Text1->text(), QString("x"));
    klicken(t->Grid2, 0, 4);
    EXPECT_EQ(t->Text2->text(), QString("k"));
    klicken(t->Grid2, 0, 0);
    EXPECT_EQ(t->Text2->text(), QString());
    EXPECT_EQ(t->Text1->text(), QString("x"));
}

// Text typed into a box but not taken over is dropped when OK runs.
TEST_F(TabellenassistentTest, TextNotTakenOverIsNotInserted) {
    Form2 *doc = neu();
    doc->Text1->setText(QString());
    Tabellenassistent *t = oeffnen();
    ASSERT_TRUE(t);
    fuellen(t, {"Grid1", 0, 0, "a"});
    // Clicking 0,0 loads "a" into Text1, so after typing the box holds "abc", which is never taken
    // over.
    klicken(t->Grid1, 0, 0);
    QTest::keyClicks(t->Text1, "bc");
    QTest::keyClicks(t->Text2, "kopf");
    t->okKnopf()->click();
    EXPECT_EQ(doc->Text1->text(),
              QString("<table border>\r\n<tr>\r\n</tr>\r\n<tr>\r\n<td>a</td>\r\n</table>"));
}

// Taking over with no current cell keeps the box text, focuses the grid and shows exactly one
// error box.
TEST_F(TabellenassistentTest, WritingWithoutACurrentCellKeepsTheTextAndFocusesTheGrid) {
    neu();
    Tabellenassistent *t = oeffnen();
    ASSERT_TRUE(t);
    // Passing -1,-1 leaves the data grid with no current cell.
    t->Grid1->setCurrentCell(-1, -1);
    t->Text1->setText("bleibt");
    QTest::mouseClick(t->feld<QPushButton>("Command3"), Qt::LeftButton);
    EXPECT_EQ(t->Text1->text(), QString("bleibt"));
    EXPECT_EQ(t->focusWidget(), t->Grid1);
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].title, QString("Fehler in Programmausführung"));
}

// Tab goes from control to control and round again, through both grids and to OK and
// Abbrechen; Shift+Tab goes the same way back. Inside a grid the arrow keys move the cell.
TEST_F(TabellenassistentTest, TabReachesEveryControlAndArrowsMoveTheCell) {
    neu();
    Tabellenassistent *t = oeffnen();
    ASSERT_TRUE(t);
    // A key click needs a focused widget to start from.
    ASSERT_TRUE(fokusIn(t));
    QWidget *erstes = QApplication::focusWidget();
    auto gehen = [](Qt::KeyboardModifiers mod) {
        QWidget *vorher = QApplication::focusWidget();
        QTest::keyClick(vorher, Qt::Key_Tab, mod);
        return QApplication::focusWidget();
    };
    std::vector<QWidget *> vor{erstes};
    // Presses Tab at most 20 times until focus comes back to the first widget. The size check lets
    // the loop start, since vor begins with that widget.
    for (int i = 0; i < 20 && (vor.size() == 1 || vor.back() != erstes); ++i)
        vor.push_back(gehen(Qt::NoModifier));
    ASSERT_EQ(vor.back(), erstes) << "Tab never came round";
    // Drops the repeated first widget, so each stop is listed once.
    vor.pop_back();
    // Each of these six controls must be a Tab stop exactly once.
    for (QWidget *w :
         {static_cast<QWidget *>(t->Grid1), static_cast<QWidget *>(t->Grid2),
          static_cast<QWidget *>(t->Text1), static_cast<QWidget *>(t->Text2),
          static_cast<QWidget *>(t->okKnopf()), static_cast<QWidget *>(t->abbrechenKnopf())})
        EXPECT_EQ(std::count(vor.begin(), vor.end(), w), 1) << w->objectName().toStdString();
    // The grids in the order they are shown, header cells above.
    EXPECT_EQ(std::find(vor.begin(), vor.end(), t->Grid2) + 1,
              std::find(vor.begin(), vor.end(), t->Grid1));
    // Tabbing through the grids must not move their current cells.
    for (QTableWidget *g : {t->Grid1, t->Grid2}) {
        EXPECT_EQ(g->currentRow(), 0);
        EXPECT_EQ(g->currentColumn(), 0);
    }
    // Shift+Tab is recorded from the first widget, and one more step must reach it again.
    // Reversing all but the first entry must then equal the forward order: forward a,b,c gives
    // back c,b, which reverses to a,b,c.
    std::vector<QWidget *> zurueck{erstes};
    for (std::size_t i = 1; i < vor.size(); ++i)
        zurueck.push_back(gehen(Qt::ShiftModifier));
    EXPECT_EQ(gehen(Qt::ShiftModifier), erstes);
    std::reverse(zurueck.begin() + 1, zurueck.end());
    EXPECT_EQ(zurueck, vor);

    // Tabs until ziel has focus, at most 20 steps, and reports whether it got there.
    auto bis = [&](QWidget *ziel) {
        for (int i = 0; i < 20 && QApplication::focusWidget() != ziel; ++i)
            gehen(Qt::NoModifier);
        return QApplication::focusWidget() == ziel;
    };
    ASSERT_TRUE(bis(t->Grid1));
    // Right, then Down twice, takes the cell from 0,0 to 2,1.
    QTest::keyClick(t->Grid1, Qt::Key_Right);
    QTest::keyClick(t->Grid1, Qt::Key_Down);
    QTest::keyClick(t->Grid1, Qt::Key_Down);
    EXPECT_EQ(t->Grid1->currentRow(), 2);
    EXPECT_EQ(t->Grid1->currentColumn(), 1);
    EXPECT_EQ(QApplication::focusWidget(), t->Grid1);
    ASSERT_TRUE(bis(t->Grid2));
    QTest::keyClick(t->Grid2, Qt::Key_Right);
    EXPECT_EQ(t->Grid2->currentColumn(), 1);
    // Tabbing on to Grid2 leaves Grid1's cell where the arrows put it.
    EXPECT_EQ(t->Grid1->currentRow(), 2); // the cell stays where Tab left the grid
}
