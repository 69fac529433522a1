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

// Some printers lose the first line in a margin of a few millimetres.
TEST(LinePrinter, AJobKeepsASafeMarginAndAtLeastTheUnprintableOne) {
    QTemporaryDir dir;
    QtLinePrinter printer;
    printer.setOutputFile(dir.filePath("rand.pdf"));
    printer.beginJob();
    printer.printLine("erste Zeile");
    printer.endJob();
    QPageLayout layout = printer.pageLayout();
    const QMarginsF least = layout.minimumMargins();
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    EXPECT_GE(margins.top(), 10.0);
    EXPECT_GE(margins.left(), 10.0);
    EXPECT_GE(layout.margins().top(), least.top());
    EXPECT_GT(printer.columns(), 40);
}

TEST(LinePrinter, AWrappedLineGoesOnAtItsIndentAndLosesNothing) {
    auto *printer = testing_doubles::RecordingLinePrinter::install();
    printer->width = 10;
    const struct {
        QString text;
        int indent;
        QStringList lines;
    } cases[] = {{"", 3, {"   "}},
                 {"1234567", 3, {"   1234567"}},
                 {"12345678", 3, {"   1234567", "   8"}},
                 {"abcdefghijklmn", 6, {"      abcd", "      efgh", "      ijkl", "      mn"}},
                 // an indent as wide as the line still moves on, one character a line
                 {"ab", 12, {QString(12, u' ') + "a", QString(12, u' ') + "b"}}};
    for (const auto &c : cases) {
        printer->jobs.clear();
        printer->beginJob();
        printer->printWrapped(c.text, c.indent);
        printer->endJob();
        ASSERT_EQ(printer->jobs.size(), 1u);
        EXPECT_EQ(printer->jobs[0].lines, c.lines) << c.text.toStdString();
    }
    platform::installLinePrinter(std::make_unique<QtLinePrinter>());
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
