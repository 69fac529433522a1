#pragma once

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace testing_support {

struct ProbedStart {
    QStringList report; // the probe's lines: direction=, style=, window=, combo=, message=
    QString errors;     // what the program wrote to its error output
};

// Starts the real program binary with the arguments in the folder, the start probe loaded into
// it, and gives what the probe saw once the main window showed.
inline ProbedStart startProbed(const QString &folder, const QStringList &arguments) {
#if defined(PROGRAM_BINARY) && defined(STARTPROBE)
    const QString reportPath = QDir(folder).filePath(QStringLiteral("probe.txt"));
    QFile::remove(reportPath);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(STARTPROBE));
    env.insert(QStringLiteral("STARTPROBE_REPORT"), reportPath);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The probe comes before the sanitizer's run time and ends the program without its exit.
    env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) +
                                                   QStringLiteral(":verify_asan_link_order=0"));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(folder);
    program.start(QStringLiteral(PROGRAM_BINARY), arguments);
    EXPECT_TRUE(program.waitForFinished(60000)) << "the program did not end";
    ProbedStart out;
    out.errors = QString::fromLocal8Bit(program.readAllStandardError());
    QFile report(reportPath);
    EXPECT_TRUE(report.open(QIODevice::ReadOnly)) << "no report: " << out.errors.toStdString();
    out.report = QString::fromUtf8(report.readAll()).split(u'\n', Qt::SkipEmptyParts);
    return out;
#else
    ADD_FAILURE() << "built without the program binary";
    (void)folder;
    (void)arguments;
    return {};
#endif
}

} // namespace testing_support
