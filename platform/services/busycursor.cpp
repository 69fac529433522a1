#include "platform/services/busycursor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>

namespace platform {

void setHourglass() {
    if (!QApplication::overrideCursor())
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void setDefaultPointer() {
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

bool hourglassShown() {
    return QApplication::overrideCursor() != nullptr;
}

namespace {

// One clock for all, so that nested work does not repaint twice as often.
QElapsedTimer &sincePainted() {
    static QElapsedTimer timer;
    return timer;
}

constexpr qint64 paintEveryMs = 200;

// While work runs, a window asked to close stays open: its widgets may be the work's own.
class CloseRefusal : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Close && watched->isWidgetType()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

int &running() {
    static int count = 0;
    return count;
}

CloseRefusal &closeRefusal() {
    static CloseRefusal filter;
    return filter;
}

} // namespace

BusyCursor::BusyCursor(qsizetype amount)
    : shown_(amount >= longWork && qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
    if (!shown_)
        return;
    // The pointer has one state: an hourglass shown before stays when the work ends.
    ownsHourglass_ = !hourglassShown();
    setHourglass();
    if (running()++ == 0)
        QCoreApplication::instance()->installEventFilter(&closeRefusal());
    if (!sincePainted().isValid())
        sincePainted().start();
}

BusyCursor::~BusyCursor() {
    if (!shown_)
        return;
    if (ownsHourglass_)
        setDefaultPointer();
    if (--running() == 0)
        QCoreApplication::instance()->removeEventFilter(&closeRefusal());
}

void BusyCursor::keepPainting() {
    if (!shown_ || sincePainted().elapsed() < paintEveryMs)
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sincePainted().restart();
}

} // namespace platform
