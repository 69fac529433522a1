#pragma once

#include <QSize>
#include <QWidget>

class QLabel;
class QMovie;

namespace wendrit {

// The GIF viewer: the picture fills the window, moving when the file is animated.
class Tgifform : public QWidget {
    Q_OBJECT
public:
    explicit Tgifform(QWidget *owner);

    QLabel *image = nullptr;

    // Whether the picture may be decoded at all, asked of its header before loading: a picture
    // too large to hold is reported as broken.
    bool accepts(const QString &path);
    // Loads the file; a file that is no GIF leaves an empty picture of size 0 by 0. The size is
    // the header's.
    bool load(const QString &path);
    QSize pictureSize() const { return size_; }

private:
    QMovie *movie_ = nullptr;
    QSize size_;
};

} // namespace wendrit
