/*
 * Runs the registered benchmarks with a console reporter that also keeps each run's adjusted real
 * time by name, and returns those times after shutdown.
 */
#include "benchrun.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace bench {
namespace {

// Prints as usual and keeps each run's time.
class Keeping : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        // Aggregate rows such as means are skipped; a repeated name keeps the last run's time.
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
};

} // namespace

std::map<std::string, double> runAll(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    Keeping keeping;
    benchmark::RunSpecifiedBenchmarks(&keeping);
    benchmark::Shutdown();
    return keeping.times;
}

} // namespace bench
