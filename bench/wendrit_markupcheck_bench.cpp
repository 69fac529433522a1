// wendrit's markup check ("Fehler im HTML-Code:") on a page of 60 MB with millions of findings:
// from the command to the window drawn with its first findings, against its floor, one pass
// over the editor's text counting the three characters the check looks at. Peak memory: run
// under /usr/bin/time -v; the program also prints the resident size before and after.
#include "benchtools.h"
#include "wendrit/tmainaccess.h"

#include "markupcheck.h"
#include "terrorlog.h"
#include "tmain.h"

#include "platform/controls/plainedit.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPixmap>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int pageSize = 60 * 1000 * 1000;

// Two quotes outside any tag and a stray bracket on each line of 31 characters.
QString pageWithFindings() {
    const QByteArray line = "<p>Er sagte \"ja\" & x > y</p>\r\n";
    QByteArray page;
    page.reserve(pageSize + line.size());
    while (page.size() < pageSize)
        page += line;
    page.truncate(pageSize);
    return QString::fromLatin1(page);
}

// Kilobytes, from the kernel's figures for this process ("VmRSS", "VmHWM").
long statusFigure(const char *name) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(int(qstrlen(name)) + 1).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

int main(int argc, char **argv) {
    const bench::Session session(argc, argv, 3);
    const int rounds = session.rounds;

    wendrit::TMain window({});
    const wendrit::TMainAccess inside(window);
    window.show();
    inside.Textbox()->setText(pageWithFindings());
    bench::drain();
    wendrit::Terrorlog &check = *inside.errorlog();
    std::printf("page: %d characters; resident before the check: %ld MB\n",
                inside.Textbox()->textLength(), statusFigure("VmRSS:") / 1024);

    bench::Samples samples;
    int findings = 0;
    long commandPeak = 0;
    QElapsedTimer clock, sinceFound;
    // The findings arrive in one reset of the list's model, at the check's end.
    QObject::connect(check.txt->model(), &QAbstractItemModel::modelReset, [&] {
        if (check.txt->model()->rowCount() > 0)
            sinceFound.start();
    });
    for (int round = 0; round < rounds; ++round) {
        check.hide();
        bench::drain();
        clock.start();
        check.showCheck();
        bench::drain();
        check.txt->viewport()->grab(); // the shown rows, drawn
        samples["window"].push_back(bench::ms(clock));
        samples["after the check"].push_back(bench::ms(sinceFound));
        findings = check.txt->model()->rowCount();
        if (round == 0)
            commandPeak = statusFigure("VmHWM:");

        clock.restart();
        const QString text = inside.Textbox()->text();
        const qsizetype marks = std::count_if(text.cbegin(), text.cend(), [](QChar c) {
            return c == u'<' || c == u'>' || c == u'"';
        });
        samples["floor"].push_back(bench::ms(clock));
        if (marks == 0)
            return 1;

        clock.restart();
        const std::size_t found = wendrit::checkMarkup(text).size();
        samples["check alone"].push_back(bench::ms(clock));
        if (int(found) != findings) {
            std::fprintf(stderr, "the window lists %d findings, the check %zu\n", findings, found);
            return 1;
        }
    }
    const double shown = bench::median(samples["window"]);
    const double floor = bench::median(samples["floor"]);
    std::printf("findings: %d (%s)\n", findings, qPrintable(check.info->text()));
    std::printf("command to window drawn: %9.1f ms (median of %d)\n", shown, rounds);
    std::printf("  of it after the check: %9.1f ms\n", bench::median(samples["after the check"]));
    std::printf("check alone            : %9.1f ms\n", bench::median(samples["check alone"]));
    std::printf("floor (read, count)    : %9.1f ms\n", floor);
    std::printf("ratio                  : %9.2f\n", shown / floor);
    std::printf("peak resident by the first command: %ld MB; after all rounds: %ld MB\n",
                commandPeak / 1024, statusFigure("VmHWM:") / 1024);
    return 0;
}
