// Random walks of kodrin's document commands through the real windows: new, open, type, switch,
// save, save as, close, cut, paste, undo, replace all and quit, with random answers to every
// question and file dialog, each step checked against what must be on disk and in the windows.
// Each instance walks its own sequences; RC_PARAMS="max_success=5000 seed=7" walks more.
#include "walkbefehle.h"

namespace {

class DokumentGang : public walk::Gang, public ::testing::WithParamInterface<int> {};

TEST_P(DokumentGang, KeepsEveryTextTypedUnlessTheUserDropsIt) {
    walks::check([this] { walk::gehen(*this); }, 75);
}

INSTANTIATE_TEST_SUITE_P(Walks, DokumentGang, ::testing::Range(1, 5));

} // namespace
