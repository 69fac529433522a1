#include "fixture.h"

#include "support/vanishingsource.h"

#include "hauptfenster/statusleiste.h"

#include <QClipboard>
#include <QTextCursor>

namespace {

// Pasted or dropped from another program into a document, a word arrives behind a tag laid out
// with shaping, as typed text does; where that program has gone before it answered, or nobody
// owns the clipboard, the document stays as it was and the program with it.
TEST_F(TarskTest, APasteOrDropFromAProgramThatGoesAwayKeepsTheProgramAlive) {
    const QString pasted = "Wort";
    for (const testing_doubles::PasteWay &w : testing_doubles::pasteWays())
        for (int answers : {1, 0}) {
            SCOPED_TRACE(std::string(w.name) + ", " + std::to_string(answers) + " answer(s)");
            tarsk::Form2 *doc = neu();
            ASSERT_NE(doc, nullptr);
            const QString vorlage = doc->Text1->text();
            const int hinterHead = int(vorlage.indexOf("</HEAD>") + 7);
            main->activateWindow();
            doc->Text1->setFocus();
            doc->Text1->select(hinterHead, 0);
            w.bring(*doc->Text1, pasted, answers);
            if (answers == 0) {
                EXPECT_EQ(doc->Text1->text(), vorlage);
            } else {
                EXPECT_EQ(doc->Text1->text(), QString(vorlage).insert(hinterHead, pasted));
                QTextCursor c(doc->Text1->document());
                c.setPosition(doc->Text1->toDocument(hinterHead) + 1);
                EXPECT_FALSE(c.charFormat().hasProperty(QTextFormat::FontStyleStrategy));
            }
            doc->geandert = false;
            trigger("schliessen");
            QGuiApplication::clipboard()->clear();
        }
}

// Under X11 the paste command's state is kept while the program that copied still answers:
// asking it only which formats it offers leaves its one answer of the text to the paste.
TEST_F(TarskTest, APasteTakesTheOneAnswerOfAProgramThatHasJustCopied) {
    tarsk::Form2 *doc = neu();
    ASSERT_NE(doc, nullptr);
    const QString vorlage = doc->Text1->text();
    main->activateWindow();
    doc->Text1->setFocus();
    doc->Text1->select(0, 0);
    QGuiApplication::clipboard()->setMimeData(new testing_doubles::VanishingSource("Wort", 1));
    for (int tick = 0; tick < 3; ++tick)
        tarsk::statusAktualisieren();
    EXPECT_TRUE(main->action("einfugen")->isEnabled());
    QTest::keyClick(doc->Text1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(doc->Text1->text(), "Wort" + vorlage);
    doc->geandert = false;
    trigger("schliessen");
    QGuiApplication::clipboard()->clear();
}

} // namespace
