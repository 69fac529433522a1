/*
 * Tests the MDI helpers and two text helpers. WindowMenu appends a separator and one numbered,
 * checkable entry per subwindow after the menu's existing commands. The tile and arrange functions
 * lay subwindows out over the area's viewport, and minimised ones are skipped when tiling.
 * crlfLines and fileNamePart are checked with tables.
 */
#include "platform/mdi/arrange.h"
#include "platform/mdi/windowmenu.h"
#include "platform/runtime/paths.h"
#include "platform/text/lineends.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "support/qtgtest.h"

namespace {

QMdiSubWindow *fenster(QMdiArea &area, const QString &titel) {
    // The label becomes the subwindow's content; it is shown so that geometry and activation take
    // effect.
    QMdiSubWindow *w = area.addSubWindow(new QLabel(titel));
    w->setWindowTitle(titel);
    w->show();
    return w;
}

QStringList eintraege(QMenu &menu) {
    QStringList texte;
    for (QAction *a : menu.actions())
        texte << (a->isSeparator() ? QStringLiteral("-")
                                   : a->text() + (a->isChecked() ? QStringLiteral(" *") : ""));
    return texte;
}

TEST(WindowMenu, ListsTheWindowsNumberedUnderTheCommandsAndChecksTheActiveOne) {
    QMdiArea area;
    area.resize(400, 300);
    area.show();
    QMenu menu;
    menu.addAction(QStringLiteral("&Cascade"));
    platform::mdi::WindowMenu liste(&menu, &area);
    liste.rebuild();
    // With no windows open, rebuild adds neither entries nor a separator.
    EXPECT_EQ(eintraege(menu), QStringList{"&Cascade"});

    fenster(area, "a.htm");
    QMdiSubWindow *b = fenster(area, "b.htm");
    area.setActiveSubWindow(b);
    liste.rebuild();
    liste.rebuild(); // the list is replaced, never added twice
    EXPECT_EQ(eintraege(menu), (QStringList{"&Cascade", "-", "&1 a.htm", "&2 b.htm *"}));

    // Index 2 is "&1 a.htm", after the command and the separator; triggering it activates that
    // window.
    menu.actions().at(2)->trigger();
    EXPECT_EQ(area.activeSubWindow()->windowTitle(), "a.htm");
}

TEST(WindowMenu, AnEntryOfAClosedWindowDoesNothing) {
    QMdiArea area;
    area.show();
    QMenu menu;
    platform::mdi::WindowMenu liste(&menu, &area);
    QMdiSubWindow *a = fenster(area, "a.htm");
    QMdiSubWindow *b = fenster(area, "b.htm");
    liste.rebuild();
    // With no command in front, index 0 is the separator and index 1 is the entry for a.
    QAction *eintragA = menu.actions().at(1);
    area.setActiveSubWindow(b);
    delete a;
    // The entry outlives its deleted window; triggering it must leave the active window as it was.
    eintragA->trigger();
    EXPECT_EQ(area.activeSubWindow(), b);
}

TEST(Arrange, TilesTheOpenWindowsAndLeavesMinimisedOnesAtTheBottom) {
    QMdiArea area;
    area.resize(400, 300);
    area.show();
    QMdiSubWindow *a = fenster(area, "a");
    QMdiSubWindow *b = fenster(area, "b");
    QMdiSubWindow *klein = fenster(area, "c");
    klein->showMinimized();
    const QSize flaeche = area.viewport()->size();

    platform::mdi::tileHorizontally(area);
    // Only the two open windows share the height, half each; the minimised one takes no share.
    EXPECT_EQ(a->geometry(), QRect(0, 0, flaeche.width(), flaeche.height() / 2));
    EXPECT_EQ(b->geometry(), QRect(0, flaeche.height() / 2, flaeche.width(), flaeche.height() / 2));

    platform::mdi::tileVertically(area);
    EXPECT_EQ(b->geometry(), QRect(flaeche.width() / 2, 0, flaeche.width() / 2, flaeche.height()));

    platform::mdi::arrangeIcons(area);
    EXPECT_TRUE(klein->isMinimized());
    // Minimised windows sit at the bottom left; QRect's bottom is inclusive, hence height - 1.
    EXPECT_EQ(klein->geometry().bottomLeft(), QPoint(0, flaeche.height() - 1));
}

TEST(LineEnds, BothReadingsOfLineBreaks) {
    struct Fall {
        const char *roh;
        const char *ueberall;
        const char *zeilen;
    } faelle[] = {
        {"", "", ""},
        {"a", "a", "a\r\n"},
        {"a\r\nb", "a\r\nb", "a\r\nb\r\n"},
        {"a\rb\r", "a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\nb", "a\r\nb", "a\nb\r\n"},
        {"\r\n\r\n", "\r\n\r\n", "\r\n\r\n"},
        {"a\n\rb", "a\r\n\r\nb", "a\n\r\nb\r\n"},
    };
    for (const Fall &f : faelle) {
        EXPECT_EQ(platform::crlfEverywhere(f.roh), QString(f.ueberall)) << f.roh;
        // crlfLines keeps a lone LF and turns a lone CR into CR LF. It ends a non-empty text with
        // CR LF if needed: "a\nb" becomes "a\nb\r\n", and "" stays "".
        EXPECT_EQ(platform::crlfLines(f.roh), QString(f.zeilen)) << f.roh;
    }
}

TEST(Paths, FileNamePartAfterEitherSeparator) {
    const std::pair<const char *, const char *> faelle[] = {
        {"C:\\web\\a.htm", "a.htm"},
        {"/home/u/b.htm", "b.htm"},
        {"c:/x\\y/z.htm", "z.htm"},
        {"name.htm", "name.htm"},
        {"ordner/", ""},
        {"", ""},
    };
    for (const auto &[pfad, name] : faelle)
        EXPECT_EQ(platform::fileNamePart(pfad), QString(name)) << pfad;
}

} // namespace
