#include "fixture.h"

#include "support/titlebuttons.h"

#include "aboutbox.h"
#include "linkform.h"
#include "quickpageform.h"
#include "splashform.h"

#include <memory>

using testing_support::allTitleButtons;
using testing_support::expectTitleButtons;
using testing_support::TitleButton;

// Every form of the program with the title-bar buttons it has: the frame all three, the dialogs
// a close box only, the splash window none. (Document windows live inside the frame.)
TEST_F(QuorrelTest, EveryFormHasItsOwnTitleBarButtonsOnly) {
    expectTitleButtons(frame, "FrameForm", allTitleButtons);
    quorrel::AboutBox about(frame);
    expectTitleButtons(&about, "AboutBox", TitleButton::Close);
    // The kept dialogs as the start creates them.
    expectTitleButtons(frame->linkForm, "LinkForm", TitleButton::Close);
    expectTitleButtons(frame->quickPageForm, "QuickPageForm", TitleButton::Close);
    quorrel::SplashForm splash;
    expectTitleButtons(&splash, "SplashForm", TitleButton::None);
}
