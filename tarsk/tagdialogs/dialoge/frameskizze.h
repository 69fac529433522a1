#pragma once

#include <QFrame>

#include <string_view>

namespace tarsk {

// A small picture box showing the sketch of one frame layout in lines; a click reports itself.
class Frameskizze : public QFrame {
    Q_OBJECT
public:
    Frameskizze(std::string_view layout, QWidget *parent);

    QColor hintergrund() const;
    void hintergrundSetzen(const QColor &farbe);

signals:
    void geklickt();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    std::string_view layout_;
};

} // namespace tarsk
