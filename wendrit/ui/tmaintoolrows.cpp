// The two rows of picture buttons below the file row and the table and special-character panels
// under them, with the two switches that show and hide the panels.
#include "tmain.h"

#include "linecommands.h"
#include "textconversions.h"
#include "toolrows.h"

#include "platform/controls/plainedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/services.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace wendrit {

namespace {
// Buttons never take keyboard focus, so a click leaves the focus where it was. An empty hint gives
// no tool tip.
QToolButton *makeButton(QWidget *parent, const char *name, const QString &face,
                        const QString &hint) {
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(face);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumSize(25, 25);
    // The hint is a tool tip only: the status bar keeps its panels.
    if (!hint.isEmpty())
        button->setToolTip(hint);
    return button;
}

// A table text too long for any page is refused before a character of it is built.
void refuseTable(QWidget *parent, const QString &text) {
    // Only an OK button, with the exclamation style.
    platform::dialogs().messageBox(parent, text, platform::mb::OkOnly | platform::mb::Exclamation,
                                   QStringLiteral("RERO Dudiru PRO"));
}

// "1 Zeile", "2 Zeilen", "0 Zeilen".
QString counted(int number, const char *one, const char *many) {
    // The singular is chosen only for exactly 1: counted(2, "Zeile", "Zeilen") gives "2 Zeilen",
    // and counted(-1, ...) gives "-1 Zeilen".
    return QStringLiteral("%1 %2").arg(number).arg(QString::fromUtf8(number == 1 ? one : many));
}

// Hands the new row layout back through row; the layout belongs to the returned widget.
QWidget *makeRow(QWidget *parent, QHBoxLayout *&row) {
    auto *widget = new QWidget(parent);
    row = new QHBoxLayout(widget);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(1);
    return widget;
}

// Like makeRow, but a sunken frame with wider margins; row again comes back through the reference.
QFrame *makePanel(QWidget *parent, const char *name, QHBoxLayout *&row) {
    auto *panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 1, 4, 1);
    row->setSpacing(2);
    return panel;
}
} // namespace

// The formatting row comes first, then the insert row, each filled in table order and pushed left
// by a stretch. A button keeps only the command's name. At click time "user" pops up the user
// menu, any other name triggers the window's action of that name, and a name with no action does
// nothing.
void TMain::buildToolRows(QVBoxLayout *layout) {
    QWidget *parent = layout->parentWidget();
    for (const auto *rows : {&formattingRow(), &insertRow()}) {
        QHBoxLayout *row = nullptr;
        layout->addWidget(makeRow(parent, row));
        for (const ToolButtonRow &b : *rows) {
            QToolButton *button = makeButton(row->parentWidget(), b.name, QString::fromUtf8(b.face),
                                             QString::fromUtf8(b.hint));
            row->addWidget(button);
            const QString runs = QString::fromLatin1(b.runs);
            // mapToGlobal of (0, height) is the button's bottom-left corner, so the menu opens
            // just below it.
            connect(button, &QToolButton::clicked, this, [this, button, runs] {
                if (runs == QLatin1String("user"))
                    user->exec(button->mapToGlobal(QPoint(0, button->height())));
                else if (QAction *item = action(runs))
                    item->trigger();
            });
        }
        row->addStretch(1);
        // Compared by address, which holds only while insertRow() hands back the same table on
        // each call. The two panel switches sit after the stretch, at the right end of the insert
        // row.
        if (rows == &insertRow()) {
            auto *panel1 = new QWidget(row->parentWidget());
            panel1->setObjectName(QStringLiteral("Panel1"));
            auto *switches = new QHBoxLayout(panel1);
            switches->setContentsMargins(0, 0, 0, 0);
            QToolButton *tab = makeButton(panel1, "tabdownbutton", QStringLiteral("Tab"),
                                          QStringLiteral("Tabellenpanel anzeigen"));
            QToolButton *z = makeButton(panel1, "ztabbutton", QStringLiteral("Zch"),
                                        QStringLiteral("Sonderzeichenpanel anzeigen"));
            switches->addWidget(tab);
            switches->addWidget(z);
            connect(tab, &QToolButton::clicked, this, &TMain::toggleTabPanel);
            connect(z, &QToolButton::clicked, this, &TMain::toggleZPanel);
            row->addWidget(panel1);
        }
    }
}

// addLabel captures row by reference, so it adds to whichever panel makePanel last set up: first
// the table panel, then, once zpanel is made, the special-character panel. Moving a label call
// across that point moves the label to the other panel.
void TMain::buildPanels(QVBoxLayout *layout) {
    QWidget *parent = layout->parentWidget();
    QHBoxLayout *row = nullptr;
    tabpanel = makePanel(parent, "tabpanel", row);
    auto addLabel = [&row](const char *name, const char *text) {
        auto *label = new QLabel(QString::fromUtf8(text), row->parentWidget());
        label->setObjectName(QString::fromLatin1(name));
        row->addWidget(label);
        return label;
    };
    auto addSpin = [&row](const char *name) {
        auto *spin = new QSpinBox(row->parentWidget());
        spin->setObjectName(QString::fromLatin1(name));
        // Any int is accepted here, so only the fit checks of the insert buttons refuse a size.
        spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        spin->setValue(2);
        spin->setFixedWidth(90);
        row->addWidget(spin);
        return spin;
    };
    addLabel("Label3", "Tabelle");
    addLabel("Label1", "Zeilen:")->setBuddy(Zeilen = addSpin("Zeilen"));
    addLabel("Label2", "Spalten:")->setBuddy(Spalten = addSpin("Spalten"));
    struct TableButton {
        const char *name;
        const char *caption;
        std::function<void()> run;
    };
    // Only Einfügen and Neue Zeile check the size first. A refused table with 1 row and 3 columns
    // reads "Eine Tabelle mit 1 Zeile und 3 Spalten ist zu groß.", and Überschrift and Gitterfarbe
    // insert without any check.
    const TableButton tableButtons[] = {
        {"SpeedButton1", "Einfügen",
         [this] {
             const int rows = Zeilen->value(), columns = Spalten->value();
             if (TableSkeletonFits(rows, columns))
                 insertPlain(TableSkeleton(rows, columns));
             else
                 refuseTable(this, QStringLiteral("Eine Tabelle mit %1 und %2 ist zu groß.")
                                       .arg(counted(rows, "Zeile", "Zeilen"),
                                            counted(columns, "Spalte", "Spalten")));
         }},
        {"SpeedButton4", "Neue Zeile",
         [this] {
             const int columns = Spalten->value();
             if (TableRowFits(columns))
                 insertPlain(TableRow(columns));
             else
                 refuseTable(this, QStringLiteral("Eine Tabellenzeile mit %1 ist zu groß.")
                                       .arg(counted(columns, "Spalte", "Spalten")));
         }},
        {"SpeedButton2", "Überschrift",
         [this] { InsertWithTagCase(TableHeading(Spalten->value())); }},
        {"SpeedButton3", "Gitterfarbe", [this] { InsertWithTagCase(gridColours); }},
    };
    // connect takes its own copy of each std::function, so the local array may go when this
    // returns.
    for (const TableButton &b : tableButtons) {
        QToolButton *button = makeButton(tabpanel, b.name, QString::fromUtf8(b.caption), {});
        connect(button, &QToolButton::clicked, this, b.run);
        row->addWidget(button);
    }
    row->addStretch(1);
    layout->addWidget(tabpanel);

    zpanel = makePanel(parent, "zpanel", row);
    addLabel("Label4", "Sonderzeichen");
    // An entry with no entity is the button that converts the selection's HTML special characters,
    // and the only kind with a tool tip. Every other button inserts its entity through
    // InsertWithTagCase.
    for (const SpecialCharacter &c : specialCharacters()) {
        const QString entity = QString::fromLatin1(c.entity);
        QToolButton *button = makeButton(
            zpanel, c.name, QString::fromUtf8(c.face),
            entity.isEmpty() ? QStringLiteral("HTML eigene Zeichen konvertieren") : QString());
        connect(button, &QToolButton::clicked, this, [this, entity] {
            if (entity.isEmpty())
                convertSelection(EscapeHtmlSpecials);
            else
                InsertWithTagCase(entity);
        });
        row->addWidget(button);
    }
    row->addStretch(1);
    layout->addWidget(zpanel);
}

// isHidden tells whether the panel itself was hidden, not whether a parent hides it, so each click
// flips the panel. FormClose stores the same test in the settings.
void TMain::toggleTabPanel() {
    tabpanel->setVisible(tabpanel->isHidden());
}

void TMain::toggleZPanel() {
    zpanel->setVisible(zpanel->isHidden());
}

} // namespace wendrit
