#pragma once

#include <QLabel>

namespace platform {

// A label or image control that reports clicks and double-clicks.
class Klickfeld : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

} // namespace platform
