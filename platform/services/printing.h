#pragma once

#include "platform/runtime/runtimeerror.h"

#include <QPageLayout>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace platform {

// A print job that could not be started, continued or finished.
class PrintError : public RuntimeError {
public:
    PrintError() : RuntimeError(482, QStringLiteral("Druckerfehler")) {}
};

// What the print dialog returned when it offered to print only the selection.
struct PrintChoice {
    int copies = 1;
    bool selectionOnly = false;
};

// The printer with its print and set-up dialogs. A job takes text line by line, in order, as a
// program writes lines to a text file; a page that is full continues on the next one.
class Printing {
public:
    virtual ~Printing() = default;
    // The number of copies chosen, or nothing when the dialog was cancelled.
    virtual std::optional<int> printDialog(QWidget *parent) = 0;
    // The same dialog with a selection choice, preset to the selection when asked.
    virtual std::optional<PrintChoice> selectionPrintDialog(QWidget *parent, bool selectionPreset) {
        (void)selectionPreset;
        const auto copies = printDialog(parent);
        return copies ? std::optional<PrintChoice>(PrintChoice{*copies, false}) : std::nullopt;
    }
    virtual bool setupDialog(QWidget *parent) = 0;
    // The set-up of a program that prints without a print dialog.
    virtual bool setupOrPrintDialog(QWidget *parent) { return setupDialog(parent); }

    virtual void beginJob() = 0;
    // A line wider than the page goes on in the next line at the same indent.
    virtual void printLine(const QString &line) = 0;
    virtual void newPage() = 0;
    // Ends the job; harmless when none is open.
    virtual void endJob() = 0;
    // How many characters of the job's font one printed line holds.
    virtual int columns() = 0;

    // Opens a job, lets `lines` print into it and ends it, also after an error; false when any of
    // that failed.
    bool runJob(const std::function<void()> &lines);
    // Prints a text after `indent` blanks; what does not fit goes on as further lines with the
    // same indent, so nothing is cut off at the page's edge.
    void printWrapped(const QString &text, int indent);
    // Plain text as lines in one job, every copy starting on a new page.
    virtual void printText(const QString &text, int copies);
};

class QtPrinting : public Printing {
public:
    QtPrinting();
    ~QtPrinting() override;
    std::optional<int> printDialog(QWidget *parent) override;
    std::optional<PrintChoice> selectionPrintDialog(QWidget *parent, bool selectionPreset) override;
    bool setupDialog(QWidget *parent) override;
    // Where no printer is installed Qt prints to PDF, and only the print dialog can name the file.
    bool setupOrPrintDialog(QWidget *parent) override;
    void beginJob() override;
    void printLine(const QString &line) override;
    void newPage() override;
    void endJob() override;
    int columns() override;

    // Jobs go to a PDF file instead of the printer.
    void setOutputFile(const QString &path);
    QPageLayout pageLayout() const;

private:
    // False when a PDF job's file did not reach the disk whole.
    bool pdfWhole() const;

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace platform
