#pragma once

#include "platform/lineprinter.h"

#include <QStringList>

#include <deque>
#include <vector>

namespace testing_doubles {

struct LineJob {
    QStringList lines;
    bool ended = false;
};

// Answers the print dialogs from a script and records every job line by line.
class RecordingLinePrinter : public platform::LinePrinter {
public:
    std::deque<bool> printAnswers;
    std::deque<bool> setupAnswers;
    int printDialogs = 0;
    int setupDialogs = 0;
    std::vector<LineJob> jobs;
    bool failToBegin = false;
    int failAtLine = -1; // the line (0-based) that fails, or -1
    int width = 80;      // characters a printed line holds

    bool printDialog(QWidget *) override;
    bool setupDialog(QWidget *) override;
    void beginJob() override;
    void printLine(const QString &line) override;
    void endJob() override;
    int columns() override { return width; }

    // Installs a fresh double as the program's text printer.
    static RecordingLinePrinter *install();

private:
    bool open_ = false;
};

} // namespace testing_doubles
