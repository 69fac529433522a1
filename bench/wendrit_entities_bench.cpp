// The entity conversions on 1 MB of text with a convertible character in about every 15,
// against copying the same text.
#include "benchrun.h"

#include "textconversions.h"

#include <QRandomGenerator>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Both texts are filled in main before any benchmark is registered, so each timed loop only reads
// input that is already built and shared across all three benchmarks.
QString plain;
QString withEntities;

// The fixed seed 1997 gives the same text on every run. A draw of 0 from bounded(15) picks from
// the special set, so about one character in 15 is convertible. Characters are appended one at a
// time, so the loop stops at exactly `size` characters.
QString makeText(qsizetype size) {
    const QString ordinary = QStringLiteral("abcdefghijklmnopqrstuvwxyz <>=\"/ \r\n");
    const QString special = QString::fromUtf8("äöüÄÖÜßéèµ²");
    QRandomGenerator random(1997);
    QString text;
    text.reserve(size);
    while (text.size() < size) {
        if (random.bounded(15) == 0)
            text += special.at(random.bounded(special.size()));
        else
            text += ordinary.at(random.bounded(ordinary.size()));
    }
    return text;
}

void copyText(benchmark::State &state) {
    for (auto _ : state) {
        // Built from the raw characters rather than copy-constructed from plain, so each iteration
        // allocates and writes a fresh buffer instead of sharing plain's.
        QString copy(plain.constData(), plain.size());
        // Keeps the compiler from dropping the copy or the conversion result as unused.
        benchmark::DoNotOptimize(copy.data());
    }
}

void charsToEntities(benchmark::State &state) {
    for (auto _ : state) {
        QString out = wendrit::CharsToEntities(plain);
        benchmark::DoNotOptimize(out.data());
    }
}

void entitiesToChars(benchmark::State &state) {
    for (auto _ : state) {
        QString out = wendrit::EntitiesToChars(withEntities);
        benchmark::DoNotOptimize(out.data());
    }
}

} // namespace

int main(int argc, char **argv) {
    plain = makeText(1 << 20);
    withEntities = wendrit::CharsToEntities(plain);
    // The timings only mean something if converting back gives the input exactly, so a mismatch
    // ends the program with status 1 before anything is measured.
    if (wendrit::EntitiesToChars(withEntities) != plain) {
        std::printf("round trip failed\n");
        return 1;
    }
    std::printf("text: %lld characters, %lld after conversion\n", qlonglong(plain.size()),
                qlonglong(withEntities.size()));
    benchmark::RegisterBenchmark("copy_text", copyText)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("CharsToEntities", charsToEntities)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("EntitiesToChars", entitiesToChars)->Unit(benchmark::kMicrosecond);
    auto times = bench::runAll(argc, argv);
    // copy_text is the yardstick. The ratios are skipped when its time is not positive, which
    // avoids a division by zero.
    const double base = times["copy_text"];
    if (base > 0) {
        std::printf("ratio CharsToEntities/copy: %.2f\n", times["CharsToEntities"] / base);
        std::printf("ratio EntitiesToChars/copy: %.2f\n", times["EntitiesToChars"] / base);
    }
    return 0;
}
