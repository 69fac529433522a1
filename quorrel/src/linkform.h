#pragma once

#include <QDialog>

namespace quorrel {

// The link dialog, created at start and kept for the run; its fields come with the link commands.
class LinkForm : public QDialog {
    Q_OBJECT
public:
    explicit LinkForm(QWidget *parent = nullptr);
};

} // namespace quorrel
