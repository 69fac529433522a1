#include "fixture.h"

#include "support/titlebuttons.h"

#include "dialogform.h"
#include "dialogvorlagen.h"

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
