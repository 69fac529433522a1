#include "lineprinter.h"

#include <QFontMetrics>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace platform {

struct QtLinePrinter::Private {
    QPrinter printer;
    QPainter painter;
    QFont font{QStringLiteral("Liberation Mono"), 10};
    int y = 0;
};

QtLinePrinter::QtLinePrinter() : d(std::make_unique<Private>()) {}

QtLinePrinter::~QtLinePrinter() {
    if (d->painter.isActive())
        d->painter.end();
}

bool QtLinePrinter::printDialog(QWidget *parent) {
    QPrintDialog dialog(&d->printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtLinePrinter::setupDialog(QWidget *parent) {
    QPageSetupDialog dialog(&d->printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtLinePrinter::setOutputFile(const QString &path) {
    d->printer.setOutputFormat(QPrinter::PdfFormat);
    d->printer.setOutputFileName(path);
}

void QtLinePrinter::beginJob() {
    if (d->painter.isActive())
        d->painter.end();
    if (!d->painter.begin(&d->printer))
        throw PrintError("the printer cannot start a job");
    d->painter.setFont(d->font);
    d->y = 0;
}

void QtLinePrinter::printLine(const QString &line) {
    if (!d->painter.isActive())
        throw PrintError("no print job is open");
    const QFontMetrics metrics(d->font, &d->printer);
    const int height = metrics.lineSpacing();
    if (d->y > 0 && d->y + height > d->painter.viewport().height()) {
        if (!d->printer.newPage())
            throw PrintError("the printer cannot start a page");
        d->y = 0;
    }
    // A line wider than the page is cut at its edge.
    d->painter.drawText(0, d->y + metrics.ascent(), line);
    d->y += height;
}

void QtLinePrinter::endJob() {
    if (d->painter.isActive() && !d->painter.end())
        throw PrintError("the printer cannot finish the job");
}

namespace {
std::unique_ptr<LinePrinter> &slot() {
    static std::unique_ptr<LinePrinter> instance;
    if (!instance)
        instance = std::make_unique<QtLinePrinter>();
    return instance;
}
} // namespace

LinePrinter &linePrinter() {
    return *slot();
}
void installLinePrinter(std::unique_ptr<LinePrinter> printer) {
    slot() = std::move(printer);
}

} // namespace platform
