/*
 * Start window: frameless, kept on top, and deleted when closed. Timer1 emits fertig 1.5 seconds
 * after construction. A click on the label or the window stops the timer, closes the window and
 * emits fertig at once. When the stored setting is 0, the window is never shown, but the timer
 * still runs.
 */
#include "infofenster/splash.h"

#include "gemeinsam/fensterplatz.h"
#include "gemeinsam/hauptmodul.h"
#include "platform/forms/klickfeld.h"
#include "platform/forms/twips.h"
#include "platform/runtime/settings.h"

#include <QPainter>
#include <QScreen>

namespace tarsk {

Splash::Splash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("splash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(platform::twipsToPixels(5085), platform::twipsToPixels(3270));
    Image1 = new Klickfeld(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setTextFormat(Qt::RichText); // the one label drawn from markup
    Image1->setText(
        QStringLiteral("<span style='color:white; font-size:28pt; font-weight:bold'>"
                       "Pelmo</span><br><span style='color:#c0c0ff'>HTML-Editor</span>"));
    connect(Image1, &Klickfeld::clicked, this, &Splash::angeklickt);

    Timer1.setInterval(1500);
    connect(&Timer1, &QTimer::timeout, this, &Splash::fertig);
    Timer1.start();

    // An unset value gives "1", so the window shows. A value that is not a number gives 0, so the
    // window stays hidden.
    const int splashSetting =
        platform::settings::get(QStringLiteral("tarsk"), QStringLiteral("allgemein"),
                                QStringLiteral("splash"), QStringLiteral("1"))
            .toInt();
    if (splashSetting == 0)
        return; // loaded but never seen; the timer still brings up the main window
    bildschirmMittig(*this);
    show();
    raise();
}

void Splash::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // 256 bands over 512 units of height, from black to pure blue.
    p.scale(1.0, height() / 512.0);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 256; ++k)
        p.fillRect(QRectF(0, 2.0 * k, width(), 2.0), QColor(0, 0, k));
}

void Splash::mouseReleaseEvent(QMouseEvent *) {
    angeklickt();
}

// The timer is stopped first so it cannot fire again. Close only schedules the deletion, so the
// emit after it is still safe.
void Splash::angeklickt() {
    Timer1.stop();
    close();
    emit fertig();
}

} // namespace tarsk
