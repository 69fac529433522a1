#include "dialoge.h"

#include "support/focusedbuttons.h"

#include <QPointer>

namespace {

using testing_support::Opening;

// Every dialog of the program, by the command that shows it; the text before it opens and the
// selection in it (the selection fills the find and anchor fields).
struct Fenster {
    const char *befehl;
    int abbrechen; // index of the cancelling button
};

void PrintTo(const Fenster &f, std::ostream *os) {
    *os << f.befehl;
}

const Fenster fenster[] = {
    {"mnu_anker", 1}, {"mnu_Link", 1},   {"mnu_email", 1},
    {"mnu_grund", 1}, {"mnu_Suchen", 1}, {"mnu_Replace", 2},
};

const QString anfang = QStringLiteral("Hund und Katze und Maus");

class FokusknopfTest : public KodrinDialogTest, public ::testing::WithParamInterface<Fenster> {
protected:
    void SetUp() override {
        KodrinDialogTest::SetUp();
        doc = neu();
    }

    // The command runs on the same start each time; the first empty field gets a text, so that
    // each button leaves a trace of its own.
    Opening oeffnung() {
        return [this](const std::function<void(QWidget &)> &handeln) {
            doc->Text1->setText(anfang);
            doc->Text1->select(5, 3);
            doc->Changed = false;
            d.dialogs->messages.clear();
            kodrin::editmodul::Bestaetigt = 0;
            QTimer::singleShot(0, main, [&] {
                QPointer<QWidget> form = QApplication::activeModalWidget();
                ASSERT_TRUE(qobject_cast<kodrin::Dialogform *>(form));
                for (QLineEdit *feld : form->findChildren<QLineEdit *>())
                    if (feld->text().isEmpty()) {
                        QTest::keyClicks(feld, "x");
                        break;
                    }
                handeln(*form);
                if (form && form->isVisible())
                    form->close();
            });
            trigger(GetParam().befehl);
            QStringList meldungen;
            for (const auto &m : d.dialogs->messages)
                meldungen << m.title + ": " + m.text;
            return QStringLiteral("%1\nAuswahl %2+%3\n%4")
                .arg(doc->Text1->text())
                .arg(doc->Text1->selStart())
                .arg(doc->Text1->selLength())
                .arg(meldungen.join(u'\n'));
        };
    }

    kodrin::frmChild *doc = nullptr;
};

} // namespace

// Return and keypad Enter press the focused button, Space too; "Abbrechen" and "Abbruch" change
// nothing, whatever button is the default.
TEST_P(FokusknopfTest, EnterPressesTheFocusedButton) {
    const auto ergebnis = testing_support::checkEveryButton(oeffnung());
    const QString nichts = QStringLiteral("%1\nAuswahl 5+3\n").arg(anfang);
    EXPECT_EQ(ergebnis.closed, nichts);
    ASSERT_EQ(ergebnis.byButton.size(), ergebnis.captions.size());
    const int abbrechen = GetParam().abbrechen;
    ASSERT_LT(abbrechen, int(ergebnis.byButton.size()));
    EXPECT_EQ(ergebnis.byButton[abbrechen], nichts + "\nmodal windows: ");
    for (int i = 0; i < abbrechen; ++i)
        EXPECT_NE(ergebnis.byButton[i], nichts + "\nmodal windows: ") << i;
}

// Return in a one-line field presses the first button, Esc leaves as the cancelling one does.
TEST_P(FokusknopfTest, ReturnInAFieldPressesTheFirstButtonAndEscCancels) {
    const Opening oeffnen = oeffnung();
    auto knopf = [&](int index) {
        return oeffnen([index](QWidget &form) {
            static_cast<kodrin::Dialogform &>(form).knopf(index)->click();
        });
    };
    const QString erster = knopf(0);
    const QString abbrechen = knopf(GetParam().abbrechen);
    for (const char *name : {"Text1", "Text2", "Text3", "Text4", "Text5"}) {
        bool da = false;
        const QString mitReturn = oeffnen([&](QWidget &form) {
            QLineEdit *feld = static_cast<kodrin::Dialogform &>(form).feld(name);
            da = feld != nullptr;
            if (da)
                QTest::keyClick(feld, Qt::Key_Return);
        });
        if (da)
            EXPECT_EQ(mitReturn, erster) << name;
    }
    const QString mitEsc = oeffnen([](QWidget &form) { QTest::keyClick(&form, Qt::Key_Escape); });
    EXPECT_EQ(mitEsc, abbrechen);
}

INSTANTIATE_TEST_SUITE_P(Dialoge, FokusknopfTest, ::testing::ValuesIn(fenster),
                         [](const auto &info) { return std::string(info.param.befehl); });
