#pragma once

#include <QDialog>

namespace quorrel {

// The Quick Page dialog, created at start and kept for the run; its fields come with Quick Page.
class QuickPageForm : public QDialog {
    Q_OBJECT
public:
    explicit QuickPageForm(QWidget *parent = nullptr);
};

} // namespace quorrel
