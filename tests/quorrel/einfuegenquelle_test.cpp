#include "fixture.h"

#include "support/vanishingsource.h"

#include <QClipboard>

namespace {

// Pasted or dropped from another program into a document, a text arrives at the caret; where
// that program has gone before it answered, or nobody owns the clipboard, the document stays as
// it was and the program with it.
TEST_F(QuorrelTest, APasteOrDropFromAProgramThatGoesAwayKeepsTheProgramAlive) {
    const QString pasted = "<i>x</i>\r\n";
    for (const testing_doubles::PasteWay &w : testing_doubles::pasteWays())
        for (int answers : {1, 0}) {
            SCOPED_TRACE(std::string(w.name) + ", " + std::to_string(answers) + " answer(s)");
            quorrel::EditForm *dokument = neu();
            ASSERT_NE(dokument, nullptr);
            dokument->Editor->setText("vor nach");
            dokument->Editor->setModified(false);
            dokument->Editor->select(4, 0);
            dokument->Editor->setFocus();
            w.bring(*dokument->Editor, pasted, answers);
            EXPECT_EQ(dokument->Editor->text(),
                      answers > 0 ? "vor " + pasted + "nach" : QString("vor nach"));
            EXPECT_EQ(dokument->Editor->modified(), answers > 0);
            EXPECT_TRUE(d.dialogs->messages.empty());
            dokument->ohneFrageSchliessen();
            flush();
            QGuiApplication::clipboard()->clear();
        }
}

} // namespace
