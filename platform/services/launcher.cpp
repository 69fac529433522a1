/*
 * Starts a program detached through QProcess; an empty program name returns false untried.
 */
#include "platform/services/launcher.h"

#include <QProcess>

namespace platform {

bool ProcessLauncher::startDetached(const QString &program, const QStringList &arguments) {
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments);
}

} // namespace platform
