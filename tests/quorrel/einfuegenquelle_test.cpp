#include "fixture.h"

#include "support/vanishingsource.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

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

// Every one-line field of the link dialog and the Quick Page takes a text pasted from a program
// that answers once; once that program has gone, a paste leaves the field as it was.
TEST_F(EinfuegeTest, AFieldOfADialogTakesAPasteFromAProgramThatAnswersOnce) {
    for (const char *befehl : {"&HTML-Tags|&Link", "&Datei|&Neu|&Quick Page"}) {
        SCOPED_TRACE(befehl);
        zuruecksetzen(0, 0);
        QStringList eingefuegt;
        imDialog([&](QDialog *dialog) {
            for (QLineEdit *feld : dialog->findChildren<QLineEdit *>()) {
                const QString wert = "w" + QString::number(eingefuegt.size()) + "<>";
                // A combo box takes the keys for its line edit.
                QWidget *ziel = qobject_cast<QComboBox *>(feld->parentWidget())
                                    ? feld->parentWidget()
                                    : static_cast<QWidget *>(feld);
                feld->selectAll();
                for (int answers : {1, 0}) {
                    testing_doubles::offerOnClipboard(answers ? wert : "weg", answers);
                    QTest::keyClick(ziel, Qt::Key_V, Qt::ControlModifier);
                }
                EXPECT_EQ(feld->text(), wert) << feld->objectName().toStdString();
                eingefuegt << wert;
            }
            for (QPushButton *knopf : dialog->findChildren<QPushButton *>())
                if (knopf->text() == "OK")
                    knopf->click();
        });
        ausloesen(befehl);
        const QString text = frame->aktivesDokument()->Editor->text();
        for (const QString &wert : eingefuegt)
            EXPECT_TRUE(text.contains(wert)) << wert.toStdString();
        EXPECT_GE(eingefuegt.size(), 4);
        QGuiApplication::clipboard()->clear();
    }
}

} // namespace
