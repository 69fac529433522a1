#include "lineprinterdouble.h"

namespace testing_doubles {

namespace {
bool next(std::deque<bool> &answers) {
    if (answers.empty())
        return false;
    bool answer = answers.front();
    answers.pop_front();
    return answer;
}
} // namespace

bool RecordingLinePrinter::printDialog(QWidget *) {
    ++printDialogs;
    return next(printAnswers);
}

bool RecordingLinePrinter::setupDialog(QWidget *) {
    ++setupDialogs;
    return next(setupAnswers);
}

void RecordingLinePrinter::beginJob() {
    if (failToBegin)
        throw platform::PrintError("no printer");
    jobs.push_back({});
    open_ = true;
}

void RecordingLinePrinter::printLine(const QString &line) {
    if (!open_)
        throw platform::PrintError("no job");
    if (jobs.back().lines.size() == failAtLine)
        throw platform::PrintError("paper out");
    jobs.back().lines << line;
}

void RecordingLinePrinter::endJob() {
    if (open_)
        jobs.back().ended = true;
    open_ = false;
}

RecordingLinePrinter *RecordingLinePrinter::install() {
    auto printer = std::make_unique<RecordingLinePrinter>();
    RecordingLinePrinter *raw = printer.get();
    platform::installLinePrinter(std::move(printer));
    return raw;
}

} // namespace testing_doubles
