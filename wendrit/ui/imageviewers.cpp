#include "imageviewers.h"

#include "paths.h"
#include "tgifform.h"
#include "tjpgform.h"
#include "toolwindow.h"

#include "platform/runtime/paths.h"
#include "platform/window/windowplace.h"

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
}

// Captioned, its frame sized and centred, brought forward. A picture larger than the screen
// keeps its size, its title bar and close box on the screen: the viewer stays on top.
void ImageViewers::present(QWidget *viewer, QSize outer, const QString &caption) {
    viewer->setWindowTitle(caption);
    platform::centreWindow(*viewer, outer);
    showInFront(viewer);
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
