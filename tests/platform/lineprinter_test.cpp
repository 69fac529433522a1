#include "platform/lineprinter.h"

#include "support/files.h"
#include "support/lineprinterdouble.h"

#include <QTemporaryDir>

using platform::PrintError;
using platform::QtLinePrinter;

namespace {
int pages(const QByteArray &pdf) {
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"));
}
} // namespace

TEST(LinePrinter, LinesGoToThePageAndAFullPageContinuesOnTheNext) {
    QTemporaryDir dir;
    struct Case {
        int lines;
        bool morePages;
    } cases[] = {{3, false}, {400, true}};
    for (const Case &c : cases) {
        const QString file = dir.filePath(QString("job%1.pdf").arg(c.lines));
        QtLinePrinter printer;
        printer.setOutputFile(file);
        printer.beginJob();
        for (int i = 0; i < c.lines; ++i)
            printer.printLine(QString(17, u' ') + QString::number(i));
        printer.endJob();
        const QByteArray pdf = testing_support::readFile(file);
        ASSERT_TRUE(pdf.startsWith("%PDF")) << c.lines;
        EXPECT_EQ(pages(pdf) > 1, c.morePages) << c.lines << " lines, pages " << pages(pdf);
    }
}

TEST(LinePrinter, AJobThatCannotStartOrALineWithoutAJobFails) {
    QTemporaryDir dir;
    QtLinePrinter printer;
    EXPECT_THROW(printer.printLine("x"), PrintError);
    printer.setOutputFile(dir.filePath("datei/unter.pdf"));
    testing_support::writeFile(dir.filePath("datei"), "x");
    EXPECT_THROW(printer.beginJob(), PrintError);
    EXPECT_NO_THROW(printer.endJob());
}

TEST(LinePrinter, TheDoubleRecordsJobsAndFailsWhereTold) {
    auto *printer = testing_doubles::RecordingLinePrinter::install();
    platform::LinePrinter &shared = platform::linePrinter();
    EXPECT_EQ(&shared, printer);
    shared.beginJob();
    shared.printLine("a");
    shared.endJob();
    printer->failAtLine = 1;
    shared.beginJob();
    shared.printLine("b");
    EXPECT_THROW(shared.printLine("c"), PrintError);
    shared.endJob();
    ASSERT_EQ(printer->jobs.size(), 2u);
    EXPECT_EQ(printer->jobs[0].lines, QStringList{"a"});
    EXPECT_EQ(printer->jobs[1].lines, QStringList{"b"});
    EXPECT_TRUE(printer->jobs[1].ended);
    platform::installLinePrinter(std::make_unique<QtLinePrinter>());
}
