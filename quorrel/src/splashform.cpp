/*
 * Builds the start window: fixed in size, frameless, centred on the primary screen, and painting
 * the program picture scaled to its size. gemalt_ turns true at its first paint.
 */
#include "splashform.h"

#include "bilder.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace quorrel {

SplashForm::SplashForm(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("SplashForm"));
    setFixedSize(310, 183);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void SplashForm::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.drawPixmap(rect(), bilder::programmbild(size()));
    gemalt_ = true;
}

} // namespace quorrel
