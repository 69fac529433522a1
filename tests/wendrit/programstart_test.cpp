/*
 * Starts the program in a probe with arguments that look like Qt's options, and reads from its
 * report that the whole argument list was opened as one file name.
 */
#include "support/files.h"
#include "support/startprobe.h"

#include <QTemporaryDir>

using testing_support::startProbed;

// Files named like Qt's own options: every argument after the program's name is the file to open.
TEST(ProgramStart, FilesNamedLikeQtOptionsAreOpened) {
    QTemporaryDir dir;
    const struct {
        QStringList arguments;
        const char *file;
    } cases[] = {{{"-reverse"}, "-reverse"}, {{"-style", "x.htm"}, "-style x.htm"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        testing_support::writeFile(dir.filePath(c.file), "<p>Text</p>");
        const auto start = startProbed(dir.path(), c.arguments);
        const QString report = start.report.join(u'\n');
        // "direction=0" shows that "-reverse" did not reverse the layout. No "message=" line means
        // no dialog was shown.
        EXPECT_TRUE(start.report.contains("direction=0")) << report.toStdString();
        EXPECT_TRUE(start.report.filter("message=").isEmpty()) << report.toStdString();
        const QStringList dropdown = start.report.filter("combo=dropdown|");
        ASSERT_EQ(dropdown.size(), 1) << report.toStdString();
        EXPECT_EQ(dropdown.first(), QString("combo=dropdown|") + c.file);
        // The error output must not name "x.htm" on its own.
        EXPECT_FALSE(start.errors.contains("x.htm")) << start.errors.toStdString();
    }
}
