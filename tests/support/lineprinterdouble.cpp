/*
 * Stands in for the platform's printing service in tests and reads back what was printed to PDF.
 * RecordingLinePrinter counts dialogs, answers them from queues, and keeps each job's lines and
 * page breaks. install hands the printer to platform::installPrinting and returns a raw pointer
 * for the test. beginJob must come first: printLine and newPage throw PrintError without an open
 * job, and endJob closes it. readPrintedPdf runs ghostscript twice, once for the characters with
 * their boxes and once for the ink bounds, and answerPrintDialogWithPdf fills in the print dialog
 * once it is up.
 */
#include "lineprinterdouble.h"

#include "platform/services/services.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace testing_doubles {

namespace {
// Takes the next queued answer; an empty queue answers false, so a test that queues nothing
// declines every dialog.
bool next(std::deque<bool> &answers) {
    if (answers.empty())
        return false;
    bool answer = answers.front();
    answers.pop_front();
    return answer;
}
} // namespace

std::optional<int> RecordingLinePrinter::printDialog(QWidget *) {
    ++printDialogs;
    // An accepted print dialog gives 1, a declined one no value.
    return next(printAnswers) ? std::optional<int>(1) : std::nullopt;
}

bool RecordingLinePrinter::setupDialog(QWidget *) {
    ++setupDialogs;
    return next(setupAnswers);
}

void RecordingLinePrinter::beginJob() {
    if (failToBegin)
        throw platform::PrintError(); // no printer
    jobs.push_back({});
    open_ = true;
}

void RecordingLinePrinter::printLine(const QString &line) {
    if (!open_)
        throw platform::PrintError(); // no job
    // failAtLine is compared with the number of lines already in the job: with 3, the fourth line
    // throws and three stay recorded.
    if (jobs.back().lines.size() == failAtLine)
        throw platform::PrintError(); // paper out
    jobs.back().lines << line;
}

void RecordingLinePrinter::newPage() {
    if (!open_)
        throw platform::PrintError();
    ++jobs.back().newPages;
}

void RecordingLinePrinter::endJob() {
    // Without an open job no job is touched, so a second endJob or one after a failed beginJob
    // changes nothing.
    if (open_)
        jobs.back().ended = true;
    open_ = false;
}

RecordingLinePrinter *RecordingLinePrinter::install() {
    auto printer = std::make_unique<RecordingLinePrinter>();
    // The raw pointer is taken before the move, since `printer` is empty afterwards.
    RecordingLinePrinter *raw = printer.get();
    platform::installPrinting(std::move(printer));
    return raw;
}

} // namespace testing_doubles

namespace testing_support {

namespace {
// 72 points to the inch and 25.4 mm to the inch give about 2.835 points per mm, so 283.5 points is
// 100 mm.
constexpr double pointsPerMm = 72.0 / 25.4;

// What ghostscript writes for the file on the given device; nothing when it does not run.
std::optional<QString> ghostscript(const QString &pdf, const QString &device,
                                   const QStringList &options = {}) {
    QProcess gs;
    gs.setProcessChannelMode(QProcess::MergedChannels);
    gs.start("gs",
             QStringList{"-q", "-dNOPAUSE", "-dBATCH", "-sDEVICE=" + device, "-sOutputFile=-"} +
                 options + QStringList{pdf});
    // A minute at most; a timeout, a crash or a nonzero exit all count as ghostscript not running.
    if (!gs.waitForFinished(60000) || gs.exitStatus() != QProcess::NormalExit || gs.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(gs.readAll());
}

QString unescaped(const QString &c) {
    static const QRegularExpression entity("&(lt|gt|quot|apos|amp|#x[0-9a-fA-F]+|#[0-9]+);");
    // Only the first entity is looked at, and a match replaces the whole string, which here is one
    // character's attribute, e.g. "&lt;" gives "<".
    const auto m = entity.match(c);
    if (!m.hasMatch())
        return c;
    static const QHash<QString, QString> named = {
        {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"amp", "&"}};
    const QString name = m.captured(1);
    if (named.contains(name))
        return named[name];
    const bool hex = name.startsWith("#x");
    // A numeric reference becomes one UTF-16 unit, e.g. "#65" is read in decimal as 65.
    return QString(QChar(char16_t(name.mid(hex ? 2 : 1).toUInt(nullptr, hex ? 16 : 10))));
}

// The characters with their places, one page after the other, lines of a page in order.
std::vector<PrintedLine> readLines(const QString &chars) {
    static const QRegularExpression token(
        R"re(<page>|<char bbox="([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+)" c="([^"]*)"/>)re");
    std::vector<PrintedLine> lines;
    int page = -1;
    double baseline = -1;
    for (auto it = token.globalMatch(chars); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0) == "<page>") {
            ++page;
            baseline = -1;
            continue;
        }
        const QString c = unescaped(m.captured(5));
        const double y = m.captured(2).toDouble();
        // A new line starts on a new page or when a character's y differs from the line's first
        // character's by over half a point, so 700.2 and 700.6 share a line.
        if (lines.empty() || lines.back().page != page || std::abs(y - baseline) > 0.5) {
            lines.push_back({page, -1, 0, QString()});
            baseline = y;
        }
        PrintedLine &line = lines.back();
        // left is the first non-blank character's left edge, so leading blanks do not move the
        // margin; right follows the last character, blanks included.
        if (line.left < 0 && !c.trimmed().isEmpty())
            line.left = m.captured(1).toDouble();
        line.right = m.captured(3).toDouble();
        line.text += c;
    }
    return lines;
}
} // namespace

QString PrintedPdf::text() const {
    QString all;
    for (const PrintedLine &line : lines)
        all += line.text;
    // All whitespace goes, so comparisons ignore where lines wrapped.
    return all.remove(QRegularExpression(R"(\s)"));
}

double PrintedPdf::leastMarginMm() const {
    // Starting from the shorter paper side means a page with no marks reports that side as its
    // margin.
    double least = std::min(paper.width(), paper.height());
    for (const QRectF &box : marks)
        least = std::min({least, box.left(), box.top(), paper.width() - box.right(),
                          paper.height() - box.bottom()});
    return least / pointsPerMm;
}

std::optional<PrintedPdf> readPrintedPdf(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The file is read as Latin-1 so binary bytes cannot spoil the match; the first MediaBox
    // starting at 0 0 sets the paper size.
    static const QRegularExpression mediaBox(R"(/MediaBox \[\s*0 0 ([\d.]+) ([\d.]+)\s*\])");
    const auto box = mediaBox.match(QString::fromLatin1(file.readAll()));
    const auto chars = ghostscript(path, "txtwrite", {"-dTextFormat=1"});
    const auto bounds = ghostscript(path, "bbox");
    if (!box.hasMatch() || !chars || !bounds)
        return std::nullopt;
    PrintedPdf pdf;
    pdf.paper = QSizeF(box.captured(1).toDouble(), box.captured(2).toDouble());
    pdf.lines = readLines(*chars);
    // The box device counts from the paper's bottom.
    static const QRegularExpression pageBox(
        R"(%%HiResBoundingBox: ([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+))");
    for (auto it = pageBox.globalMatch(*bounds); it.hasNext();) {
        const auto m = it.next();
        // Flipped to count from the top: on paper 842 high, a box from 100 to 700 becomes top 142,
        // bottom 742.
        const double bottom = m.captured(2).toDouble(), top = m.captured(4).toDouble();
        pdf.marks.push_back(QRectF(QPointF(m.captured(1).toDouble(), pdf.paper.height() - top),
                                   QPointF(m.captured(3).toDouble(), pdf.paper.height() - bottom)));
    }
    return pdf;
}

QString lineWithoutBlanks(int length) {
    // Cycles through 62 signs, so length 70 ends with "01234567".
    static const QString signs = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QString line;
    for (int i = 0; i < length; ++i)
        line += signs[i % signs.size()];
    return line;
}

void answerPrintDialogWithPdf(const QString &pdf, QStringList *targets) {
    // Runs on the next turn of the event loop, so the caller can open the modal dialog right after
    // this call.
    QTimer::singleShot(0, [pdf, targets] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *dialog = qobject_cast<QPrintDialog *>(modal);
        auto *printers = dialog ? dialog->findChild<QComboBox *>("printers") : nullptr;
        if (!printers) {
            ADD_FAILURE() << "no print dialog with its targets but "
                          << (modal ? modal->metaObject()->className() : "no dialog");
            if (auto *other = qobject_cast<QDialog *>(modal))
                other->reject();
            return;
        }
        // A null `targets` skips the listing.
        for (int i = 0; targets && i < printers->count(); ++i)
            *targets << printers->itemText(i);
        printers->setCurrentIndex(printers->count() - 1);
        auto *file = dialog->findChild<QLineEdit *>("filename");
        // Typed key by key, as a user would, and only while the field is enabled.
        if (file && file->isEnabled()) {
            file->clear();
            QTest::keyClicks(file, pdf);
        }
        dialog->accept();
    });
}

} // namespace testing_support
