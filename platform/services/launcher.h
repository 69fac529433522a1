#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Starts outside programs with an argument list, never through a shell.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
};

class ProcessLauncher : public Launcher {
public:
    bool startDetached(const QString &program, const QStringList &arguments) override;
};

} // namespace platform
