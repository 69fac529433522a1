#include "filedialog.h"

#include "titlebuttons.h"

#include <QFileInfo>

namespace platform {

FileDialog::FileDialog(QWidget *parent, const QString &caption, AcceptMode mode)
    : QFileDialog(parent, caption) {
    setTitleButtons(*this, TitleButton::Close);
    setOption(QFileDialog::DontUseNativeDialog);
    // The programs' filter texts mostly name their patterns already.
    setOption(QFileDialog::HideNameFilterDetails);
    setAcceptMode(mode);
}

void FileDialog::setDefaultExtension(const QString &extension) {
    // Qt adds the suffix to every name typed without one, in open dialogs too.
    if (acceptMode() == AcceptSave)
        setDefaultSuffix(extension);
    else
        openExtension_ = extension;
}

void FileDialog::accept() {
    const QStringList typed = selectedFiles();
    if (acceptMode() == AcceptOpen && !openExtension_.isEmpty() && typed.size() == 1) {
        const QFileInfo name(typed.constFirst());
        if (!name.exists() && name.suffix().isEmpty() && !name.fileName().isEmpty())
            selectFile(name.filePath() + u'.' + openExtension_);
    }
    QFileDialog::accept();
}

} // namespace platform
