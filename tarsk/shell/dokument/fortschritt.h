#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>

namespace tarsk {

// A picture box with a persistent image: what is drawn stays until drawn over.
class Bildfeld : public QWidget {
    Q_OBJECT
public:
    explicit Bildfeld(QWidget *parent = nullptr);

    QImage &bild() {
        nachziehen();
        return image_;
    }
    // Drawing that may wait until the picture is shown or read: a long loop that changes it
    // thousands of times draws it only as often as the window repaints.
    void spaeterZeichnen(std::function<void(QImage &)> zeichnen);
    QColor backColor = QColor(0xC0, 0xC0, 0xC0);
    QColor foreColor = Qt::black;
    QColor fillColor = QColor(0x00, 0x00, 0x80);
    bool hasBorder = false;
    int tag = -1; // the last percentage drawn

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    void nachziehen();

    QImage image_;
    std::function<void(QImage &)> ausstehend_;
};

// Draws a sunken progress bar with its percentage into the box and shows or hides it.
void fortschrittsbalken(Bildfeld &bild, int prozent, bool sichtbar);

} // namespace tarsk
