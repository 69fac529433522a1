/*
 * Creates the program's windows in a fixed order: splash, frame, then the link, about and Quick
 * Page dialogs. Each creation is reported by name to an optional observer.
 */
#include "start.h"

#include "aboutbox.h"
#include "frameform.h"
#include "linkform.h"
#include "quickpageform.h"
#include "splashform.h"

#include <QCoreApplication>

namespace quorrel {
namespace {
// A function-local static that stays empty until beiErzeugung sets one; while it is empty, erzeugt
// does nothing.
std::function<void(const char *)> &beobachter() {
    static std::function<void(const char *)> b;
    return b;
}
void erzeugt(const char *form) {
    if (beobachter())
        beobachter()(form);
}
} // namespace

void beiErzeugung(std::function<void(const char *form)> b) {
    beobachter() = std::move(b);
}

void dialogeErzeugen(FrameForm &frame) {
    frame.linkForm = new LinkForm(&frame);
    erzeugt("LinkForm");
    frame.aboutBox = new AboutBox(&frame);
    erzeugt("AboutBox");
    frame.quickPageForm = new QuickPageForm(
        frame.Quick, [rahmen = &frame](QString &text) { rahmen->FarbeHex(text); }, &frame);
    erzeugt("QuickPageForm");
}

std::unique_ptr<FrameForm> programmStarten() {
    auto splash = std::make_unique<SplashForm>();
    splash->show();
    // Painting at once and running the pending events make the splash visible before the slow
    // creations block the event loop.
    splash->repaint();
    QCoreApplication::processEvents();

    auto frame = std::make_unique<FrameForm>();
    erzeugt("FrameForm");
    dialogeErzeugen(*frame);
    // The splash is held in a unique_ptr, so it is also destroyed when a creation above throws.
    splash.reset();

    frame->showMaximized();
    return frame;
}

} // namespace quorrel
