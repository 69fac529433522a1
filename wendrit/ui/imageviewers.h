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

private:
    void present(QWidget *viewer, QSize outer, const QString &caption);
};

} // namespace wendrit
