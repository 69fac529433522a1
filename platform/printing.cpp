/*
 * QtPrinting keeps one QPrinter across its dialogs and printText, so choices made in a dialog
 * apply to later prints. The print dialogs return the copy count and set the printer's own count
 * back to 1, because printText loops over the copies itself. printText splits the text at CR LF or
 * LF and draws each line word-wrapped to the page width, starting a new page when a line would
 * pass the bottom.
 */
#include "printing.h"

#include "runtimeerror.h"
#include "titlebuttons.h"

#include <QFontMetrics>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextLayout>

namespace platform {

struct QtPrinting::Private {
    QPrinter printer;
};

QtPrinting::QtPrinting() : d(new Private) {}
QtPrinting::~QtPrinting() { delete d; }

std::optional<int> QtPrinting::printDialog(QWidget *parent) {
    QPrintDialog dialog(&d->printer, parent);
    setTitleButtons(dialog, TitleButton::Close);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    int copies = d->printer.copyCount();
    // The copies are printed one after the other by the program itself.
    d->printer.setCopyCount(1);
    // A copy count of zero or less is raised to one.
    return std::max(1, copies);
}

std::optional<PrintChoice> QtPrinting::selectionPrintDialog(QWidget *parent, bool selectionPreset) {
    QPrintDialog dialog(&d->printer, parent);
    setTitleButtons(dialog, TitleButton::Close);
    // Qt offers its PDF target under this option; without it a machine with no printer cannot
    // print at all. Qt's dialog has no separate print-to-file box to hide.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, selectionPreset);
    // The range is preset before exec so the dialog opens on the selection. It is reset to all
    // pages afterwards so the next dialog does not inherit it.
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
    setTitleButtons(dialog, TitleButton::Close);
    return dialog.exec() == QDialog::Accepted;
}

void QtPrinting::printText(const QString &text, int copies) {
    QPainter painter;
    if (!painter.begin(&d->printer))
        throw RuntimeError(482, QStringLiteral("Druckerfehler"));
    QFont font(QStringLiteral("DejaVu Sans Mono"), 10);
    painter.setFont(font);
    const QRect page = painter.viewport();
    const QFontMetrics fm(font, &d->printer);
    // The text is copied because replace works in place. Example: "a\r\nb\nc" gives three lines.
    const QStringList lines = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                  .split(u'\n');
    for (int copy = 0; copy < copies; ++copy) {
        // Every copy after the first starts on a fresh page.
        if (copy > 0)
            d->printer.newPage();
        int y = 0;
        for (const QString &line : lines) {
            // An empty line is measured as a blank so it still takes one line's height. The page
            // rectangle lets long lines wrap before they are measured.
            QRect bounds = fm.boundingRect(page, Qt::TextWordWrap, line.isEmpty() ? QStringLiteral(" ") : line);
            // The y > 0 test keeps a line taller than the page at the top of its page instead of
            // starting blank pages over and over.
            if (y + bounds.height() > page.height() && y > 0) {
                d->printer.newPage();
                y = 0;
            }
            painter.drawText(QRect(0, y, page.width(), bounds.height()), Qt::TextWordWrap, line);
            y += bounds.height();
        }
    }
    painter.end();
}

} // namespace platform
