#pragma once

#include <functional>
#include <memory>

namespace quorrel {

class FrameForm;

// Program start: the splash, the frame and its three dialogs, then the frame maximised. The
// splash is gone when this returns, also when a creation fails.
std::unique_ptr<FrameForm> programmStarten();

// The dialogs the frame keeps for the run, in the order of the start.
void dialogeErzeugen(FrameForm &frame);

// Called after each form is created, with its name; for observing the start.
void beiErzeugung(std::function<void(const char *form)> beobachter);

} // namespace quorrel
