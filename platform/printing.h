#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace platform {

// The printer with its print and set-up dialogs.
class Printing {
public:
    virtual ~Printing() = default;
    // The number of copies chosen, or nothing when the dialog was cancelled.
    virtual std::optional<int> printDialog(QWidget *parent) = 0;
    virtual bool setupDialog(QWidget *parent) = 0;
    // Plain text as lines, every copy starting on a new page.
    virtual void printText(const QString &text, int copies) = 0;
};

class QtPrinting : public Printing {
public:
    QtPrinting();
    ~QtPrinting() override;
    std::optional<int> printDialog(QWidget *parent) override;
    bool setupDialog(QWidget *parent) override;
    void printText(const QString &text, int copies) override;

private:
    struct Private;
    Private *d;
};

} // namespace platform
