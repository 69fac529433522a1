#include "imageviewers.h"

#include "paths.h"
#include "tgifform.h"
#include "tjpgform.h"
#include "toolwindow.h"

namespace wendrit {
namespace {

QString pictureCaption(QSize size, const QString &path) {
    return QStringLiteral("%1/%2 - %3")
        .arg(size.width())
        .arg(size.height())
        .arg(fileNamePart(path));
}

// Sized, captioned, centred and brought forward; the frame is known only once shown.
void present(QWidget *viewer, QSize outer, const QString &caption) {
    viewer->setWindowTitle(caption);
    setOuterSize(viewer, outer);
    centreOnScreen(viewer);
    viewer->show();
    setOuterSize(viewer, outer);
    viewer->raise();
    viewer->activateWindow();
}

} // namespace

ImageViewers::ImageViewers(QWidget *owner) : QObject(owner) {
    JPGFORM = new TJPGFORM(owner);
    gifform = new Tgifform(owner);
}

void ImageViewers::ShowGifFile(const QString &path) {
    JPGFORM->close();
    gifform->close();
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
