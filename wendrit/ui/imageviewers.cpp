#include "imageviewers.h"

#include "paths.h"
#include "tgifform.h"
#include "tjpgform.h"
#include "toolwindow.h"

#include "platform/runtime/paths.h"

#include <QEvent>
#include <QWidget>

namespace wendrit {
namespace {

QString pictureCaption(QSize size, const QString &path) {
    return QStringLiteral("%1/%2 - %3")
        .arg(size.width())
        .arg(size.height())
        .arg(platform::fileNamePart(path));
}

} // namespace

ImageViewers::ImageViewers(QWidget *owner) : QObject(owner) {
    JPGFORM = new TJPGFORM(owner);
    gifform = new Tgifform(owner);
    JPGFORM->installEventFilter(this);
    gifform->installEventFilter(this);
}

// Sized, captioned, centred and brought forward.
void ImageViewers::present(QWidget *viewer, QSize outer, const QString &caption) {
    outer_ = outer;
    viewer->setWindowTitle(caption);
    setOuterSize(viewer, outer);
    bringForward(viewer);
    setOuterSize(viewer, outer);
}

bool ImageViewers::eventFilter(QObject *watched, QEvent *event) {
    // The window manager frames the window only after it is shown: size it again then.
    auto *viewer = static_cast<QWidget *>(watched);
    if ((event->type() == QEvent::Move || event->type() == QEvent::Show) && viewer->isVisible() &&
        viewer->frameGeometry().size() != outer_)
        setOuterSize(viewer, outer_);
    return QObject::eventFilter(watched, event);
}

void ImageViewers::ShowGifFile(const QString &path) {
    JPGFORM->close();
    gifform->close();
    if (!gifform->accepts(path))
        return;
    gifform->load(path); // a failed load shows an empty window all the same
    const QSize size = gifform->pictureSize();
    present(gifform, size + QSize(20, 30), pictureCaption(size, path));
}

void ImageViewers::ShowJpegFile(const QString &path) {
    gifform->close();
    JPGFORM->close();
    if (!JPGFORM->load(path))
        return;
    const QSize size = JPGFORM->picture().size();
    present(JPGFORM, size, pictureCaption(size, path));
}

} // namespace wendrit
