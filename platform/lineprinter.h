#pragma once

#include <QPageLayout>
#include <QString>

#include <memory>
#include <stdexcept>

class QWidget;

namespace platform {

// A print job that could not be started, continued or finished.
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text print job on the printer chosen in its dialogs: lines go out one by one, in order, as a
// program writes lines to a text file; a page that is full continues on the next one.
class LinePrinter {
public:
    virtual ~LinePrinter() = default;
    virtual bool printDialog(QWidget *parent) = 0;
    virtual bool setupDialog(QWidget *parent) = 0;
    virtual void beginJob() = 0;
    virtual void printLine(const QString &line) = 0;
    // Ends the job; harmless when none is open.
    virtual void endJob() = 0;
    // How many characters of the job's font one printed line holds.
    virtual int columns() = 0;

    // Prints a text after `indent` blanks; what does not fit goes on as further lines with the
    // same indent, so nothing is cut off at the page's edge.
    void printWrapped(const QString &text, int indent);
};

class QtLinePrinter : public LinePrinter {
public:
    QtLinePrinter();
    ~QtLinePrinter() override;
    bool printDialog(QWidget *parent) override;
    bool setupDialog(QWidget *parent) override;
    void beginJob() override;
    void printLine(const QString &line) override;
    void endJob() override;
    int columns() override;

    // Jobs go to a PDF file instead of the printer.
    void setOutputFile(const QString &path);
    QPageLayout pageLayout() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The program's text printer; tests install a recording double.
LinePrinter &linePrinter();
void installLinePrinter(std::unique_ptr<LinePrinter> printer);

} // namespace platform
