/*
 * Checks that ProcessLauncher::startDetached passes a program its arguments directly, not through
 * a shell, and that it reports failure for an empty or missing program. The first test writes a
 * shell script whose name is full of shell characters. It starts the script with a document path
 * that is also full of them, then polls for the file in which the script records its argument
 * count and first argument.
 */
#include "platform/services/launcher.h"

#include "support/qtgtest.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A program path and a document path full of blanks, quotes and shell characters arrive whole.
TEST(ProcessLauncher, PassesTheDocumentAsOneArgumentWithoutAShell) {
    QTemporaryDir dir;
    const QString program = dir.filePath("mein \"browser\"; x & y.sh");
    const QString output = dir.filePath("argumente.txt");
    {
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // Writing to "$0.tmp" and then renaming makes the output appear whole, so the poll never
        // reads a half-written file.
        script.write("#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"" +
                     output.toUtf8() + "\"\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ExeOwner);
    }
    const QString document = dir.filePath("seite 'a' \"b\"; rm -rf $HOME `x`.htm");
    platform::ProcessLauncher launcher;
    ASSERT_TRUE(launcher.startDetached(program, {document}));
    // Polls up to 1200 times at 50 ms, about 60 s.
    for (int i = 0; i < 1200 && !QFile::exists(output); ++i)
        QTest::qWait(50);
    QFile result(output);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(result.readAll()), "1|" + document);
}

TEST(ProcessLauncher, EmptyOrMissingProgramFails) {
    platform::ProcessLauncher launcher;
    EXPECT_FALSE(launcher.startDetached(QString(), {"x.htm"}));
    EXPECT_FALSE(launcher.startDetached("/nonexistent/browser", {"x.htm"}));
}
