#include "fixture.h"

#include "support/titlebuttons.h"

#include "dialogform.h"
#include "dialogvorlagen.h"

#include <QSet>

#include <functional>

using testing_support::expectTitleButtons;

// Every form of the program with the title-bar buttons it has: the main window all three, each
// dialog a close box only. (Document windows live inside the main window.)
TEST_F(KodrinTest, EveryFormHasItsOwnTitleBarButtonsOnly) {
    expectTitleButtons(main, "frmEdit", testing_support::allTitleButtons);
    const std::function<const kodrin::Dialogvorlage &()> vorlagen[] = {
        kodrin::frmAnker, kodrin::frmLink, kodrin::frmemail,
        kodrin::frmGrund, kodrin::frmFind, kodrin::frmReplace};
    for (const auto &vorlage : vorlagen) {
        kodrin::Dialogform form(vorlage(), main);
        expectTitleButtons(&form, form.objectName(), testing_support::TitleButton::Close);
    }
}

// A window manager minimises a window together with the window it belongs to. Whatever dialog
// the program opens, opened by its menu command, minimising it leaves the main window on the
// screen: behind a modal dialog the program would be blocked and out of sight.
TEST_F(KodrinTest, MinimisingAnyWindowLeavesTheMainWindowShown) {
    trigger("mnu_Neu");
    QSet<QString> walked;
    const char *const befehle[] = {"mnu_anker", "mnu_Link",   "mnu_email",
                                   "mnu_grund", "mnu_Suchen", "mnu_Replace"};
    for (const char *befehl : befehle)
        testing_support::onModalWindow(
            [&] { trigger(befehl); },
            [&](QWidget &) { testing_support::expectMinimisingLeavesMainShown(*main, walked); });
    EXPECT_EQ(walked.size(), qsizetype(std::size(befehle)));
    testing_support::expectEveryWindowWalked(*main, walked);
}
