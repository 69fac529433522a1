#pragma once

#include <QFileDialog>

namespace platform {

// Qt's file dialog with the default extension applied as the programs expect it: a save dialog
// adds it to a name without one; an open dialog adds it only when the name as typed names no
// file, so an existing file without extension opens as itself.
class FileDialog : public QFileDialog {
    Q_OBJECT

public:
    FileDialog(QWidget *parent, const QString &caption, AcceptMode mode);

    void setDefaultExtension(const QString &extension);

public slots:
    void accept() override;

private:
    QString openExtension_;
};

} // namespace platform
