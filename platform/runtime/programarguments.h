#pragma once

#include <QStringList>

namespace platform {

// Qt takes its own options (-reverse, -style x, -platform x, -geometry x ...) out of the
// arguments its application is given, so a file of such a name would never reach the program.
// Qt gets the program's name only (its platform still comes from QT_QPA_PLATFORM); every
// argument after the name is the program's. Lives as long as the application built on it.
class ProgramArguments {
public:
    ProgramArguments(int argc, char **argv);
    ProgramArguments(const ProgramArguments &) = delete;
    ProgramArguments &operator=(const ProgramArguments &) = delete;

    // What QApplication is built with.
    int &qtArgc() { return qtArgc_; }
    char **qtArgv() { return qtArgv_; }

    // Everything after the program's name, as given.
    const QStringList &arguments() const { return arguments_; }

private:
    int qtArgc_ = 1;
    char *qtArgv_[2] = {nullptr, nullptr};
    QStringList arguments_;
};

} // namespace platform
