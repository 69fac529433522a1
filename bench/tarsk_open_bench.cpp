// Opening a 64,999-byte page with about 8,000 tag spans into a new document window, colouring and
// progress bar included, against putting the same text uncoloured into a document's control.
#include "benchdata.h"
#include "support/doubles.h"

#include "dokument/form2.h"
#include "gemeinsam/hauptmodul.h"
#include "hauptfenster/mdiform1.h"
#include "platform/richedit.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

tarsk::MDIForm1 *mainWindow = nullptr;
testing_doubles::Doubles doubles{};
QString pagePath;
QString pageText;

void closeAll() {
    for (tarsk::Form2 *doc : mainWindow->dokumente()) {
        doc->geandert = false;
        doc->schliessenOhneFrage();
    }
    QApplication::processEvents();
}

void baseline(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        tarsk::Form2 *doc = mainWindow->dokumentErzeugen();
        mainWindow->dokumentZeigen(doc);
        state.ResumeTiming();
        doc->Text1->setText(pageText);
        QApplication::processEvents();
        state.PauseTiming();
        closeAll();
        state.ResumeTiming();
    }
}

void openColoured(benchmark::State &state) {
    for (auto _ : state) {
        doubles.dialogs->fileAnswers.push_back(pagePath);
        mainWindow->action("offnen")->trigger();
        QApplication::processEvents();
        state.PauseTiming();
        if (mainWindow->dokumente().size() != 1)
            state.SkipWithError("the page did not open");
        closeAll();
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setApplicationName("tarsk");
    doubles = testing_doubles::Doubles::install();

    const QByteArray page = bench::taggedPage(64999);
    pagePath = home.filePath("page.htm");
    QFile file(pagePath);
    file.open(QIODevice::WriteOnly);
    file.write(page);
    file.close();
    pageText = QString::fromLatin1(page); // already CR LF throughout
    std::printf("page: %lld bytes, %lld tag spans\n", qlonglong(page.size()),
                qlonglong(page.count('<')));

    tarsk::MDIForm1 window;
    mainWindow = &window;
    window.laden();

    benchmark::RegisterBenchmark("baseline_setText_visible_document", baseline)
        ->Unit(benchmark::kMillisecond)->Iterations(10);
    benchmark::RegisterBenchmark("open_coloured_with_progress", openColoured)
        ->Unit(benchmark::kMillisecond)->Iterations(10);
    auto times = bench::runAll(argc, argv);
    const double base = times["baseline_setText_visible_document/iterations:10"];
    const double open = times["open_coloured_with_progress/iterations:10"];
    if (base > 0)
        std::printf("ratio open/baseline: %.2f\n", open / base);
    return 0;
}
