#pragma once

#include <QImage>
#include <QWidget>

namespace wendrit {

// The JPEG viewer: draws its picture at client point (1, 1).
class TJPGFORM : public QWidget {
    Q_OBJECT
public:
    explicit TJPGFORM(QWidget *owner);

    // Decodes the file; a file that cannot be decoded is reported and leaves no picture.
    bool load(const QString &path);
    const QImage &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage picture_;
};

} // namespace wendrit
