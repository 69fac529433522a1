#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace platform {

// What the print dialog returned when it offered to print only the selection.
struct PrintChoice {
    int copies = 1;
    bool selectionOnly = false;
};

// The printer with its print and set-up dialogs.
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
    // Plain text as lines, every copy starting on a new page.
    virtual void printText(const QString &text, int copies) = 0;
};

class QtPrinting : public Printing {
public:
    QtPrinting();
    ~QtPrinting() override;
    std::optional<int> printDialog(QWidget *parent) override;
    std::optional<PrintChoice> selectionPrintDialog(QWidget *parent, bool selectionPreset) override;
    bool setupDialog(QWidget *parent) override;
    void printText(const QString &text, int copies) override;

private:
    struct Private;
    Private *d;
};

} // namespace platform
