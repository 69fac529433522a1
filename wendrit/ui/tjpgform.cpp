/*
 * A tool window that reads a JPEG file whole, decodes it into a QImage and paints it at client
 * point (1, 1). A failed read and a failed decode are each reported, with the decoder's own
 * message in the second case, and both leave no picture.
 */
#include "tjpgform.h"

#include "errorreport.h"
#include "jpegdecoder.h"
#include "toolwindow.h"

#include "platform/runtime/runtimeerror.h"
#include "platform/text/textfile.h"

#include <QPainter>

namespace wendrit {

TJPGFORM::TJPGFORM(QWidget *owner) : QWidget(owner) {
    setObjectName(QStringLiteral("JPGFORM"));
    setWindowTitle(QStringLiteral("JPEG Viewer"));
    makeToolWindow(this);
}

bool TJPGFORM::load(const QString &path) {
    // Cleared first, so any failure below leaves the window blank instead of showing the previous
    // picture.
    picture_ = QImage();
    QByteArray bytes;
    try {
        bytes = platform::textfile::readAll(path);
    } catch (const platform::RuntimeError &) {
        reportFileError(parentWidget(), FileFailure::Read, path);
        return false;
    }
    JpegPicture decoded = decodeJpeg(bytes);
    if (!decoded.ok()) {
        reportFileError(parentWidget(), FileFailure::Picture, path, decoded.error);
        return false;
    }
    picture_ = std::move(decoded.image);
    // update only schedules a repaint; paintEvent draws the new image.
    update();
    return true;
}

void TJPGFORM::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (!picture_.isNull())
        painter.drawImage(QPoint(1, 1), picture_);
}

} // namespace wendrit
