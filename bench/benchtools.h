#pragma once

#include "support/doubles.h"

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <map>
#include <string>
#include <vector>

namespace bench {

// Samples in milliseconds by name, one per round.
using Samples = std::map<std::string, std::vector<double>>;

double ms(const QElapsedTimer &clock);
double median(std::vector<double> values);

// The load averages of the machine, as the system gives them: figures of a busy machine are
// worth less.
QByteArray machineLoad();

// Lets pending events run, and closed windows really go: deleteLater does not run under a bare
// processEvents.
void drain();

// Before the application object: the offscreen platform unless another one is asked for, and
// the settings in the given throwaway folder.
void prepareEnvironment(const QTemporaryDir &home);

// A throwaway folder for the settings, the environment prepared for it.
struct PreparedHome {
    PreparedHome() { prepareEnvironment(home); }
    QTemporaryDir home;
};

// What a benchmark of a program's windows sets up before the windows: the home, the application
// object, the scripted dialogs, and the rounds asked for as the first argument (at least one).
struct Session : PreparedHome {
    Session(int &argc, char **argv, int defaultRounds);
    QApplication app;
    testing_doubles::Doubles doubles;
    const int rounds;
};

} // namespace bench
