/*
 * Times a program's open, a typed key and its save of large plain-text pages, each next to a floor
 * measured in the same round, and prints medians and ratios. Each page is written once per size;
 * oneRound then opens it through the program's callbacks, times a bare editor and two disk writes
 * of the same text and bytes, saves, checks the saved bytes and closes. Samples are keyed by
 * measure and size name, one value per round.
 */
#include "plaintextrounds.h"

#include "benchdata.h"
#include "benchtools.h"

#include "platform/text/cp1252.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextBlock>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace bench {
namespace {

// The cheapest way to the same bytes safely on the disk: written with QFile, then synced.
double floorWrite(const QString &path, const QByteArray &bytes) {
    QElapsedTimer clock;
    clock.start();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        ::fsync(file.handle()) != 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    file.close();
    return ms(clock);
}

// As a safe save must: into a new file, on the disk, then renamed.
double floorSavedFile(const QString &path, const QByteArray &bytes) {
    QElapsedTimer clock;
    clock.start();
    QSaveFile file(path);
    // commit writes through a temporary file and renames it over the path; on failure the old file
    // stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    return ms(clock);
}

// What the machine charges for fresh memory the size of the text, first touched: a save that
// takes one flat copy of the document pays it. On some virtual machines it is most of the save.
double freshMemory(qsizetype characters) {
    QElapsedTimer clock;
    clock.start();
    // A 60 MB page gives about 63 million characters, so about 126 MB of UTF-16 are allocated and
    // filled.
    const QString copy(characters, u'x');
    // The volatile read keeps the filled string from being dropped as unused.
    const volatile char16_t last = copy.back().unicode();
    (void)last;
    return ms(clock);
}

// Press, release and the events they leave behind are all inside the timing.
double typedKey(QPlainTextEdit *edit) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QElapsedTimer clock;
    clock.start();
    QApplication::sendEvent(edit, &press);
    QApplication::sendEvent(edit, &release);
    QApplication::processEvents();
    return ms(clock);
}

// The median of keys typed at the end of the middle line, taken back afterwards.
double keysInTheMiddle(QPlainTextEdit *edit) {
    // The middle block by number: 1000 blocks give block 500.
    QTextCursor middle(edit->document()->findBlockByNumber(edit->document()->blockCount() / 2));
    middle.movePosition(QTextCursor::EndOfBlock);
    edit->setTextCursor(middle);
    edit->setFocus();
    drain();
    std::vector<double> keys;
    // Nine keys put the median at index 4; the nine undo calls restore the text so the later save
    // can write the original bytes.
    for (int k = 0; k < 9; ++k)
        keys.push_back(typedKey(edit));
    for (int k = 0; k < 9; ++k)
        edit->undo();
    drain();
    return median(keys);
}

// The same text into a bare editor; also a key typed into it, for comparison.
void floorOpen(const QSize &size, const QString &text, const std::string &name, Samples &s) {
    // Shown and drained before the clock starts, so only setPlainText and the events it leaves are
    // timed.
    QPlainTextEdit edit;
    edit.resize(size);
    edit.show();
    drain();
    QElapsedTimer clock;
    clock.start();
    edit.setPlainText(text);
    QApplication::processEvents();
    s["floor_open_" + name].push_back(ms(clock));
    s["floor_key_middle_" + name].push_back(keysInTheMiddle(&edit));
}

void oneRound(const PlainTextProgram &program, const QString &path, const QByteArray &bytes,
              const QString &text, const std::string &size, Samples &s) {
    QElapsedTimer clock;
    clock.start();
    QPlainTextEdit *edit = program.open(path);
    QApplication::processEvents();
    s["open_" + size].push_back(ms(clock));
    // Fewer than 1000 blocks counts as a failed open; the 8 MB page has far more lines.
    if (!edit || edit->document()->blockCount() < 1000) {
        std::fprintf(stderr, "%s did not open the page\n", program.name);
        std::exit(1);
    }
    floorOpen(edit->size(), text, size, s);
    s["key_middle_" + size].push_back(keysInTheMiddle(edit));

    clock.restart();
    program.save(path);
    s["save_" + size].push_back(ms(clock));
    // Both disk floors write to a separate .floor file, leaving the program's saved file for the
    // check below.
    s["floor_write_" + size].push_back(floorWrite(path + ".floor", bytes));
    s["floor_savefile_" + size].push_back(floorSavedFile(path + ".floor", bytes));
    s["fresh_memory_" + size].push_back(freshMemory(text.size()));
    QFile saved(path);
    // The saved file must equal the original bytes exactly, which is why keys are undone and pages
    // hold whole lines.
    if (!saved.open(QIODevice::ReadOnly) || saved.readAll() != bytes) {
        std::fprintf(stderr, "%s did not save the page as it was\n", program.name);
        std::exit(1);
    }
    program.close();
    drain();
}

} // namespace

int plainTextRounds(const PlainTextProgram &program, int rounds) {
    QTemporaryDir dir;
    // 8 << 20 is 8,388,608 bytes and 60 << 20 is 62,914,560, before the cut to whole lines.
    const std::pair<const char *, int> sizes[] = {{"8MB", 8 << 20}, {"60MB", 60 << 20}};
    Samples s;
    std::printf("machine load at the start %s\n", machineLoad().constData());
    for (const auto &[name, bytesWanted] : sizes) {
        QByteArray bytes = markupPage(bytesWanted);
        bytes.truncate(bytes.lastIndexOf('\n') + 1); // whole lines, as every program saves them
        const QString text = platform::cp1252::decode(bytes);
        const QString path = dir.filePath(QStringLiteral("page_%1.htm").arg(name));
        floorWrite(path, bytes);
        std::printf("%s: %lld bytes, %lld lines\n", name, qlonglong(bytes.size()),
                    qlonglong(bytes.count('\n')));
        // All rounds of one size run before the next size starts.
        for (int round = 0; round < rounds; ++round)
            oneRound(program, path, bytes, text, name, s);
    }
    std::printf("\n%s, medians of %d rounds, ms; machine load %s\n", program.name, rounds,
                machineLoad().constData());
    for (const auto &[name, values] : s)
        std::printf("  %-20s %10.3f\n", name.c_str(), median(values));
    for (const auto &[name, bytesWanted] : sizes) {
        const std::string n = name;
        // Median over median for one size: an open of 120 ms over a floor of 60 ms gives 2.00; a
        // name without samples has median 0.
        auto ratio = [&](const std::string &what, const std::string &floor) {
            return median(s[what + n]) / median(s[floor + n]);
        };
        std::printf("%-5s open / floor: %.2f (aim at most 2); save / QFile write and fsync: %.2f "
                    "(aim at most 3), / QSaveFile: %.2f; key in the middle: %.3f ms (aim at most "
                    "1), bare editor %.3f ms; fresh memory for the text: %.0f ms\n",
                    name, ratio("open_", "floor_open_"), ratio("save_", "floor_write_"),
                    ratio("save_", "floor_savefile_"), median(s["key_middle_" + n]),
                    median(s["floor_key_middle_" + n]), median(s["fresh_memory_" + n]));
    }
    return 0;
}

} // namespace bench
