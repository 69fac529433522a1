#include "platform/services/printing.h"

#include "platform/internal/layerdialog.h"
#include "platform/runtime/runtimeerror.h"

#include <QFile>
#include <QFontMetrics>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

namespace platform {

namespace {
// Some printers lose the first line in a top margin of a few millimetres.
constexpr double safeMarginMm = 10.0;

qsizetype indentLength(const QString &line) {
    qsizetype n = 0;
    while (n < line.size() && (line[n] == u' ' || line[n] == u'\t'))
        ++n;
    return n;
}
} // namespace

bool Printing::runJob(const std::function<void()> &lines) {
    bool ok = true;
    try {
        beginJob();
        lines();
    } catch (const std::exception &) {
        ok = false;
    }
    try {
        endJob();
    } catch (const std::exception &) {
        ok = false;
    }
    return ok;
}

void Printing::printWrapped(const QString &text, int indent) {
    const QString blanks(indent, u' ');
    const qsizetype width = std::max(1, columns() - indent);
    qsizetype from = 0;
    do {
        qsizetype piece = width;
        // A character of two UTF-16 units (an emoji) stays whole on the line it starts.
        if (from + piece < text.size() && text.at(from + piece - 1).isHighSurrogate() &&
            text.at(from + piece).isLowSurrogate())
            ++piece;
        printLine(blanks + text.mid(from, piece));
        from += piece;
    } while (from < text.size());
}

void Printing::printText(const QString &text, int copies) {
    QStringList lines =
        QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    // The line end that closes the last line starts no line of its own: a text that just fills
    // its last page must not print an empty page after it.
    if (lines.size() > 1 && lines.constLast().isEmpty())
        lines.removeLast();
    const bool ok = runJob([&] {
        for (int copy = 0; copy < copies; ++copy) {
            if (copy > 0)
                newPage();
            for (const QString &line : lines)
                printLine(line);
        }
    });
    if (!ok)
        throw PrintError();
}

struct QtPrinting::Private {
    QPrinter printer;
    QPainter painter;
    QFont font{QStringLiteral("Liberation Mono"), 10};
    int y = 0;
};

QtPrinting::QtPrinting() : d(std::make_unique<Private>()) {
    d->font.setStyleHint(QFont::TypeWriter);
}

QtPrinting::~QtPrinting() {
    if (d->painter.isActive())
        d->painter.end();
}

std::optional<int> QtPrinting::printDialog(QWidget *parent) {
    QPrintDialog dialog(&d->printer, parent);
    prepareLayerDialog(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    int copies = d->printer.copyCount();
    // The copies are printed one after the other by the program itself.
    d->printer.setCopyCount(1);
    return std::max(1, copies);
}

std::optional<PrintChoice> QtPrinting::selectionPrintDialog(QWidget *parent, bool selectionPreset) {
    QPrintDialog dialog(&d->printer, parent);
    prepareLayerDialog(dialog);
    // Qt offers its PDF target under this option; without it a machine with no printer cannot
    // print at all. Qt's dialog has no separate print-to-file box to hide.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, selectionPreset);
    d->printer.setPrintRange(selectionPreset ? QPrinter::Selection : QPrinter::AllPages);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const bool selectionOnly = d->printer.printRange() == QPrinter::Selection;
    d->printer.setPrintRange(QPrinter::AllPages);
    const int copies = d->printer.copyCount();
    d->printer.setCopyCount(1);
    return PrintChoice{std::max(1, copies), selectionOnly};
}

bool QtPrinting::setupDialog(QWidget *parent) {
    QPageSetupDialog dialog(&d->printer, parent);
    prepareLayerDialog(dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrinting::setupOrPrintDialog(QWidget *parent) {
    if (d->printer.outputFormat() == QPrinter::PdfFormat)
        return printDialog(parent).has_value();
    return setupDialog(parent);
}

void QtPrinting::setOutputFile(const QString &path) {
    d->printer.setOutputFormat(QPrinter::PdfFormat);
    d->printer.setOutputFileName(path);
}

void QtPrinting::beginJob() {
    if (d->painter.isActive())
        d->painter.end();
    // At least the printer's unprintable margin, and never less than a safe one.
    QPageLayout layout = d->printer.pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF least = layout.minimumMargins();
    const QMarginsF now = layout.margins();
    d->printer.setPageMargins(QMarginsF(std::max({now.left(), least.left(), safeMarginMm}),
                                        std::max({now.top(), least.top(), safeMarginMm}),
                                        std::max({now.right(), least.right(), safeMarginMm}),
                                        std::max({now.bottom(), least.bottom(), safeMarginMm})),
                              QPageLayout::Millimeter);
    if (!d->painter.begin(&d->printer))
        throw PrintError();
    d->painter.setFont(d->font);
    d->y = 0;
}

void QtPrinting::printLine(const QString &line) {
    if (!d->painter.isActive())
        throw PrintError();
    const QRect page = d->painter.viewport();
    QTextLayout layout(line, d->font, &d->printer);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    first.setLeadingIncluded(true);
    first.setLineWidth(page.width());
    // Measured as printed, so tabs count for what they take; an indent wider than half the page
    // would leave too little room beside it.
    const qreal indent = std::min(first.cursorToX(int(indentLength(line))), page.width() / 2.0);
    for (QTextLine next = layout.createLine(); next.isValid(); next = layout.createLine()) {
        next.setLeadingIncluded(true);
        next.setLineWidth(page.width() - indent);
        next.setPosition(QPointF(indent, 0));
    }
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine printed = layout.lineAt(i);
        const int height = qCeil(printed.height());
        if (d->y > 0 && d->y + height > page.height())
            newPage();
        printed.draw(&d->painter, QPointF(0, d->y));
        d->y += height;
    }
}

void QtPrinting::newPage() {
    if (!d->printer.newPage())
        throw PrintError();
    d->y = 0;
}

void QtPrinting::endJob() {
    if (!d->painter.isActive())
        return;
    if (!d->painter.end() || !pdfWhole())
        throw PrintError();
}

bool QtPrinting::pdfWhole() const {
    if (d->printer.outputFormat() != QPrinter::PdfFormat || d->printer.outputFileName().isEmpty())
        return true;
    // Qt ends a PDF job as done though its file was not written: a whole file ends with its
    // end-of-file mark within its last kilobyte.
    QFile file(d->printer.outputFileName());
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0)
        return false;
    const qint64 tail = std::min<qint64>(file.size(), 1024);
    return file.seek(file.size() - tail) && file.read(tail).contains("%%EOF");
}

int QtPrinting::columns() {
    const QFontMetrics metrics(d->font, &d->printer);
    const int width = d->printer.pageLayout().paintRectPixels(d->printer.resolution()).width();
    return std::max(1, width / std::max(1, metrics.horizontalAdvance(u'M')));
}

QPageLayout QtPrinting::pageLayout() const {
    return d->printer.pageLayout();
}

} // namespace platform
