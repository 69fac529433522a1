/*
 * Table-driven checks of pure helpers behind user commands and the file list: splitting a command
 * body at its separator and joining it back, turning a template name into a path inside its
 * folder, and choosing a file icon from a name. Each row is run through its helper, and the input
 * is streamed into the failure message so that a failing row can be told apart.
 */
#include "support/qtgtest.h"

#include "fileicons.h"
#include "usercommands.h"

#include <QDir>

using namespace wendrit;

// Only the first "<//>" splits, so "a<//>b<//>c" gives "a" and "b<//>c". A body without a
// separator is all start, and an empty body gives two empty halves.
TEST(UserCommands, BodySplitsAtTheFirstSeparator) {
    const struct {
        const char *body;
        const char *start;
        const char *end;
    } cases[] = {
        {"<b><//></b>", "<b>", "</b>"},
        {"a<//>b<//>c", "a", "b<//>c"},
        {"<//>", "", ""},
        {"", "", ""},
        {"ohne Trenner", "ohne Trenner", ""},
    };
    for (const auto &c : cases) {
        const auto [start, end] = splitBody(QString::fromUtf8(c.body));
        EXPECT_EQ(start, QString::fromUtf8(c.start)) << c.body;
        EXPECT_EQ(end, QString::fromUtf8(c.end)) << c.body;
    }
    // For a body with one separator, joinBody undoes the split: "<b>" and "</b>" give back
    // "<b><//></b>".
    EXPECT_EQ(joinBody(QStringLiteral("<b>"), QStringLiteral("</b>")),
              QStringLiteral("<b><//></b>"));
}

// A name is refused with nullopt when it holds a slash or backslash, is "." or "..", is empty, or
// holds a line break. A leading dot alone is allowed.
TEST(UserCommands, TemplateNamesStayInsideTheirFolder) {
    const QString folder = QStringLiteral("/vorlagen");
    const struct {
        const char *name;
        const char *path; // empty: refused
    } cases[] = {
        {"fett.bef", "/vorlagen/fett.bef"},
        {"kopf", "/vorlagen/kopf"},
        {".versteckt", "/vorlagen/.versteckt"},
        {"../x", ""},
        {"a/b.bef", ""},
        {"a\\b.bef", ""},
        {"/etc/passwd", ""},
        {"..", ""},
        {".", ""},
        {"", ""},
        {"zwei\nZeilen.bef", ""},
        {"zwei\rZeilen", ""},
    };
    for (const auto &c : cases) {
        const auto path = templatePath(folder, QString::fromUtf8(c.name));
        if (*c.path)
            EXPECT_EQ(path, QDir::fromNativeSeparators(QString::fromUtf8(c.path))) << c.name;
        else
            EXPECT_EQ(path, std::nullopt) << c.name;
    }
    // A folder given with a trailing slash gets no second slash before the name.
    EXPECT_EQ(templatePath(QStringLiteral("/vorlagen/"), QStringLiteral("a")),
              QStringLiteral("/vorlagen/a"));
    // A lone NUL character is refused as well.
    EXPECT_EQ(templatePath(folder, QString(QChar(0))), std::nullopt);
}

// Only the last extension counts, whatever its case: "k.htm.bak" is OtherIcon, "i.Bef" is
// CommandIcon.
TEST(FileIcons, ByExtensionWhateverTheCase) {
    const struct {
        const char *name;
        FileIcon icon;
    } cases[] = {
        {"a.htm", HtmlIcon},    {"A.HTML", HtmlIcon},     {"b.gif", GifIcon},
        {"Logo.JPG", JpegIcon}, {"c.jpeg", JpegIcon},     {"d.zip", ArchiveIcon},
        {"e.TAR", ArchiveIcon}, {"f.rar", ArchiveIcon},   {"g.arj", ArchiveIcon},
        {"h.txt", TextIcon},    {"i.Bef", CommandIcon},   {"j.css", OtherIcon},
        {"ohne", OtherIcon},    {"k.htm.bak", OtherIcon},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fileIconFor(QString::fromUtf8(c.name)), c.icon) << c.name;
    EXPECT_TRUE(isPicture(QStringLiteral("Logo.JPG")));
    EXPECT_FALSE(isPicture(QStringLiteral("a.htm")));
}
