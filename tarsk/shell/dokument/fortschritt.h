#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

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
    // Shows the bar at this percentage (kept in `tag`). It is drawn when the picture is painted
    // or read: a long loop that changes it thousands of times draws it only as often as the
    // window repaints.
    void balkenSetzen(int prozent);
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
    bool balkenAusstehend_ = false;
};

// Draws a sunken progress bar with its percentage into the box and shows or hides it.
void fortschrittsbalken(Bildfeld &bild, int prozent, bool sichtbar);

} // namespace tarsk
