#pragma once

#include <QObject>
#include <QSize>
#include <QString>

class QWidget;

namespace wendrit {

class Tgifform;
class TJPGFORM;

// The two picture viewers; showing one closes the other.
class ImageViewers : public QObject {
    Q_OBJECT
public:
    explicit ImageViewers(QWidget *owner);

    Tgifform *gifform = nullptr;
    TJPGFORM *JPGFORM = nullptr;

    void ShowGifFile(const QString &path);
    void ShowJpegFile(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void present(QWidget *viewer, QSize outer, const QString &caption);

    QSize outer_; // the shown viewer's outer size, kept once the frame is known
};

} // namespace wendrit
