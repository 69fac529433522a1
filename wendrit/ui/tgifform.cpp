/*
 * A tool window whose label shows a GIF through a QMovie. accepts is meant to run before load: it
 * reads only the header's size and turns away pictures too large for memory. load replaces any
 * earlier movie and keeps the header's size for pictureSize.
 */
#include "tgifform.h"

#include "errorreport.h"
#include "picturesize.h"
#include "toolwindow.h"

#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

namespace wendrit {

Tgifform::Tgifform(QWidget *owner) : QWidget(owner) {
    setObjectName(QStringLiteral("gifform"));
    makeToolWindow(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    image = new QLabel(this);
    image->setObjectName(QStringLiteral("image"));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(image);
}

bool Tgifform::accepts(const QString &path) {
    const auto size = gifPictureSize(path);
    // A header that gives no size is let through, and load then fails on its own.
    if (!size || pictureFitsInMemory(*size))
        return true;
    reportFileError(parentWidget(), FileFailure::Picture, path, pictureTooLarge(*size));
    return false;
}

bool Tgifform::load(const QString &path) {
    // The label drops the old movie before that movie is deleted, so it never points at a freed
    // object.
    image->clear();
    delete movie_;
    movie_ = new QMovie(path, "gif", this);
    size_ = QSize(0, 0);
    // On failure size_ stays 0 by 0, and the label stays empty.
    if (!movie_->isValid() || !movie_->jumpToFrame(0))
        return false;
    size_ = gifPictureSize(path).value_or(QSize(0, 0));
    image->setMovie(movie_);
    movie_->start();
    return true;
}

} // namespace wendrit
