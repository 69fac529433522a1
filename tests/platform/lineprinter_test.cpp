/*
 * Tests QtPrinting, which writes a job into a PDF file when given an output file, and the
 * recording double that can replace it as the shared printer. A job runs beginJob, then printLine
 * or printWrapped, then endJob; printText runs a whole job for a number of copies. Where a test
 * reads the printed text back through a helper and the helper returns nothing, the test is
 * skipped. Tests that install the double install a fresh QtPrinting at the end, so later tests
 * print for real.
 */
#include "platform/services/printing.h"
#include "platform/services/services.h"

#include "support/files.h"
#include "support/lineprinterdouble.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

using platform::PrintError;
using platform::QtPrinting;
using testing_support::lineWithoutBlanks;
using testing_support::PrintedPdf;

namespace {
int pages(const QByteArray &pdf) {
    // Counts page objects by their dictionary entry followed by a line break; the break keeps
    // "/Type /Pages" out of the count.
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"));
}

// Prints through the real printer into a PDF file and reads the pages back.
std::optional<PrintedPdf> printed(const QString &file,
                                  const std::function<void(QtPrinting &)> &job) {
    QtPrinting printer;
    printer.setOutputFile(file);
    job(printer);
    return testing_support::readPrintedPdf(file);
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
        QtPrinting printer;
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
    QtPrinting printer;
    printer.setOutputFile(dir.filePath("rand.pdf"));
    printer.beginJob();
    printer.printLine("erste Zeile");
    printer.endJob();
    // The layout is read after the job; the top and left margins must be at least 10 mm.
    QPageLayout layout = printer.pageLayout();
    const QMarginsF least = layout.minimumMargins();
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    EXPECT_GE(margins.top(), 10.0);
    EXPECT_GE(margins.left(), 10.0);
    // Without a unit, margins() uses the layout's own unit, the same one minimumMargins uses, so
    // the two compare directly.
    EXPECT_GE(layout.margins().top(), least.top());
    EXPECT_GT(printer.columns(), 40);
}

TEST(LinePrinter, AWrappedLineGoesOnAtItsIndentAndLosesNothing) {
    // install makes the double the shared printer and returns it; with a width of 10 columns, an
    // indent of 3 leaves 7 characters per line.
    auto *printer = testing_doubles::RecordingLinePrinter::install();
    printer->width = 10;
    // One character made of two UTF-16 units.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const struct {
        QString text;
        int indent;
        QStringList lines;
    } cases[] = {{"", 3, {"   "}},
                 {"1234567", 3, {"   1234567"}},
                 {"12345678", 3, {"   1234567", "   8"}},
                 {"abcdefghijklmn", 6, {"      abcd", "      efgh", "      ijkl", "      mn"}},
                 // an indent as wide as the line still moves on, one character a line
                 {"ab", 12, {QString(12, u' ') + "a", QString(12, u' ') + "b"}},
                 // a character of two UTF-16 units is never cut in two
                 {"abcdef" + emoji + "ghi", 3, {"   abcdef" + emoji, "   ghi"}},
                 {emoji + emoji, 12, {QString(12, u' ') + emoji, QString(12, u' ') + emoji}}};
    for (const auto &c : cases) {
        printer->jobs.clear();
        printer->beginJob();
        printer->printWrapped(c.text, c.indent);
        printer->endJob();
        ASSERT_EQ(printer->jobs.size(), 1u);
        EXPECT_EQ(printer->jobs[0].lines, c.lines) << c.text.toStdString();
    }
    // Put a real printer back as the shared one for the tests that follow.
    platform::installPrinting(std::make_unique<QtPrinting>());
}

TEST(LinePrinter, AJobThatCannotStartOrALineWithoutAJobFails) {
    QTemporaryDir dir;
    QtPrinting printer;
    // printLine before any beginJob throws PrintError.
    EXPECT_THROW(printer.printLine("x"), PrintError);
    printer.setOutputFile(dir.filePath("datei/unter.pdf"));
    // A plain file named "datei" makes "datei/unter.pdf" impossible to create, so beginJob fails;
    // endJob after a failed start must not throw.
    testing_support::writeFile(dir.filePath("datei"), "x");
    EXPECT_THROW(printer.beginJob(), PrintError);
    EXPECT_NO_THROW(printer.endJob());
    // The programs that print whole texts know the run time's errors only.
    EXPECT_THROW(printer.printText("x", 1), platform::RuntimeError);
}

// Qt ends a PDF job as done when its file could not be written (a full disk leaves it empty
// or cut short): the job fails unless the file is whole.
TEST(LinePrinter, APdfFileTheDiskDoesNotTakeFailsTheJob) {
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    QtPrinting printer;
    printer.setOutputFile("/dev/full");
    // /dev/full opens but refuses every write, so the finished PDF is incomplete and printText
    // must throw. The same printer then succeeds with a writable file.
    EXPECT_THROW(printer.printText("x", 1), platform::RuntimeError);
    QTemporaryDir dir;
    printer.setOutputFile(dir.filePath("ganz.pdf"));
    EXPECT_NO_THROW(printer.printText("x", 1));
}

// Nothing runs off the paper: a line goes on in the next one at its own indent, after a blank
// where it has one.
TEST(LinePrinter, ALineWiderThanThePageGoesOnAtItsIndentWithinTheMargins) {
    QTemporaryDir dir;
    QString words;
    // Five characters per "wort ", repeated to at least 1500 characters, so each case's line is
    // wider than a page.
    while (words.size() < 1500)
        words += "wort ";
    const struct {
        QString indent;
        QString text;
    } cases[] = {{"", lineWithoutBlanks(2000)},
                 {"    ", lineWithoutBlanks(2000)},
                 {"\t", lineWithoutBlanks(300)},
                 {QString(17, u' '), words}};
    for (const auto &c : cases) {
        const QString line = c.indent + c.text;
        const auto pdf = printed(dir.filePath("lang.pdf"), [&](QtPrinting &printer) {
            printer.beginJob();
            printer.printLine(line);
            printer.endJob();
        });
        if (!pdf)
            GTEST_SKIP() << "no ghostscript to read the PDF back";
        const std::string name = line.left(24).toStdString();
        // The indent is not part of the expected text: only the characters of c.text must come
        // back in order, none lost at the breaks.
        EXPECT_EQ(pdf->text(), QString(c.text).remove(u' ')) << name;
        ASSERT_GT(pdf->lines.size(), 1u) << name;
        for (const auto &printedLine : pdf->lines) {
            // Every continuation line starts at the first line's left edge, within half a unit.
            EXPECT_NEAR(printedLine.left, pdf->lines[0].left, 0.5) << name;
            if (c.text == words) // no word is cut
                EXPECT_EQ(printedLine.text.simplified().remove("wort").trimmed(), "") << name;
        }
        // The allowance below 10 mm covers glyphs reaching slightly past their box.
        EXPECT_GE(pdf->leastMarginMm(), 10.0 - testing_support::glyphOverhangMm) << name;
    }
}

TEST(LinePrinter, AWholeTextKeepsEveryCharacterAndStartsEachCopyOnANewPage) {
    QTemporaryDir dir;
    const QString lang = lineWithoutBlanks(2000);
    const auto pdf = printed(dir.filePath("text.pdf"), [&](QtPrinting &printer) {
        // Mixes a CR LF and a lone LF and asks for 2 copies.
        printer.printText("erste\r\n" + lang + "\nletzte", 2);
    });
    if (!pdf)
        GTEST_SKIP() << "no ghostscript to read the PDF back";
    EXPECT_EQ(pdf->text(), "erste" + lang + "letzte" + "erste" + lang + "letzte");
    EXPECT_GE(pdf->leastMarginMm(), 10.0 - testing_support::glyphOverhangMm);
    ASSERT_EQ(pdf->marks.size(), 2u);
    // Page index 1 is the second page; that its first line is "erste" shows the second copy starts
    // on a new page.
    const auto second = std::find_if(pdf->lines.begin(), pdf->lines.end(),
                                     [](const auto &l) { return l.page == 1; });
    ASSERT_NE(second, pdf->lines.end());
    EXPECT_EQ(second->text, "erste");
}

TEST(LinePrinter, TheDoubleRecordsJobsAndFailsWhereTold) {
    auto *printer = testing_doubles::RecordingLinePrinter::install();
    platform::Printing &shared = platform::printing();
    EXPECT_EQ(&shared, printer);
    shared.beginJob();
    shared.printLine("a");
    shared.endJob();
    // failAtLine = 1 makes the second line of the next job throw: "b" is recorded, "c" is not, and
    // endJob still marks the job ended.
    printer->failAtLine = 1;
    shared.beginJob();
    shared.printLine("b");
    EXPECT_THROW(shared.printLine("c"), PrintError);
    shared.endJob();
    ASSERT_EQ(printer->jobs.size(), 2u);
    EXPECT_EQ(printer->jobs[0].lines, QStringList{"a"});
    EXPECT_EQ(printer->jobs[1].lines, QStringList{"b"});
    EXPECT_TRUE(printer->jobs[1].ended);
    platform::installPrinting(std::make_unique<QtPrinting>());
}
