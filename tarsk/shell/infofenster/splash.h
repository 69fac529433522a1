#pragma once

#include <QTimer>
#include <QWidget>

namespace platform {
class Klickfeld;
}

namespace tarsk {

using platform::Klickfeld;

// The start window: a black-to-blue gradient until the main window is up.
class Splash : public QWidget {
    Q_OBJECT
public:
    explicit Splash(QWidget *parent = nullptr);

    QTimer Timer1;
    Klickfeld *Image1;

signals:
    // The timer ran out or the user clicked: time for the main window.
    void fertig();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void angeklickt();
};

} // namespace tarsk
