#include "fixture.h"

#include "support/focusedbuttons.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

using testing_support::Opening;

namespace {

// Every dialog of the program with buttons, by its menu item.
struct Fenster {
    const char *name;
    const char *eintrag;
    int abbrechen; // index of the cancelling button, -1 for none
};

void PrintTo(const Fenster &f, std::ostream *os) {
    *os << f.name;
}

const Fenster fenster[] = {
    {"Link", "&HTML-Tags|&Link", 1},
    {"QuickPage", "&Datei|&Neu|&Quick Page", 1},
    {"Info", "&?|&über", -1},
};

class FokusknopfTest : public EinfuegeTest, public ::testing::WithParamInterface<Fenster> {
protected:
    // The command on the same start each time: the loaded document with "Wort" selected, every
    // field of the dialog (which keeps its fields between uses) holding "x". What comes out: the
    // loaded document's text and every document the command made; those are closed again.
    Opening oeffnung() {
        return [this](const std::function<void(QWidget &)> &handeln) {
            zuruecksetzen(4, 4);
            const std::vector<quorrel::EditForm *> vorher = frame->dokumente();
            imDialog([&](QDialog *dialog) {
                for (QLineEdit *feld : dialog->findChildren<QLineEdit *>())
                    feld->setText("x");
                for (QPlainTextEdit *feld : dialog->findChildren<QPlainTextEdit *>())
                    feld->setPlainText("x");
                handeln(*dialog);
            });
            ausloesen(GetParam().eintrag);
            QString aus = dokument->Editor->text();
            for (quorrel::EditForm *doc : frame->dokumente()) {
                if (std::find(vorher.begin(), vorher.end(), doc) != vorher.end())
                    continue;
                aus += "\nneu: " + doc->Editor->text();
                doc->Editor->setModified(false);
                doc->unterfenster()->close();
            }
            flush();
            return aus;
        };
    }
};

} // namespace

// Return and keypad Enter press the focused button, Space too; "Abbrechen" changes nothing.
TEST_P(FokusknopfTest, EnterPressesTheFocusedButton) {
    const auto ergebnis = testing_support::checkEveryButton(oeffnung());
    EXPECT_EQ(ergebnis.closed, QString("vor Wort nach"));
    const QString nichts = ergebnis.closed + "\nmodal windows: ";
    for (int i = 0; i < int(ergebnis.byButton.size()); ++i) {
        if (i == GetParam().abbrechen || GetParam().abbrechen < 0)
            EXPECT_EQ(ergebnis.byButton[i], nichts) << i;
        else
            EXPECT_NE(ergebnis.byButton[i], nichts) << i;
    }
}

// Return in a one-line field presses "OK", Enter in the text of the Quick Page starts a new line,
// Esc leaves as "Abbrechen" does.
TEST_P(FokusknopfTest, ReturnInAFieldPressesOkAndEscCancels) {
    if (GetParam().abbrechen < 0)
        GTEST_SKIP() << "no field and no cancel button";
    const Opening oeffnen = oeffnung();
    auto knopf = [&](int index) {
        return oeffnen([index](QWidget &dialog) {
            testing_support::reachableButtons(dialog).at(index)->click();
        });
    };
    const QString ok = knopf(0);
    const QString abbrechen = knopf(GetParam().abbrechen);
    const QString mitReturn = oeffnen([](QWidget &dialog) {
        auto *feld = dialog.findChildren<QLineEdit *>().value(0);
        ASSERT_TRUE(feld);
        QTest::keyClick(feld, Qt::Key_Return);
    });
    EXPECT_EQ(mitReturn, ok);
    QStringList mehrzeilig;
    const QString mitZeile = oeffnen([&](QWidget &dialog) {
        for (QPlainTextEdit *feld : dialog.findChildren<QPlainTextEdit *>()) {
            feld->moveCursor(QTextCursor::Start);
            QTest::keyClick(feld, Qt::Key_Return);
            mehrzeilig << feld->toPlainText();
        }
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_EQ(mitZeile, abbrechen);
    for (const QString &text : mehrzeilig)
        EXPECT_EQ(text, QString("\nx"));
    const QString mitEsc =
        oeffnen([](QWidget &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(mitEsc, abbrechen);
}

INSTANTIATE_TEST_SUITE_P(Dialoge, FokusknopfTest, ::testing::ValuesIn(fenster),
                         [](const auto &info) { return std::string(info.param.name); });
