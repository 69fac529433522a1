#pragma once

#include <QDialog>

#include <optional>

class QPushButton;

namespace wendrit {

class FolderBrowser;

// Picks the folder of the templates.
class Tvsetform : public QDialog {
    Q_OBJECT
public:
    Tvsetform(QWidget *owner, const QString &current);

    FolderBrowser *vdir = nullptr;
    QPushButton *SpeedButton1 = nullptr;
    QPushButton *SpeedButton2 = nullptr;

    // Shows the dialog modally; the folder chosen with "Auswählen", nothing otherwise.
    std::optional<QString> run();

private:
    bool chosen_ = false;
};

} // namespace wendrit
