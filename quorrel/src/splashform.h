#pragma once

#include <QWidget>

namespace quorrel {

// The start window: the program picture, shown while the frame and its dialogs are created.
class SplashForm : public QWidget {
    Q_OBJECT
public:
    explicit SplashForm(QWidget *parent = nullptr);
    bool gemalt() const { return gemalt_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool gemalt_ = false;
};

} // namespace quorrel
