#pragma once

#include <QColor>
#include <QFrame>

namespace quorrel {

// A colour swatch in a small bevelled panel; a click asks for another colour.
class Farbfeld : public QFrame {
    Q_OBJECT
public:
    explicit Farbfeld(const QString &name, QWidget *parent = nullptr);

    QColor farbe() const { return farbe_; }
    void setFarbe(const QColor &farbe);

signals:
    void geklickt();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QFrame *flaeche_;
    QColor farbe_;
};

} // namespace quorrel
