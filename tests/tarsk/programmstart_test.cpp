/*
 * Starts the program through startProbed with different command lines in a temporary directory and
 * compares its report with a start that has no arguments. Each run must report direction=0 and the
 * same style line, list at least one window, end every window line in "|0" and mention no "x.htm"
 * in its errors.
 */
#include "support/files.h"
#include "support/startprobe.h"

#include <QTemporaryDir>

using testing_support::startProbed;

namespace {
// Returns the whole line, key included, of the first entry that starts with key and "=", or an
// empty string when there is none.
QString line(const QStringList &report, const QString &key) {
    for (const QString &l : report)
        if (l.startsWith(key + u'='))
            return l;
    return {};
}
} // namespace

// Qt's own options on the command line: tarsk reads no argument, so none may change its start.
TEST(Programmstart, QtOptionsOnTheCommandLineChangeNothing) {
    QTemporaryDir dir;
    // A file named like the option, so that reading the argument as a file name would find
    // something to open.
    testing_support::writeFile(dir.filePath("-reverse"), "<p>links nach rechts</p>");
    testing_support::writeFile(dir.filePath("x.htm"), "<p>x</p>");
    const QString plainStyle = line(startProbed(dir.path(), {}).report, "style");
    ASSERT_FALSE(plainStyle.isEmpty());
    // Each list is one command line: an option alone, an option followed by a file name, and an
    // option followed by a style name.
    const QStringList cases[] = {{"-reverse"}, {"-style", "x.htm"}, {"-style", "windows"}};
    for (const QStringList &arguments : cases) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const auto start = startProbed(dir.path(), arguments);
        EXPECT_EQ(line(start.report, "direction"), QString("direction=0"));
        EXPECT_EQ(line(start.report, "style"), plainStyle);
        EXPECT_FALSE(start.report.filter("window=").isEmpty());
        for (const QString &window : start.report.filter("window="))
            EXPECT_TRUE(window.endsWith("|0")) << window.toStdString();
        EXPECT_FALSE(start.errors.contains("x.htm")) << start.errors.toStdString();
    }
}
