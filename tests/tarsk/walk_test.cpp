#include "walkbefehle.h"

// Random walks through the document commands of the real main window: new, open, type, switch
// windows, save, save under a name, close and quit, every question and file dialog answered at
// random, some saves failing; after every step the folder, the windows and the typed markers are
// checked against the model.

// Split in parts, each from a seed of its own, so that each stays short under the sanitizers.
class DokumentWalk : public ::testing::TestWithParam<int> {};

TEST_P(DokumentWalk, NeuOeffnenTippenSpeichernSchliessenBeenden) {
    walks::check(
        [] {
            walk::Programm programm;
            rc::state::check(programm.anfangsmodell(), programm, walk::befehle());
        },
        60, 40);
}

INSTANTIATE_TEST_SUITE_P(Teil, DokumentWalk, ::testing::Range(0, 4));
