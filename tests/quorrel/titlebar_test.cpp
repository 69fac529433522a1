#include "fixture.h"

#include "support/titlebuttons.h"

#include "aboutbox.h"
#include "linkform.h"
#include "quickpageform.h"
#include "splashform.h"

#include <QDialog>
#include <QSet>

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

// A window manager minimises a window together with the window it belongs to. Each window the
// program keeps, shown modally as its command shows it, leaves the frame on the screen when it
// is minimised: behind a modal dialog the program would be blocked and out of sight.
TEST_F(QuorrelTest, MinimisingAnyWindowLeavesTheFrameShown) {
    QSet<QString> walked;
    const QList<QWidget *> formen = testing_support::windowsBeside(*frame);
    for (QWidget *form : formen)
        if (auto *dialog = qobject_cast<QDialog *>(form))
            testing_support::onModalWindow([dialog] { dialog->exec(); },
                                           [&](QWidget &) {
                                               testing_support::expectMinimisingLeavesMainShown(
                                                   *frame, walked);
                                           });
    EXPECT_GE(formen.size(), 3);
    testing_support::expectEveryWindowWalked(*frame, walked);
}
