#include "fixture.h"

#include "support/vanishingsource.h"

#include <QClipboard>

namespace {

// Pasted or dropped from another program, a text arrives at the caret; where that program has
// gone before it answered, or nobody owns the clipboard, the text stays as it was and the program
// with it.
TEST_F(WendritTest, APasteOrDropFromAProgramThatGoesAwayKeepsTheProgramAlive) {
    const QString pasted = "<i>x</i>\r\n";
    for (const testing_doubles::PasteWay &w : testing_doubles::pasteWays())
        for (int answers : {1, 0}) {
            SCOPED_TRACE(std::string(w.name) + ", " + std::to_string(answers) + " answer(s)");
            platform::PlainEdit *textbox = tmain().Textbox();
            textbox->setText("vor nach");
            textbox->select(4, 0);
            main->activateWindow();
            textbox->setFocus();
            w.bring(*textbox, pasted, answers);
            EXPECT_EQ(text(), answers > 0 ? "vor " + pasted + "nach" : QString("vor nach"));
            QGuiApplication::clipboard()->clear();
        }
}

} // namespace
