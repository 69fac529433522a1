#include "platform/internal/filedialog.h"

#include "platform/internal/layerdialog.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

FileDialog::FileDialog(QWidget *parent, const QString &caption, AcceptMode mode)
    : QFileDialog(parent, caption) {
    prepareLayerDialog(*this);
    setOption(QFileDialog::DontUseNativeDialog);
    // The programs' filter texts mostly name their patterns already.
    setOption(QFileDialog::HideNameFilterDetails);
    setAcceptMode(mode);
    connect(this, &QFileDialog::filesSelected, this,
            [this](const QStringList &files) { chosen_ = files.value(0); });
    keepQuotedNamesWhole();
}

void FileDialog::setDefaultExtension(const QString &extension) {
    // Qt adds the suffix to every name typed without one, in open dialogs too.
    if (acceptMode() == AcceptSave)
        setDefaultSuffix(extension);
    else
        openExtension_ = extension;
}

QLineEdit *FileDialog::nameEdit() const {
    return findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

void FileDialog::accept() {
    const QLineEdit *edit = nameEdit();
    if (edit && edit->text().contains(u'"')) {
        acceptTypedName(edit->text());
        return;
    }
    const QStringList typed = selectedFiles();
    if (acceptMode() == AcceptOpen && !openExtension_.isEmpty() && typed.size() == 1) {
        const QFileInfo name(typed.constFirst());
        if (!name.exists() && name.suffix().isEmpty() && !name.fileName().isEmpty())
            selectFile(name.filePath() + u'.' + openExtension_);
    }
    QFileDialog::accept();
}

// The typed name as one path: relative to the folder shown, "~/" standing for the home folder
// as Qt reads it where no such entry is in the folder.
QString FileDialog::typedPath(const QString &typed) const {
    const QDir folder = directory();
    QString path = folder.absoluteFilePath(typed);
    if (typed.startsWith(QLatin1String("~/")) && !QFileInfo::exists(path))
        path = QDir::home().absoluteFilePath(typed.mid(2));
    const QFileInfo info(path);
    const QString extension = acceptMode() == AcceptSave ? defaultSuffix() : openExtension_;
    if (!extension.isEmpty() && !info.isDir() && !info.fileName().contains(u'.') &&
        (acceptMode() == AcceptSave || !info.exists()))
        path += u'.' + extension;
    return path;
}

void FileDialog::acceptTypedName(const QString &typed) {
    const QString path = typedPath(typed);
    const QFileInfo info(path);
    if (info.isDir()) {
        setDirectory(info.absoluteFilePath());
        nameEdit()->clear();
        return;
    }
    if (acceptMode() == AcceptOpen && fileMode() == ExistingFile && !info.exists()) {
        QMessageBox::warning(this, windowTitle(),
                             QFileDialog::tr("%1\nFile not found.\nPlease verify the "
                                             "correct file name was given.")
                                 .arg(info.fileName()));
        return;
    }
    if (acceptMode() == AcceptSave && info.exists() && !testOption(DontConfirmOverwrite) &&
        QMessageBox::warning(
            this, windowTitle(),
            QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(info.fileName()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    chosen_ = path;
    QDialog::accept();
}

// Qt looks up the quoted parts of a name as files and selects them in the list; where the name
// field has no focus (a name offered before the dialog shows) it then writes that selection over
// the name, and it enables the button by those parts. A name holding quotes is left as it is.
void FileDialog::keepQuotedNamesWhole() {
    QLineEdit *edit = nameEdit();
    if (!edit)
        return;
    const bool lookUp = disconnect(edit, SIGNAL(textChanged(QString)), this,
                                   SLOT(_q_autoCompleteFileName(QString)));
    const bool check =
        disconnect(edit, SIGNAL(textChanged(QString)), this, SLOT(_q_updateOkButton()));
    connect(edit, &QLineEdit::textChanged, this, [this, lookUp, check](const QString &text) {
        if (!text.contains(u'"')) {
            if (lookUp)
                QMetaObject::invokeMethod(this, "_q_autoCompleteFileName", Q_ARG(QString, text));
            if (check)
                QMetaObject::invokeMethod(this, "_q_updateOkButton");
            return;
        }
        if (auto *list = findChild<QAbstractItemView *>(QStringLiteral("listView")))
            list->selectionModel()->clearSelection();
        enableForQuotedName();
    });
    if (const auto *buttons = findChild<QDialogButtonBox *>(QStringLiteral("buttonBox")))
        okButton_ = buttons->button(acceptMode() == AcceptOpen ? QDialogButtonBox::Open
                                                               : QDialogButtonBox::Save);
    // Qt also checks the button whenever the folder's list changes, which may come after the
    // name was typed.
    if (okButton_)
        okButton_->installEventFilter(this);
}

void FileDialog::enableForQuotedName() {
    const QLineEdit *edit = nameEdit();
    if (okButton_ && !okButton_->isEnabled() && edit && edit->text().contains(u'"'))
        okButton_->setEnabled(true);
}

bool FileDialog::eventFilter(QObject *watched, QEvent *event) {
    if (watched == okButton_ && event->type() == QEvent::EnabledChange)
        enableForQuotedName();
    return QFileDialog::eventFilter(watched, event);
}

} // namespace platform
