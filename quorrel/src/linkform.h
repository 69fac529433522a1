#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace quorrel {

// The link dialog, created at start and kept for the run, so its fields keep what was typed.
class LinkForm : public QDialog {
    Q_OBJECT
public:
    explicit LinkForm(QWidget *parent = nullptr);

    QComboBox *Protokoll;
    QLineEdit *Host;
    QComboBox *Ext;
    QLineEdit *Text;
    QPushButton *bLink;
    QPushButton *BitBtn1;

    // Scheme, host and ending joined as typed.
    QString adresse() const;
};

} // namespace quorrel
