/*
 * Shared helpers for timing, summarising and setting up window benchmarks; a Session is built
 * before any window, and its base prepares the environment before the application object exists.
 */
#include "benchtools.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

namespace bench {

double ms(const QElapsedTimer &clock) {
    return double(clock.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // An even count takes the upper middle: {1,2,3,4} gives 3; an empty list gives 0.
    return values.empty() ? 0 : values[values.size() / 2];
}

QByteArray machineLoad() {
    QFile load(QStringLiteral("/proc/loadavg"));
    return load.open(QIODevice::ReadOnly) ? load.readLine().trimmed() : QByteArray("unknown");
}

void drain() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void prepareEnvironment(const QTemporaryDir &home) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
}

Session::Session(int &argc, char **argv, int defaultRounds)
    : app(argc, argv), doubles(testing_doubles::Doubles::install()),
      rounds(argc > 1 ? std::max(1, std::atoi(argv[1])) : defaultRounds) {}

} // namespace bench
