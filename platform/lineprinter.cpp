/*
 * Prints plain text line by line through a QPainter on one QPrinter. beginJob raises the margins
 * and opens the painter. printLine draws each line at a running height and starts a new page when
 * the next line would not fit. endJob closes the painter. printWrapped cuts text into pieces of
 * columns() characters, which is the paint width measured in 'M' widths. The process-wide printer
 * is created on first use and can be swapped by installLinePrinter.
 */
#include "lineprinter.h"

#include "titlebuttons.h"

#include <QFontMetrics>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace platform {

namespace {
// Some printers lose the first line in a top margin of a few millimetres.
constexpr double safeMarginMm = 10.0;
} // namespace

void LinePrinter::printWrapped(const QString &text, int indent) {
    const QString blanks(indent, u' ');
    // The width is kept at 1 or more so an indent wider than the page still advances. Example: 80
    // columns with indent 4 gives pieces of 76 characters.
    const qsizetype width = std::max(1, columns() - indent);
    qsizetype from = 0;
    // The do loop prints one line of blanks even for an empty text.
    do {
        printLine(blanks + text.mid(from, width));
        from += width;
    } while (from < text.size());
}

// y is the top of the next line, in device pixels, measured from the top of the page's paint area;
// beginJob and each new page reset it to 0.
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
    setTitleButtons(dialog, TitleButton::Close);
    return dialog.exec() == QDialog::Accepted;
}

bool QtLinePrinter::setupDialog(QWidget *parent) {
    QPageSetupDialog dialog(&d->printer, parent);
    setTitleButtons(dialog, TitleButton::Close);
    return dialog.exec() == QDialog::Accepted;
}

void QtLinePrinter::setOutputFile(const QString &path) {
    d->printer.setOutputFormat(QPrinter::PdfFormat);
    d->printer.setOutputFileName(path);
}

void QtLinePrinter::beginJob() {
    // A job still open is finished first, so its pages go out before the new job starts.
    if (d->painter.isActive())
        d->painter.end();
    // At least the printer's unprintable margin, and never less than a safe one.
    QPageLayout layout = d->printer.pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF least = layout.minimumMargins();
    const QMarginsF now = layout.margins();
    // Each margin takes the largest of its current value, the printer's minimum and 10 mm.
    // Example: a top margin of 5 with a minimum of 4 becomes 10.
    d->printer.setPageMargins(QMarginsF(std::max({now.left(), least.left(), safeMarginMm}),
                                        std::max({now.top(), least.top(), safeMarginMm}),
                                        std::max({now.right(), least.right(), safeMarginMm}),
                                        std::max({now.bottom(), least.bottom(), safeMarginMm})),
                              QPageLayout::Millimeter);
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
    // Because of the y > 0 test, a first line taller than the page is drawn on the current page
    // instead of starting blank page after blank page.
    if (d->y > 0 && d->y + height > d->painter.viewport().height()) {
        if (!d->printer.newPage())
            throw PrintError("the printer cannot start a page");
        d->y = 0;
    }
    // drawText places the baseline at the given height, so the ascent is added to put the line's
    // top at y.
    d->painter.drawText(0, d->y + metrics.ascent(), line);
    d->y += height;
}

void QtLinePrinter::endJob() {
    if (d->painter.isActive() && !d->painter.end())
        throw PrintError("the printer cannot finish the job");
}

int QtLinePrinter::columns() {
    const QFontMetrics metrics(d->font, &d->printer);
    const int width = d->printer.pageLayout().paintRectPixels(d->printer.resolution()).width();
    // Example: a paint width of 4800 pixels with an 'M' 100 pixels wide gives 48 columns.
    return std::max(1, width / std::max(1, metrics.horizontalAdvance(u'M')));
}

QPageLayout QtLinePrinter::pageLayout() const {
    return d->printer.pageLayout();
}

namespace {
std::unique_ptr<LinePrinter> &slot() {
    // The printer is created lazily. installLinePrinter destroys the previous printer, so
    // references taken earlier from linePrinter no longer hold. After installing null, the next
    // call creates a new QtLinePrinter.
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
