#pragma once

#include <QFileDialog>
#include <QPointer>

class QLineEdit;
class QPushButton;

namespace platform {

// Qt's file dialog with the default extension applied as the programs expect it: a save dialog
// adds it to a name without one; an open dialog adds it only when the name as typed names no
// file, so an existing file without extension opens as itself.
// Qt reads a typed name holding double quotes as a list of quoted names; here such a name is one
// file name, quotes and all, as file names may hold them.
class FileDialog : public QFileDialog {
    Q_OBJECT

public:
    FileDialog(QWidget *parent, const QString &caption, AcceptMode mode);

    void setDefaultExtension(const QString &extension);

    // The file the user chose, once the dialog was accepted.
    QString chosenFile() const { return chosen_; }

public slots:
    void accept() override;

private:
    QLineEdit *nameEdit() const;
    QString typedPath(const QString &typed) const;
    void acceptTypedName(const QString &typed);
    void keepQuotedNamesWhole();
    // A name holding quotes is one file name: the Open or Save button stays enabled for it,
    // whatever Qt's check of its quoted parts says.
    void enableForQuotedName();
    bool eventFilter(QObject *watched, QEvent *event) override;

    QString openExtension_;
    QString chosen_;
    QPointer<QPushButton> okButton_;
};

} // namespace platform
