#include "benchdata.h"

#include <benchmark/benchmark.h>

namespace bench {

QByteArray taggedPage(int size) {
    QByteArray page;
    page.reserve(size);
    int n = 0;
    while (page.size() < size)
        page += "<td>" + QByteArray::number(n++ % 100).rightJustified(2, '0') + "</td> cd\r\n";
    page.truncate(size);
    return page;
}

namespace {

class Capture : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
};

} // namespace

std::map<std::string, double> runAll(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    Capture capture;
    benchmark::RunSpecifiedBenchmarks(&capture);
    benchmark::Shutdown();
    return capture.times;
}

} // namespace bench
