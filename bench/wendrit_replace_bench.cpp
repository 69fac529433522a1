// "Alles ersetzen" of the project-wide replace window over 1,000 files of about 20 KB with about
// 50 matches each, against one sed -i over copies of the same files; both on /dev/shm when there
// is one. The results must be identical byte for byte.
#include "benchdata.h"
#include "support/doubles.h"
#include "wendrit/tmainaccess.h"

#include "folderbrowser.h"
#include "tersetzen.h"
#include "tmain.h"

#include "platform/services/dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// With these values a match falls every 20000 / 50 = 400 bytes of a file.
constexpr int fileCount = 1000;
constexpr int fileSize = 20000;
constexpr int matchesPerFile = 50;

// A page with the search text about every 400 bytes; each file a little different.
QByteArray pageWithMatches(int number) {
    // Each of the 50 replacements overwrites 5 bytes with the 5 bytes of "Titel", so the page
    // keeps its length. The offset number % 7 shifts every match by 0 to 6 bytes: file 9 puts them
    // at 2, 402, 802 and so on.
    QByteArray page = bench::markupPage(fileSize);
    const int step = fileSize / matchesPerFile;
    for (int i = 0; i < matchesPerFile; ++i)
        page.replace(i * step + (number % 7), 5, "Titel");
    return page;
}

bool writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString &path) {
    QFile file(path);
    // An unreadable file yields an empty array, which then differs from any non-empty result in
    // the comparison below.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes the vector by value and sorts that copy. For an even count it returns the upper middle
// element. With the 5 rounds used here it returns index 2. The vector must not be empty.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    // Falls back to the offscreen platform unless one is already set, so the windows need no
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // On /dev/shm both programs read and write memory-backed files rather than a disk.
    const QString base =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    QTemporaryDir root(base + QStringLiteral("/wendrit_replace_bench-XXXXXX"));
    QTemporaryDir config(base + QStringLiteral("/wendrit_replace_config-XXXXXX"));
    // Points configuration lookups that follow XDG_CONFIG_HOME at a throwaway folder, which is
    // removed along with `config`.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const QString windowDir = root.filePath(QStringLiteral("fenster"));
    const QString sedDir = root.filePath(QStringLiteral("sed"));

    // The test doubles are installed before the main window is built, so the window's dialogs go
    // through them.
    testing_doubles::Doubles doubles = testing_doubles::Doubles::install();
    wendrit::TMain main({});
    wendrit::Tersetzen &window = *wendrit::TMainAccess(main).ersetzen();
    // Search text, replacement and the upper check box are set once. Every round reuses them.
    window.s->setText(QStringLiteral("Titel"));
    window.e->setText(QStringLiteral("Kopf"));
    window.upper->setChecked(true);

    std::vector<double> windowTimes, sedTimes;
    for (int round = 0; round < 5; ++round) {
        for (const QString &folder : {windowDir, sedDir}) {
            // Both folders are deleted and recreated each round, so every round starts from files
            // that still contain "Titel".
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
        }
        // sed gets -i and the expression first. Each file path is appended in the loop below, so a
        // single sed process handles all 1,000 files.
        QStringList sedArguments{QStringLiteral("-i"), QStringLiteral("s/Titel/Kopf/g")};
        for (int i = 0; i < fileCount; ++i) {
            // The number is zero-padded to four digits: i = 7 gives seite0007.htm.
            const QString name = QStringLiteral("seite%1.htm").arg(i, 4, 10, QLatin1Char('0'));
            const QByteArray page = pageWithMatches(i);
            writeBytes(windowDir + u'/' + name, page);
            writeBytes(sedDir + u'/' + name, page);
            sedArguments << sedDir + u'/' + name;
        }
        // The list is cleared first so files listed in earlier rounds do not accumulate before
        // "Alle" lists the folder again.
        window.Liste->clear();
        window.browser->setFolder(windowDir);
        window.SpeedButton3->click(); // "Alle"
        if (window.Liste->count() != fileCount) {
            std::fprintf(stderr, "listed %d files\n", int(window.Liste->count()));
            return 1;
        }

        // Queues an Ok answer for the message box the replace run shows when it finishes.
        doubles.dialogs->messageAnswers = {platform::mb::Ok};
        QElapsedTimer clock;
        clock.start();
        window.SpeedButton1->click();
        // nsecsElapsed divided by 1e6 gives milliseconds with sub-millisecond precision.
        windowTimes.push_back(clock.nsecsElapsed() / 1e6);

        clock.restart();
        const int status = QProcess::execute(QStringLiteral("sed"), sedArguments);
        sedTimes.push_back(clock.nsecsElapsed() / 1e6);
        if (status != 0) {
            std::fprintf(stderr, "sed failed\n");
            return 1;
        }
        // The last message must be the completion text; otherwise the timing covers an unfinished
        // run.
        if (doubles.dialogs->messages.empty() ||
            doubles.dialogs->messages.back().text !=
                QStringLiteral("Alle Elemente wurden ersetzt !")) {
            std::fprintf(stderr, "the run did not finish\n");
            return 1;
        }
        for (int i = 0; i < fileCount; ++i) {
            const QString name = QStringLiteral("seite%1.htm").arg(i, 4, 10, QLatin1Char('0'));
            const QByteArray ours = readBytes(windowDir + u'/' + name);
            // A file passes only if it is byte-identical to sed's result and no "Titel" is left in
            // it.
            if (ours != readBytes(sedDir + u'/' + name) || ours.contains("Titel")) {
                std::fprintf(stderr, "%s differs from sed's result\n", qPrintable(name));
                return 1;
            }
        }
    }
    const double ours = median(windowTimes), sed = median(sedTimes);
    std::printf("%d files of %d bytes, %d matches each, on %s\n", fileCount, fileSize,
                matchesPerFile, qPrintable(base));
    std::printf("Alles ersetzen: %8.1f ms (median of %zu)\n", ours, windowTimes.size());
    std::printf("sed -i        : %8.1f ms\n", sed);
    std::printf("ratio         : %8.2f\n", ours / sed);
    return 0;
}
