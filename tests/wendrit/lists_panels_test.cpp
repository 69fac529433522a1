/*
 * Tests the commands that rewrite the selected lines as HTML lists or line breaks, the builders of
 * table texts and their size bounds, and then the same commands reached through the main window's
 * menu items and tool buttons. The pure functions are called directly. The window tests put text
 * and a selection into the editor, trigger an item or click a button, and read back the text, the
 * selection, the clipboard and the messages recorded by the dialog double. A last test switches
 * the panels off, closes the program so the settings file is written, and builds a new main window
 * to see that the choice is read back.
 */
#include "fixture.h"

#include "linecommands.h"

#include <QApplication>
#include <QClipboard>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <limits>

namespace {
// The editor separates lines by CR LF, so every expected text and every selection offset counts
// two characters per line break.
const QString crlf = "\r\n";
}

// An empty selection still gives one empty item, and a trailing CR LF gives an empty last item or
// a last break.
TEST(LineCommands, RewriteTheSelectionsLines) {
    struct Case {
        QString (*rewrite)(const QString &);
        QString selection, result;
    };
    // The character passed to NumberedList appears as the TYPE attribute, so '1' gives TYPE=1 and
    // 'I' gives TYPE=I.
    const auto numbered = [](const QString &s) { return wendrit::NumberedList(s, '1'); };
    const auto roman = [](const QString &s) { return wendrit::NumberedList(s, 'I'); };
    const std::vector<Case> cases = {
        {numbered, "eins\r\nzwei", "<OL START=1 TYPE=1 ><LI>eins\r\n<LI>zwei</OL>"},
        {numbered, "eins\r\nzwei\r\n", "<OL START=1 TYPE=1 ><LI>eins\r\n<LI>zwei\r\n<LI></OL>"},
        {numbered, "", "<OL START=1 TYPE=1 ><LI></OL>"},
        {roman, "a", "<OL START=1 TYPE=I ><LI>a</OL>"},
        {wendrit::BulletList, "a\r\nb", "<LI>a\r\n<LI>b"},
        {wendrit::BulletList, "", "<LI>"},
        {wendrit::LineBreaks, "a\r\nb\r\n", "a<BR>\r\nb<BR>\r\n<BR>"},
        {wendrit::LineBreaks, "", "<BR>"},
    };
    // The selection is streamed with each check so that a failing case can be told apart from the
    // others.
    for (const Case &c : cases)
        EXPECT_EQ(c.rewrite(c.selection), c.result) << c.selection.toStdString();
}

// Zero or negative rows give only the table frame, and zero columns give empty TR pairs. TableRow
// breaks the line inside its cell, and TableHeading passes a negative colspan through unchanged.
TEST(LineCommands, TableTexts) {
    EXPECT_EQ(wendrit::TableSkeleton(2, 2),
              "<TABLE >\r\n<TR>\r\n <TD> </TD>\r\n <TD> </TD>\r\n</TR>\r\n"
              "<TR>\r\n <TD> </TD>\r\n <TD> </TD>\r\n</TR>\r\n</TABLE>");
    EXPECT_EQ(wendrit::TableSkeleton(0, 5), "<TABLE >\r\n</TABLE>");
    EXPECT_EQ(wendrit::TableSkeleton(-3, 5), "<TABLE >\r\n</TABLE>");
    EXPECT_EQ(wendrit::TableSkeleton(3, 0),
              "<TABLE >\r\n" + QString("<TR>\r\n</TR>\r\n").repeated(3) + "</TABLE>");
    EXPECT_EQ(wendrit::TableRow(1), "<TR>\r\n <TD>\r\n </TD>\r\n</TR>\r\n");
    EXPECT_EQ(wendrit::TableHeading(-2), "<TR>\r\n <th colspan=-2> </th>\r\n</TR>");
}

// The Fits predicates must answer right even where rows times columns overflows int. A most x 0
// table fails, because rows without cells still cost their TR lines, while least x most fits,
// because non-positive rows give only the frame.
TEST(LineCommands, TableTextsFitTheirBoundWhateverTheCounts) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    const struct {
        int rows, columns;
        bool fits;
    } tables[] = {
        {2, 2, true},     {1000, 1000, true}, {100000, 100000, false}, {most, most, false},
        {most, 0, false}, {most, -1, false},  {least, most, true},     {0, most, true},
        {-5, -5, true},   {1, most, false},   {1, 1000000, true},      {1300000, 0, false},
    };
    for (const auto &t : tables)
        EXPECT_EQ(wendrit::TableSkeletonFits(t.rows, t.columns), t.fits)
            << t.rows << " x " << t.columns;
    // A row with negative or zero columns has no cells and always fits, so only large positive
    // counts fail.
    for (int columns : {most, 2000000})
        EXPECT_FALSE(wendrit::TableRowFits(columns)) << columns;
    for (int columns : {least, -1, 0, 2, 1000000})
        EXPECT_TRUE(wendrit::TableRowFits(columns)) << columns;

    // At the bound the answer matches the length of the text actually built.
    auto largestFitting = [](const std::function<bool(int)> &fits) {
        // Doubles n while fits(2n) holds, then adds halving steps that keep fits true. This
        // assumes fits(1) holds and that fits turns false only once. For a bound of 11: doubling
        // stops at 8, 12 fails, 10 fits, 11 fits, so the result is 11.
        int n = 1;
        while (fits(n * 2))
            n *= 2;
        for (int step = n / 2; step > 0; step /= 2)
            if (fits(n + step))
                n += step;
        return n;
    };
    // Zero columns make each row cost only its TR lines, while 999 columns make the rows long, so
    // the row bound is checked in both regimes.
    for (int columns : {0, 999}) {
        const int rows =
            largestFitting([columns](int r) { return wendrit::TableSkeletonFits(r, columns); });
        // Building the text at the bound and one past it checks that the predicate agrees with the
        // real length on both sides.
        EXPECT_LE(wendrit::TableSkeleton(rows, columns).size(), wendrit::maxTableText) << columns;
        EXPECT_GT(wendrit::TableSkeleton(rows + 1, columns).size(), wendrit::maxTableText)
            << columns;
    }
    // The single-argument TableRowFits converts directly to the std::function that largestFitting
    // expects.
    const int columns = largestFitting(wendrit::TableRowFits);
    EXPECT_LE(wendrit::TableRow(columns).size(), wendrit::maxTableText);
    EXPECT_GT(wendrit::TableRow(columns + 1).size(), wendrit::maxTableText);
}

// The results do not depend on UPPER, which runs both ways. The Bullets item gives a roman list,
// and only the alphabet item also copies its result to the clipboard.
TEST_F(WendritTest, ListItemsWorkOnTheSelectionInTheirCase) {
    struct Case {
        const char *item;
        QString result;
    };
    const std::vector<Case> cases = {
        {"InListeumwandeln1", "<OL START=1 TYPE=1 ><LI>eins\r\n<LI>zwei</OL>"},
        {"InListeumwandelnAlphabet1", "<OL START=1 TYPE=A ><LI>eins\r\n<LI>zwei</OL>"},
        {"InListeumwandelnBullets1", "<OL START=1 TYPE=I ><LI>eins\r\n<LI>zwei</OL>"},
        {"SList", "<LI>eins\r\n<LI>zwei"},
        {"BRamEndederZeile1", "eins<BR>\r\nzwei<BR>"},
    };
    for (bool upper : {true, false})
        for (const Case &c : cases) {
            // The clipboard is seeded so that any change made by an item can be seen.
            QApplication::clipboard()->setText("vorher");
            tmain().settings().UPPER = upper;
            tmain().Textbox()->setText("x" + crlf + "eins" + crlf + "zwei");
            // "x" plus CR LF takes offsets 0 to 2, so the selection starts at 3 and covers "eins",
            // CR LF and "zwei": 4 + 2 + 4 = 10 characters.
            tmain().Textbox()->select(3, 10);
            trigger(c.item);
            EXPECT_EQ(text(), "x" + crlf + c.result) << c.item;
            // The caret ends right after the inserted text.
            EXPECT_EQ(tmain().Textbox()->selStart(), 3 + c.result.size()) << c.item;
            const bool alphabet = QString(c.item) == "InListeumwandelnAlphabet1";
            EXPECT_EQ(QApplication::clipboard()->text(), alphabet ? c.result : QString("vorher"))
                << c.item;
        }
    // Both buttons run on a fresh "a", but the text is checked only after the loop, so only the
    // second button's result is verified.
    for (const char *button : {"SpeedButton29", "SpeedButton30"}) {
        tmain().Textbox()->setText("a");
        tmain().Textbox()->select(0, 1);
        QTest::mouseClick(main->findChild<QToolButton *>(button), Qt::LeftButton);
    }
    EXPECT_EQ(text(), QString("<LI>a"));
}

// Both spin boxes start at 2. The table button writes its tags in upper case whatever UPPER says,
// while the heading button follows UPPER in tags and attributes alike. The selected "Wort" is
// replaced by each result.
TEST_F(WendritTest, TableBuilderAndSpecialCharacters) {
    auto click = [this](const char *name) {
        auto *button = main->findChild<QToolButton *>(name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    };
    auto spin = [this](const char *name) { return main->findChild<QSpinBox *>(name); };
    EXPECT_EQ(spin("Zeilen")->value(), 2);
    EXPECT_EQ(spin("Spalten")->value(), 2);
    struct Case {
        int rows, columns;
        bool upper;
        const char *button;
        QString result;
    };
    const std::vector<Case> cases = {
        {2, 2, true, "SpeedButton1", wendrit::TableSkeleton(2, 2)},
        {0, 2, false, "SpeedButton1", "<TABLE >\r\n</TABLE>"},
        {3, 0, false, "SpeedButton1",
         "<TABLE >\r\n<TR>\r\n</TR>\r\n<TR>\r\n</TR>\r\n<TR>\r\n</TR>\r\n</TABLE>"},
        {2, -2, true, "SpeedButton2", "<TR>\r\n <TH COLSPAN=-2> </TH>\r\n</TR>"},
        {2, 3, false, "SpeedButton2", "<tr>\r\n <th colspan=3> </th>\r\n</tr>"},
        {2, 1, false, "SpeedButton4", "<TR>\r\n <TD>\r\n </TD>\r\n</TR>\r\n"},
        {2, 1, false, "SpeedButton3", "BGCOLOR=  BORDERCOLOR= BORDERCOLORLIGHT= BORDERCOLORDARK="},
    };
    for (const Case &c : cases) {
        spin("Zeilen")->setValue(c.rows);
        spin("Spalten")->setValue(c.columns);
        // The column spin box keeps the negative value as set, with no clamping to a range.
        EXPECT_EQ(spin("Spalten")->value(), c.columns);
        tmain().settings().UPPER = c.upper;
        tmain().Textbox()->setText("Wort");
        tmain().Textbox()->select(0, 4);
        click(c.button);
        EXPECT_EQ(text(), c.result) << c.button;
    }
    // Typed values have no bounds either.
    spin("Zeilen")->selectAll();
    // Typing goes through the spin box's own input, and a large negative count still arrives
    // unchanged.
    QTest::keyClicks(spin("Zeilen"), "-123456789");
    EXPECT_EQ(spin("Zeilen")->value(), -123456789);

    // Each entity button inserts its entity at the caret, so the expected text is all the entities
    // joined in click order.
    const char *entities[][2] = {
        {"SpeedButton47", "&nbsp;"},  {"SpeedButton53", "&lt;"},    {"SpeedButton54", "&gt;"},
        {"SpeedButton55", "&amp;"},   {"SpeedButton56", "&quot;"},  {"SpeedButton48", "&copy;"},
        {"SpeedButton49", "&reg;"},   {"SpeedButton50", "&trade;"}, {"SpeedButton51", "&sect;"},
        {"SpeedButton52", "&micro;"}, {"SpeedButton57", "&raquo;"}, {"SpeedButton58", "&laquo;"},
        {"SpeedButton59", "&para;"}};
    tmain().settings().UPPER = false;
    tmain().Textbox()->setText("");
    QString all;
    for (const auto &[button, entity] : entities) {
        click(button);
        all += entity;
    }
    EXPECT_EQ(text(), all);
    // With only a caret and no selection, the escape button leaves the text as it is. With the
    // whole text selected, it replaces <, >, & and the double quote.
    tmain().Textbox()->setText("<a & \"b\">");
    tmain().Textbox()->setSelStart(2);
    click("SpeedButton61");
    EXPECT_EQ(text(), QString("<a & \"b\">"));
    tmain().Textbox()->select(0, 9);
    click("SpeedButton61");
    EXPECT_EQ(text(), QString("&lt;a &amp; &quot;b&quot;&gt;"));
}

// Each refused click shows exactly one OkOnly and Exclamation message and leaves the text and the
// selection as they were. A count of 1 reads "Zeile" or "Spalte". The row button names only the
// columns and ignores even a negative row count.
TEST_F(WendritTest, ATableTooLargeForAnyPageIsRefusedAndTheTextStays) {
    constexpr int most = std::numeric_limits<int>::max();
    auto spin = [this](const char *name) { return main->findChild<QSpinBox *>(name); };
    const struct {
        int rows, columns;
        const char *button;
        QString message;
    } cases[] = {
        {100000, 100000, "SpeedButton1",
         "Eine Tabelle mit 100000 Zeilen und 100000 Spalten ist zu groß."},
        {most, most, "SpeedButton1",
         "Eine Tabelle mit 2147483647 Zeilen und 2147483647 Spalten ist zu groß."},
        {most, 0, "SpeedButton1", "Eine Tabelle mit 2147483647 Zeilen und 0 Spalten ist zu groß."},
        {1, most, "SpeedButton1", "Eine Tabelle mit 1 Zeile und 2147483647 Spalten ist zu groß."},
        {most, 1, "SpeedButton1", "Eine Tabelle mit 2147483647 Zeilen und 1 Spalte ist zu groß."},
        {2, most, "SpeedButton4", "Eine Tabellenzeile mit 2147483647 Spalten ist zu groß."},
        {-7, 5000000, "SpeedButton4", "Eine Tabellenzeile mit 5000000 Spalten ist zu groß."},
    };
    for (const auto &c : cases) {
        spin("Zeilen")->setValue(c.rows);
        spin("Spalten")->setValue(c.columns);
        tmain().Textbox()->setText("Ungesicherter Text");
        tmain().Textbox()->select(4, 5);
        // Messages are cleared per case, so the size check counts only this click.
        d.dialogs->messages.clear();
        QTest::mouseClick(main->findChild<QToolButton *>(c.button), Qt::LeftButton);
        ASSERT_EQ(d.dialogs->messages.size(), 1u) << c.button << " " << c.columns;
        EXPECT_EQ(d.dialogs->messages[0].text, c.message);
        EXPECT_EQ(d.dialogs->messages[0].style, platform::mb::OkOnly | platform::mb::Exclamation);
        EXPECT_EQ(text(), QString("Ungesicherter Text"));
        EXPECT_EQ(tmain().Textbox()->selStart(), 4);
        EXPECT_EQ(tmain().Textbox()->selLength(), 5);
    }

    // Counts that give a small text still insert, also the extreme ones.
    d.dialogs->messages.clear();
    // Extreme counts whose text is small are inserted without any message: least rows give the
    // bare frame, and least columns give an empty row.
    const struct {
        int rows, columns;
        const char *button;
        QString inserted;
    } small[] = {
        {std::numeric_limits<int>::min(), most, "SpeedButton1", "<TABLE >\r\n</TABLE>"},
        {1, std::numeric_limits<int>::min(), "SpeedButton4", "<TR>\r\n</TR>\r\n"},
        {300, 40, "SpeedButton1", wendrit::TableSkeleton(300, 40)},
    };
    for (const auto &c : small) {
        spin("Zeilen")->setValue(c.rows);
        spin("Spalten")->setValue(c.columns);
        tmain().Textbox()->setText("");
        QTest::mouseClick(main->findChild<QToolButton *>(c.button), Qt::LeftButton);
        EXPECT_TRUE(text() == c.inserted) << c.rows << " x " << c.columns;
    }
    EXPECT_TRUE(d.dialogs->messages.empty());
}

// Both panels start visible. After three clicks starting from visible, the lower panel is hidden.
TEST_F(WendritTest, PanelSwitchesShowAndHideThePanelsAndTheChoiceIsKept) {
    EXPECT_FALSE(tmain().tabpanel()->isHidden());
    EXPECT_FALSE(tmain().zpanel()->isHidden());
    const int editorHeight = tmain().Textbox()->height();
    QTest::mouseClick(main->findChild<QToolButton *>("tabdownbutton"), Qt::LeftButton);
    EXPECT_TRUE(tmain().tabpanel()->isHidden());
    QTest::mouseClick(main->findChild<QToolButton *>("ztabbutton"), Qt::LeftButton);
    QTest::mouseClick(main->findChild<QToolButton *>("ztabbutton"), Qt::LeftButton);
    QTest::mouseClick(main->findChild<QToolButton *>("ztabbutton"), Qt::LeftButton);
    EXPECT_TRUE(tmain().zpanel()->isHidden());
    // Pending events are processed so the layout gives the freed space to the editor before its
    // height is compared.
    QApplication::processEvents();
    EXPECT_GT(tmain().Textbox()->height(), editorHeight);
    // Closing the program writes the settings file, which holds both panel keys in this order,
    // separated by CR LF.
    ASSERT_TRUE(closeProgram());
    const QByteArray ini = readFile(wendrit::settingsFilePath());
    EXPECT_TRUE(ini.contains("TABPANEL=FALSE\r\nZPANEL=FALSE\r\n")) << ini.constData();
    delete main;
    // The new main window reads the settings file and starts with both panels hidden.
    main = new wendrit::TMain({});
    EXPECT_TRUE(tmain().tabpanel()->isHidden());
    EXPECT_TRUE(tmain().zpanel()->isHidden());
}
