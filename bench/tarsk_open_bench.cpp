// Opening a 64,999-byte page of about 8,000 tag spans, the tag commands on it and typing into it,
// each against its floor: plain text put into an already shown, drained document window of the
// same size with its whole layout forced. Rounds run interleaved; medians are reported.
#include "benchdata.h"
#include "benchtools.h"
#include "support/doubles.h"

#include "dokument/dateibefehle.h"
#include "dokument/form2.h"
#include "dokument/tagengine.h"
#include "dokument/tagsbearbeiten.h"
#include "gemeinsam/hauptmodul.h"
#include "hauptfenster/mdiform1.h"
#include "platform/controls/richedit.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Set in main before the benchmark runs; every helper reaches the program through it.
tarsk::MDIForm1 *mainWindow = nullptr;
// Assigned the installed doubles in main once the application exists; openPage queues file answers
// on it.
testing_doubles::Doubles doubles{};
QString pagePath;
QString pageText; // with LF line ends, as plain text is put in
QString pageFile; // as the file holds it

using bench::drain;
using bench::median;
using bench::ms;
using bench::Samples;

// Clears each changed flag, closes every document and drains so deferred deletions run; oneRound
// later requires none to be left.
void closeAll() {
    for (tarsk::Form2 *doc : mainWindow->dokumente()) {
        doc->geandert = false;
        doc->schliessenOhneFrage();
    }
    drain();
}

// Asking for the last block's rectangle makes the layout lay out the text up to it, so no deferred
// layout escapes a timing.
void layOutAll(tarsk::Form2 *doc) {
    QTextDocument *text = doc->Text1->document();
    text->documentLayout()->blockBoundingRect(text->lastBlock());
}

// A new, empty document window, shown, laid out and drained, so a floor times only the text put
// into it.
tarsk::Form2 *drainedWindow() {
    tarsk::Form2 *doc = mainWindow->dokumentErzeugen();
    mainWindow->dokumentZeigen(doc);
    layOutAll(doc);
    drain();
    return doc;
}

// Plain text in the default format into a shown, drained window, whole layout forced, events
// handled.
double floorOf(tarsk::Form2 *doc, const QString &text) {
    // Uncoloured: the text takes no format from the tag the window's template begins with.
    doc->Text1->setCurrentCharFormat(QTextCharFormat());
    QElapsedTimer clock;
    clock.start();
    doc->Text1->setPlainText(text);
    layOutAll(doc);
    QApplication::processEvents();
    return ms(clock);
}

// open_ready stops when the trigger returns; open_laid_out continues on the same clock through
// forced layout and pending events.
tarsk::Form2 *openPage(Samples &s) {
    doubles.dialogs->fileAnswers.push_back(pagePath);
    QElapsedTimer clock;
    clock.start();
    mainWindow->action("offnen")->trigger();
    s["open_ready"].push_back(ms(clock));
    tarsk::Form2 *doc = mainWindow->aktivesDokument();
    // Exactly one document must be open, which holds because every caller closes all windows
    // first.
    if (!doc || mainWindow->dokumente().size() != 1) {
        std::fprintf(stderr, "the page did not open\n");
        std::exit(1);
    }
    layOutAll(doc);
    QApplication::processEvents();
    s["open_laid_out"].push_back(ms(clock));
    return doc;
}

// Opens the page fresh so each command starts from the same text; its floor is the command's own
// resulting plain text put into a new window.
void tagCommand(Samples &s, const char *mode, const std::string &name) {
    tarsk::Form2 *doc = openPage(s);
    drain();
    QElapsedTimer clock;
    clock.start();
    tarsk::tagsbearbeiten(QString::fromLatin1(mode));
    layOutAll(doc);
    QApplication::processEvents();
    s[name].push_back(ms(clock));
    // Taken before closing, since closeAll deletes the document.
    const QString result = doc->Text1->document()->toPlainText();
    closeAll();
    // Stored as the command name plus "_floor", e.g. upper_case_floor, which the printed ratio
    // divides by.
    s[name + "_floor"].push_back(floorOf(drainedWindow(), result));
    closeAll();
}

void typeKey(QWidget *edit) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(edit, &press);
    QApplication::sendEvent(edit, &release);
    QApplication::processEvents();
}

void typing(Samples &s) {
    tarsk::Form2 *doc = openPage(s);
    layOutAll(doc);
    drain();
    platform::RichEdit *edit = doc->Text1;
    const std::pair<const char *, double> places[] = {
        {"start", 0.0}, {"middle", 0.5}, {"end", 1.0}};
    for (const auto &[place, share] : places) {
        // A text length of 60,000 at share 0.5 gives position 30,000; share 1.0 gives the end.
        const int position = int(edit->textLength() * share);
        edit->select(position, 0);
        drain();
        constexpr int keys = 8;
        std::vector<double> perKey, handler;
        // Each key is timed twice apart: the tasteFaerben call on its own, then the key's events
        // sent to the editor.
        for (int k = 0; k < keys; ++k) {
            QElapsedTimer clock;
            clock.start();
            tarsk::tasteFaerben(*doc, 'a');
            handler.push_back(ms(clock));
            clock.restart();
            typeKey(edit);
            perKey.push_back(ms(clock));
        }
        // Eight sorted values; index 4 is the upper of the two middle ones. The typed keys stay
        // until the window is closed.
        std::sort(perKey.begin(), perKey.end());
        std::sort(handler.begin(), handler.end());
        s[std::string("key_") + place].push_back(perKey[keys / 2]);
        s[std::string("handler_") + place].push_back(handler[keys / 2]);
    }
    closeAll();
}

// The open's steps one by one, to show where its time goes.
void openSteps(Samples &s) {
    // A clock restart between steps splits the open into separately timed parts in the order done
    // here.
    tarsk::MDIForm1 &main = *mainWindow;
    const QString text = tarsk::zeilenLaden(pageFile);
    main.setEnabled(false); // as during the open
    QElapsedTimer clock;
    clock.start();
    main.Text2->setText(text);
    s["step_1_scratch_text"].push_back(ms(clock));
    clock.restart();
    tarsk::tagsfaerben(true);
    s["step_2_colouring"].push_back(ms(clock));
    clock.restart();
    // Ownership leaves the scratch editor here and passes to the new window's editor at
    // adoptDocument.
    std::unique_ptr<QTextDocument> coloured = main.Text2->takeDocument();
    tarsk::Form2 *doc = main.dokumentErzeugen();
    main.dokumentZeigen(doc);
    s["step_3_window"].push_back(ms(clock));
    clock.restart();
    doc->Text1->adoptDocument(std::move(coloured));
    s["step_4_handover"].push_back(ms(clock));
    main.setEnabled(true);
    clock.restart();
    layOutAll(doc);
    QApplication::processEvents();
    s["step_5_layout_rest"].push_back(ms(clock));
    // Closed first, so the 8192 processEvents calls afterwards time the event loop with the
    // windows gone.
    closeAll();
    clock.restart();
    for (int i = 0; i < 8192; ++i)
        QApplication::processEvents();
    s["idle_events_x8192"].push_back(ms(clock));
}

// Fixed order per round: floor, plain open, two tag commands, typing and the open steps; each
// closes its windows.
void oneRound(Samples &s) {
    s["floor"].push_back(floorOf(drainedWindow(), pageText));
    closeAll();
    openPage(s);
    closeAll();
    tagCommand(s, "g", "upper_case");
    tagCommand(s, "l", "tags_removed");
    typing(s);
    openSteps(s);
    // Any Form2 still a child of the main window after a round means a window was not deleted; the
    // run stops with exit code 1.
    if (mainWindow->findChildren<tarsk::Form2 *>().size() != 0) {
        std::fprintf(stderr, "document windows are left alive\n");
        std::exit(1);
    }
}

// Arg(11) is the round count and Iterations(1) runs the state loop once, so 11 rounds feed the
// medians.
void interleavedRounds(benchmark::State &state) {
    Samples s;
    for (auto _ : state)
        for (int round = 0; round < state.range(0); ++round)
            oneRound(s);
    std::map<std::string, double> m;
    for (const auto &[name, values] : s)
        m[name] = median(values);
    // Opening a page also runs inside the tag and typing rounds: only the first one of each
    // round is the open measured on its own, but all are the same work.
    const double floor = m["floor"];
    // First line of /proc/loadavg, or "unknown" where it cannot be read.
    QFile load(QStringLiteral("/proc/loadavg"));
    const QByteArray loadAverage =
        load.open(QIODevice::ReadOnly) ? load.readLine().trimmed() : QByteArray("unknown");
    std::printf("\nmedians of %lld rounds, ms; machine load %s\n", qlonglong(state.range(0)),
                loadAverage.constData());
    for (const auto &[name, value] : m)
        std::printf("  %-22s %8.3f\n", name.c_str(), value);
    // open_ready 30 ms over a 20 ms floor prints 1.50, exactly the target.
    std::printf("open ready / floor:      %.2f (target at most 1.5)\n", m["open_ready"] / floor);
    std::printf("open laid out / floor:   %.2f (target at most 2.5)\n", m["open_laid_out"] / floor);
    std::printf("upper case / its floor:  %.2f (target at most 2)\n",
                m["upper_case"] / m["upper_case_floor"]);
    std::printf("tags removed / its floor: %.2f (target at most 2)\n",
                m["tags_removed"] / m["tags_removed_floor"]);
    // The same figures go into the benchmark's counters, so they also appear in its report.
    state.counters["floor_ms"] = floor;
    state.counters["ready_x"] = m["open_ready"] / floor;
    state.counters["laid_out_x"] = m["open_laid_out"] / floor;
    state.counters["upper_x"] = m["upper_case"] / m["upper_case_floor"];
    state.counters["removed_x"] = m["tags_removed"] / m["tags_removed_floor"];
    for (const char *place : {"start", "middle", "end"}) {
        state.counters[std::string("key_ms_") + place] = m[std::string("key_") + place];
        state.counters[std::string("handler_ms_") + place] = m[std::string("handler_") + place];
    }
}

} // namespace

int main(int argc, char **argv) {
    QTemporaryDir home;
    // The environment is set before QApplication is created.
    bench::prepareEnvironment(home);
    QApplication app(argc, argv);
    QApplication::setApplicationName("tarsk");
    doubles = testing_doubles::Doubles::install();

    // The same 64,999 bytes serve as the file, as pageFile and, with CR LF turned to LF, as
    // pageText.
    const QByteArray page = bench::markupPage(64999);
    pagePath = home.filePath("page.htm");
    QFile file(pagePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(page) != page.size())
        return 1;
    file.close();
    pageFile = QString::fromLatin1(page);
    pageText = QString::fromLatin1(page).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Each '>' is counted as one tag span.
    std::printf("page: %lld bytes, %lld tag spans\n", qlonglong(page.size()),
                qlonglong(page.count('>')));

    tarsk::MDIForm1 window;
    mainWindow = &window;
    window.laden();
    window.show();
    drain();

    // Registered at run time, after the globals it uses are set.
    benchmark::RegisterBenchmark("interleaved_rounds", interleavedRounds)
        ->Arg(11)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    closeAll();
    return 0;
}
