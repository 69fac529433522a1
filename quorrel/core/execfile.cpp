/*
 * Runs programs for TExecFile. Execute first tries CommandLine with Parameters. If that fails, it
 * records an errno-style code in LastError and, with Associate set, retries through xdg-open with
 * the command line as that opener's first argument. It calls OnFail only when every attempt has
 * failed. starten either passes the program to the launcher detached or, with Wait set, starts it
 * itself and sets Waiting until the child ends.
 */
#include "execfile.h"

#include "platform/services/launcher.h"
#include "platform/services/services.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>

namespace quorrel {
namespace {

// What the system would have reported for a program that does not start.
int fehlercode(const QString &programm) {
    if (programm.isEmpty())
        return ENOENT;
    const QFileInfo datei(programm);
    // A name with a slash is checked as a path. A bare name is searched on PATH, so a program
    // found there but not started yields EACCES.
    if (programm.contains(u'/') ? !datei.exists()
                                : QStandardPaths::findExecutable(programm).isEmpty())
        return ENOENT;
    return EACCES;
}

} // namespace

TExecFile::TExecFile(QObject *parent) : QObject(parent) {}

bool TExecFile::starten(const QString &programm, const QStringList &argumente) {
    if (programm.isEmpty())
        return false;
    if (!Wait)
        return platform::launcher().startDetached(programm, argumente);
    QProcess prozess;
    prozess.start(programm, argumente);
    // A timeout of -1 waits without limit, and a program that cannot start returns here before
    // Waiting is set.
    if (!prozess.waitForStarted(-1))
        return false;
    Waiting = true;
    if (WaitStyle == wSuspend) {
        // wSuspend blocks this thread, so no events of this program are handled until the child
        // exits.
        prozess.waitForFinished(-1);
    } else if (prozess.state() != QProcess::NotRunning) {
        // The program's own events go on while the child runs.
        QEventLoop schleife;
        connect(&prozess, &QProcess::finished, &schleife, &QEventLoop::quit);
        connect(&prozess, &QProcess::errorOccurred, &schleife, &QEventLoop::quit);
        // The state is checked again after connecting, so a child that ended before the
        // connections existed does not leave exec() waiting for a signal already sent.
        if (prozess.state() != QProcess::NotRunning)
            schleife.exec();
    }
    Waiting = false;
    return true;
}

bool TExecFile::Execute() {
    if (starten(CommandLine, Parameters))
        return true;
    LastError = fehlercode(CommandLine);
    if (Associate) {
        const QString oeffner = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (!oeffner.isEmpty()) {
            AssociatedExe = oeffner;
            if (starten(AssociatedExe, QStringList{CommandLine} + Parameters))
                return true;
            LastError = fehlercode(AssociatedExe);
        }
    }
    if (OnFail)
        OnFail(this);
    return false;
}

} // namespace quorrel
