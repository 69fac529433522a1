#include "fixture.h"

#include "support/titlebuttons.h"

#include "tnewform.h"
#include "tsetpersform.h"

using testing_support::allTitleButtons;
using testing_support::expectTitleButtons;
using testing_support::TitleButton;

// Every form of the program with the title-bar buttons it has: the main window all three, the
// resizable exit dialog a close box and a maximise button (never a minimise button that could
// hide the main window behind a question), the fixed dialogs a close box only.
TEST_F(WendritTest, EveryFormHasItsOwnTitleBarButtonsOnly) {
    expectTitleButtons(main, "TMain", allTitleButtons);
    expectTitleButtons(main->exitform, "Texitform", TitleButton::Close | TitleButton::Maximise);
    expectTitleButtons(main->newform, "Tnewform", TitleButton::Close);
    wendrit::Tsetpersform settings(*main);
    expectTitleButtons(&settings, "Tsetpersform", TitleButton::Close);
}
