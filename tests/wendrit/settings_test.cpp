/*
 * Checks the settings store end to end. readSettings turns key=value lines into EditorSettings
 * fields. The Config helpers read and edit a list of such lines. directoryEntryExists decides
 * which paths count as existing. settingsLines, linesBytes and loadLines take a settings set to a
 * file and back. The round-trip tests rely on settingsLines always giving the same 54 lines in
 * table order, so a value that holds a line break must still make exactly one line.
 */
#include "support/files.h"
#include "support/qtgtest.h"

#include "configs.h"
#include "editorsettings.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>

using namespace wendrit;

// The cases pin down the parsing rules. Keys match in any case and lose surrounding blanks, but a
// tab stays. The value is everything after the first =. The first of two equal keys wins. A colour
// keeps its first six characters, so 12345678 reads as 123456. ALT is true only for TRUE in any
// letter case. A number with trailing letters, no digits or too many digits reads as 0, while a
// leading + or - is accepted.
TEST(SettingsLines, TableOfLineCases) {
    struct Case {
        const char *name;
        QStringList lines;
        std::function<void(const EditorSettings &)> check;
    };
    const std::vector<Case> cases = {
        {"lower-case key with blanks",
         {"  autor  =  Hans Meier  "},
         [](auto &s) { EXPECT_EQ(s.AUTOR, QString("Hans Meier")); }},
        {"tab is not a blank", {"AUTOR=\tx"}, [](auto &s) { EXPECT_EQ(s.AUTOR, QString("\tx")); }},
        {"= in a value",
         {"HR=<hr size=2>"},
         [](auto &s) { EXPECT_EQ(s.HR, QString("<hr size=2>")); }},
        {"empty HR", {"HR="}, [](auto &s) { EXPECT_EQ(s.HR, QString()); }},
        {"eight-digit colour",
         {"TEXT=12345678"},
         [](auto &s) { EXPECT_EQ(s.TEXT, QString("123456")); }},
        {"ALT=yes is false", {"ALT=yes"}, [](auto &s) { EXPECT_FALSE(s.ALT); }},
        {"ALT=true in any case", {"alt=tRUe"}, [](auto &s) { EXPECT_TRUE(s.ALT); }},
        {"duplicate: the first counts",
         {"AUTOR=a", "AUTOR=b"},
         [](auto &s) { EXPECT_EQ(s.AUTOR, QString("a")); }},
        {"no =", {"AUTOR"}, [](auto &s) { EXPECT_EQ(s.AUTOR, QString()); }},
        {"FONTNR 0", {"FONTNR=0"}, [](auto &s) { EXPECT_EQ(s.FONTNR, 0); }},
        {"not a number", {"WX=12a"}, [](auto &s) { EXPECT_EQ(s.WX, 0); }},
        {"signed number",
         {"WX=-12", "WY=+7"},
         [](auto &s) {
             EXPECT_EQ(s.WX, -12);
             EXPECT_EQ(s.WY, 7);
         }},
        {"empty number", {"WXS="}, [](auto &s) { EXPECT_EQ(s.WXS, 0); }},
        {"number too big", {"WYS=99999999999"}, [](auto &s) { EXPECT_EQ(s.WYS, 0); }},
        {"absent keys keep defaults",
         {"AUTOR=x"},
         [](auto &s) {
             EXPECT_EQ(s.HR, QString("<hr>"));
             EXPECT_EQ(s.BGCOLOR, QString("FFFFFF"));
             EXPECT_TRUE(s.SAVEUML);
             EXPECT_EQ(s.WX, 244);
         }},
        {"text keys read always", {}, [](auto &s) { EXPECT_EQ(s.HTMLVIEWER, QString()); }},
        {"no CN keys: empty names",
         {},
         [](auto &s) {
             // A missing CN key gives an empty name, so a stored file with only CN2 leaves u0
             // without text.
             for (const UserCommand &c : s.user)
                 EXPECT_EQ(c.name, QString());
         }},
        {"user command body loses its blanks",
         {"CN3=Mein Befehl", "CB3=  <b>  "},
         [](auto &s) {
             // The name keeps its inner blank; only the body is trimmed, so "  <b>  " becomes
             // "<b>".
             EXPECT_EQ(s.user[3].name, QString("Mein Befehl"));
             EXPECT_EQ(s.user[3].body, QString("<b>"));
         }},
        {"long font name cut",
         {"FNAME1=" + QString(300, 'x')},
         [](auto &s) { EXPECT_EQ(s.FNAME1, QString(255, 'x')); }},
    };
    // SCOPED_TRACE adds the case name to every failure inside the check, since all cases share one
    // loop.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorSettings settings;
        // HTMLVIEWER is filled beforehand so the "text keys read always" case can show that
        // reading clears it even with no line for it. HR, by contrast, keeps its default "<hr>"
        // when absent.
        settings.HTMLVIEWER = "vorher";
        readSettings(settings, c.lines);
        c.check(settings);
    }
}

TEST(SettingsLines, StoreOperations) {
    QStringList lines{"a=1", "B = 2", "noequals", "b=3"};
    // "b" matches both "B = 2" and "b=3", since keys compare in any case.
    EXPECT_TRUE(ConfigHasKey("b", lines));
    EXPECT_FALSE(ConfigHasKey("c", lines));
    // The first matching line wins, and its value loses the blanks around it, giving "2".
    EXPECT_EQ(ConfigReadString("B", lines), QString("2"));
    // A line without = has no key, so ConfigHasKey and the readers never match it.
    EXPECT_EQ(ConfigKeyOf("noequals"), QString());
    EXPECT_EQ(ConfigValueOf("  =   "), QString());
    // Writing replaces only the first line whose key matches, here "B = 2". It rewrites that line
    // with an upper-case key and no blanks, giving "B=-5", and leaves the later "b=3" as it was.
    ConfigWriteInt("b", -5, lines);
    // A key not yet present is appended at the end, upper-cased, with TRUE as the boolean text.
    ConfigWriteBool("neu", true, lines);
    EXPECT_EQ(lines, (QStringList{"a=1", "B=-5", "noequals", "b=3", "NEU=TRUE"}));
    // On an empty list the reader falls back to false.
    EXPECT_FALSE(ConfigReadBool("x", {}));
}

TEST(SettingsLines, DirectoryEntryTest) {
    QTemporaryDir dir;
    testing_support::writeFile(dir.filePath("datei.txt"), "x");
    QDir(dir.path()).mkdir(".versteckt");
    struct Case {
        QString path;
        bool passes;
    };
    // An existing folder or file passes only when written without a trailing separator. "/", a
    // missing name and the empty path all fail. A dot-named folder fails even though it was just
    // created.
    const std::vector<Case> cases = {
        {dir.path(), true},
        {dir.filePath("datei.txt"), true},
        {dir.path() + "/", false},
        {dir.filePath(".versteckt"), false},
        {dir.filePath("fehlt"), false},
        {"", false},
        {"/", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(directoryEntryExists(c.path), c.passes) << c.path.toStdString();
}

TEST(SettingsLines, WrittenInTableOrderAndReadBack) {
    EditorSettings settings;
    settings.AUTOR = "Jürgen";
    settings.user[9] = {"Neun", "<i>"};
    const QStringList lines = settingsLines(settings);
    // 54 lines: 33 fixed keys, then 10 CN/CB pairs (20 lines), then VERSION.
    ASSERT_EQ(lines.size(), 54);
    QStringList keys;
    for (const QString &line : lines)
        keys << ConfigKeyOf(line);
    QStringList expected{"HTMLDOK", "HTMLVIEWER", "AUTOR",    "EMAIL",     "HOMEPAGE", "TEXT",
                         "BGCOLOR", "LINK",       "VLINK",    "ALINK",     "MAX",      "WX",
                         "WY",      "WXS",        "WYS",      "FILEPANEL", "VDIR",     "FDIR",
                         "HR",      "IMAGEMODE",  "P",        "ALT",       "SAVEUML",  "LOADUML",
                         "UPPER",   "SAVEONVIEW", "TABPANEL", "ZPANEL",    "FONTNR",   "FNAME1",
                         "FSIZE1",  "FNAME2",     "FSIZE2"};
    for (int i = 0; i < 10; ++i)
        expected << QString("CN%1").arg(i) << QString("CB%1").arg(i);
    expected << "VERSION";
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(lines.back(), QString("VERSION=1"));

    const QByteArray bytes = linesBytes(lines);
    // linesBytes ends each line with CR LF and stores ü as the single byte 0xFC.
    EXPECT_TRUE(bytes.contains("AUTOR=J\xFCrgen\r\n"));
    QTemporaryDir dir;
    const QString path = testing_support::writeFile(dir.filePath("w.ini"), bytes);
    EditorSettings back;
    // Reading the file back has to decode that byte to ü again, or AUTOR would not compare equal.
    readSettings(back, loadLines(path));
    EXPECT_EQ(back.AUTOR, QString("Jürgen"));
    EXPECT_EQ(back.user[9].name, QString("Neun"));
    EXPECT_EQ(back.user[9].body, QString("<i>"));
    // Writing the re-read settings gives the very same lines, so a round trip neither loses nor
    // reorders anything.
    EXPECT_EQ(settingsLines(back), lines);
}

// A value holding a line break is still written as one line: the break is dropped, so no text
// typed or pasted into a setting or a command name makes a key of its own.
TEST(SettingsLines, ALineBreakInAValueMakesNoKey) {
    // Each case sets one text field through a member pointer and names the exact line expected. CR
    // and LF are removed rather than replaced, so the pieces around them join directly.
    const struct {
        QString EditorSettings::*field;
        const char *value;
        const char *written;
    } cases[] = {
        {&EditorSettings::AUTOR, "Hans\nHTMLVIEWER=/bin/evil\nZ",
         "AUTOR=HansHTMLVIEWER=/bin/evilZ"},
        {&EditorSettings::EMAIL, "a@b\r\nHTMLVIEWER=/bin/evil", "EMAIL=a@bHTMLVIEWER=/bin/evil"},
        {&EditorSettings::HTMLVIEWER, "/usr/bin/x\rVDIR=/tmp", "HTMLVIEWER=/usr/bin/xVDIR=/tmp"},
        {&EditorSettings::HR, "<hr>\n", "HR=<hr>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EditorSettings settings;
        settings.*c.field = c.value;
        const QStringList lines = settingsLines(settings);
        // Still 54 lines: the text that looks like a key stays inside its own value line.
        EXPECT_EQ(lines.size(), 54);
        EXPECT_TRUE(lines.contains(c.written));
        QTemporaryDir dir;
        const QString path = testing_support::writeFile(dir.filePath("w.ini"), linesBytes(lines));
        // Loading the written bytes gives back exactly the same lines, so no break reached the
        // file.
        EXPECT_EQ(loadLines(path), lines);
    }
    // A command's name and body as well.
    EditorSettings settings;
    settings.user[3] = {"Fett\nHTMLVIEWER=/bin/evil", "<b>\r\n<//></b>"};
    const QStringList lines = settingsLines(settings);
    EXPECT_EQ(lines.size(), 54);
    EXPECT_TRUE(lines.contains("CN3=FettHTMLVIEWER=/bin/evil"));
    EXPECT_TRUE(lines.contains("CB3=<b><//></b>"));
    // The real HTMLVIEWER line still reads empty: the copied key text lives inside the CN3 value,
    // where no reader takes it for a key.
    EXPECT_EQ(ConfigReadString("HTMLVIEWER", lines), QString());
}
