#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace quorrel {

// Starts a program with an argument list, never through a shell, and can wait for its end or fall
// back to the program the desktop associates with a file.
class TExecFile : public QObject {
    Q_OBJECT
public:
    enum TPriorityClass { pcNormal, pcIdle, pcHigh, pcRealTime };
    enum TWaitStyle { wRegular, wSuspend };
    enum TWindowStyle { wsNorm, wsMinimize, wsMaximize, wsHide, wsMinNoActivate, wsShowNoActivate };

    explicit TExecFile(QObject *parent = nullptr);

    bool Associate = false;
    QString CommandLine;    // the program, never split at blanks
    QStringList Parameters; // its arguments, each passed as one
    TPriorityClass Priority = pcNormal;
    bool Wait = false;
    TWaitStyle WaitStyle = wRegular;
    TWindowStyle WindowStyle = wsNorm;
    std::function<void(TExecFile *sender)> OnFail;

    int LastError = 0;
    bool Waiting = false;
    QString AssociatedExe;

    // True when the program started (after its end when waiting).
    bool Execute();

private:
    bool starten(const QString &programm, const QStringList &argumente);
};

} // namespace quorrel
