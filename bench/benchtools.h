#pragma once

#include <QByteArray>
#include <QElapsedTimer>

#include <map>
#include <string>
#include <vector>

class QTemporaryDir;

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

} // namespace bench
