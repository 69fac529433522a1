#pragma once

#include <QLabel>
#include <QPixmap>

namespace tarsk {

// A palette selector: a picture button that shows an empty square while a mouse button is held
// and reports a click when released over it.
class Selektor : public QLabel {
    Q_OBJECT
public:
    Selektor(const QPixmap &bild, QWidget *parent);

    // The picture shown while the selector is not pressed (the hidden copy).
    const QPixmap &bild() const { return bild_; }
    bool gedrueckt() const { return gedrueckt_; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap bild_;
    bool gedrueckt_ = false;
};

} // namespace tarsk
