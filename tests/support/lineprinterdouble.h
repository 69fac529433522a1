#pragma once

#include "platform/services/printing.h"

#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

namespace testing_doubles {

struct LineJob {
    QStringList lines;
    int newPages = 0;
    bool ended = false;
};

// Answers the print dialogs from a script and records every job line by line.
class RecordingLinePrinter : public platform::Printing {
public:
    std::deque<bool> printAnswers;
    std::deque<bool> setupAnswers;
    int printDialogs = 0;
    int setupDialogs = 0;
    std::vector<LineJob> jobs;
    bool failToBegin = false;
    int failAtLine = -1; // the line (0-based) that fails, or -1
    int width = 80;      // characters a printed line holds

    std::optional<int> printDialog(QWidget *) override;
    bool setupDialog(QWidget *) override;
    void beginJob() override;
    void printLine(const QString &line) override;
    void newPage() override;
    void endJob() override;
    int columns() override { return width; }

    // Installs a fresh double as the program's printer.
    static RecordingLinePrinter *install();

private:
    bool open_ = false;
};

} // namespace testing_doubles

namespace testing_support {

// A line of a printed page as ghostscript reads it back, in points from the page's top left.
struct PrintedLine {
    int page = 0;
    double left = 0;  // where its first character that is not blank begins
    double right = 0; // where its last character ends
    QString text;
};

struct PrintedPdf {
    QSizeF paper;                   // in points
    std::vector<PrintedLine> lines; // in the order they are printed
    std::vector<QRectF> marks;      // for each page the box around all it shows, from the top left

    // Every line's text one after the other, blanks left out.
    QString text() const;
    // The least distance of anything drawn to the paper's edge, in millimetres.
    double leastMarginMm() const;
};

// How far a glyph such as "j" may reach past the place it is set in, in millimetres.
constexpr double glyphOverhangMm = 0.3;

// Nothing when ghostscript cannot read the file.
std::optional<PrintedPdf> readPrintedPdf(const QString &path);

// Digits and letters in turn, without a blank.
QString lineWithoutBlanks(int length);

// Answers the next modal dialog, which must be Qt's print dialog: chooses its last target (Qt's
// PDF file; the only one where no printer is installed), names the file and accepts. The targets
// offered are noted where asked. Any other dialog is a failure and rejected.
void answerPrintDialogWithPdf(const QString &pdf, QStringList *targets = nullptr);

} // namespace testing_support
