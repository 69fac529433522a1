#include "fixture.h"

#include "support/vanishingsource.h"

namespace {

// Pasted or dropped from another program into a document, a text arrives at the caret; where
// that program has gone before it answered, or nobody owns the clipboard, the document stays as
// it was and the program with it.
TEST_F(KodrinTest, APasteOrDropFromAProgramThatGoesAwayKeepsTheProgramAlive) {
    const QString pasted = "<i>x</i>\r\n";
    for (const testing_doubles::PasteWay &w : testing_doubles::pasteWays())
        for (int answers : {1, 0}) {
            SCOPED_TRACE(std::string(w.name) + ", " + std::to_string(answers) + " answer(s)");
            kodrin::frmChild *dokument = neu();
            ASSERT_NE(dokument, nullptr);
            dokument->Text1->setText("vor nach");
            dokument->Text1->select(4, 0);
            dokument->Text1->setFocus();
            w.bring(*dokument->Text1, pasted, answers);
            EXPECT_EQ(dokument->Text1->text(),
                      answers > 0 ? "vor " + pasted + "nach" : QString("vor nach"));
            dokument->Changed = false;
            closeDocument(dokument);
            QGuiApplication::clipboard()->clear();
        }
}

} // namespace
