#pragma once

#include <QPixmap>
#include <QToolButton>

namespace tarsk {

// A picture button of the toolbar: its picture fills it, and while any mouse button is held
// it shows its pressed picture instead.
class Bildknopf : public QToolButton {
    Q_OBJECT
public:
    using QToolButton::QToolButton;

    void setBilder(const QPixmap &normal, const QPixmap &gedrueckt);
    const QPixmap &bild() const { return gedrueckt_ ? gedruecktbild_ : normalbild_; }
    const QPixmap &normalbild() const { return normalbild_; }
    const QPixmap &gedruecktbild() const { return gedruecktbild_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void zeigen(bool gedrueckt);

    QPixmap normalbild_;
    QPixmap gedruecktbild_;
    bool gedrueckt_ = false;
};

} // namespace tarsk
