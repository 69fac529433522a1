#include "fixture.h"

#include "support/titlebuttons.h"

// The main window has every title-bar button. (Document windows live inside it; the program's
// dialogs are the platform's message and file dialogs.)
TEST_F(KodrinTest, EveryFormHasItsOwnTitleBarButtonsOnly) {
    testing_support::expectTitleButtons(main, "frmEdit", testing_support::allTitleButtons);
}
