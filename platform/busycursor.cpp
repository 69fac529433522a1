/*
 * Shows the wait cursor while long work runs in a GUI application and restores it when the object
 * is destroyed. Between steps of that work, keepPainting lets pending non-input events such as
 * repaints run at most every 200 ms, timed by one clock that all instances share.
 */
#include "busycursor.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>

namespace platform {
namespace {

// One clock for all, so that nested work does not repaint twice as often.
QElapsedTimer &sincePainted() {
    static QElapsedTimer timer;
    return timer;
}

constexpr qint64 paintEveryMs = 200;

} // namespace

BusyCursor::BusyCursor(qsizetype amount)
    : shown_(amount >= longWork && qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
    if (!shown_)
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    if (!sincePainted().isValid())
        sincePainted().start();
}

BusyCursor::~BusyCursor() {
    if (shown_)
        QGuiApplication::restoreOverrideCursor();
}

void BusyCursor::keepPainting() {
    if (!shown_ || sincePainted().elapsed() < paintEveryMs)
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sincePainted().restart();
}

} // namespace platform
