/*
 * Builds each wizard's markup into a document, for a table and a list wizard with tag colouring on
 * and off. It checks that the whole build runs with the main window and the dialog disabled under
 * the wait cursor. Afterwards the text, caret, focus, cursor and open flag must be as before,
 * apart from the inserted markup.
 */
#include "palettendialog.h"

#include "assistenten/listenassistent.h"
#include "assistenten/tabellenassistent.h"
#include "platform/services/busycursor.h"

#include <QCursor>
#include <QListWidget>
#include <QTableWidget>

#include <functional>

using namespace tarsk;

namespace {

// Each wizard with something to build, so that events run during the build.
struct Assistentfall {
    const char *name;
    const char *selektor;
    const char *knopf;
    // The name given to offenFlag afterwards; the wizard must no longer count as open once it has
    // built.
    const char *form;
    std::function<void(Feldtagdialog *)> fuellen;
    QString erwartet;
    // Written to tagsfarbig before the wizard opens; both values of a wizard expect the same text,
    // so colouring must not change the markup.
    int farbig;
};

void PrintTo(const Assistentfall &f, std::ostream *os) {
    *os << f.name;
}

void tabelleFuellen(Feldtagdialog *dialog) {
    auto *t = static_cast<Tabellenassistent *>(dialog);
    t->Grid1->setCurrentCell(0, 0);
    t->Text1->setText("a");
    t->feld<QPushButton>("Command3")->click();
}

void listeFuellen(Feldtagdialog *dialog) {
    auto *l = static_cast<Listenassistent *>(dialog);
    for (const char *eintrag : {"a", "b"}) {
        l->Text1->setText(eintrag);
        l->feld<QPushButton>("Command1")->click();
    }
}

const QString tabelle = "<table border>\r\n<tr>\r\n</tr>\r\n<tr>\r\n<td>a</td>\r\n</table>";
const QString liste = "<ol>\r\n<li>a</li>\r\n<li>b</li>\r\n</ol>\r\n";

class AssistentenBauen : public PalettenDialogTest,
                         public ::testing::WithParamInterface<Assistentfall> {};

} // namespace

TEST_P(AssistentenBauen, BuildsWithTheHourglassAndEverythingDisabledAndLeavesBothAsBefore) {
    const Assistentfall &fall = GetParam();
    Form2 *doc = neu();
    ASSERT_TRUE(doc);
    hm().tagsfarbig = fall.farbig;
    doc->Text1->setText("x");
    doc->Text1->setSelStart(1);
    QPointer<Feldtagdialog> dialog = oeffnen<Feldtagdialog>(fall.selektor, fall.knopf);
    ASSERT_TRUE(dialog);
    fall.fuellen(dialog);

    // Looks at the windows whenever the build lets events through; a second OK meanwhile must
    // go nowhere.
    int runden = 0;
    bool immerGesperrt = true;
    QTimer beobachter;
    // A zero-interval timer fires only when the event loop runs, which during the synchronous
    // click happens only where the build lets events through; runden counts those chances.
    QObject::connect(&beobachter, &QTimer::timeout, [&] {
        if (!dialog || !dialog->isVisible())
            return;
        ++runden;
        immerGesperrt = immerGesperrt && !main->isEnabled() && !dialog->isEnabled() &&
                        !dialog->okKnopf()->isEnabled() && platform::hourglassShown() &&
                        QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        // A second OK while locked must reach nothing; a second build would show as a doubled
        // insertion in the text check below.
        QTest::mouseClick(dialog->okKnopf(), Qt::LeftButton);
    });
    beobachter.start(0);
    dialog->okKnopf()->click();
    beobachter.stop();

    // With no rounds, immerGesperrt would hold without having been checked, so the build must have
    // let events through at least once.
    EXPECT_GT(runden, 0);
    EXPECT_TRUE(immerGesperrt);
    EXPECT_EQ(doc->Text1->text(), "x" + fall.erwartet);
    EXPECT_EQ(doc->Text1->selStart(), 1 + fall.erwartet.size());
    EXPECT_TRUE(main->isEnabled());
    // No override cursor may be left, so every wait cursor the build set must have been restored.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    EXPECT_FALSE(hm().offenFlag(fall.form));
    EXPECT_EQ(main->focusWidget(), doc->Text1);
    EXPECT_TRUE(d.dialogs->messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Beide, AssistentenBauen,
    ::testing::Values(Assistentfall{"TabelleFarbig", "command6", "Command58", "tabellenassistent",
                                    tabelleFuellen, tabelle, 1},
                      Assistentfall{"TabelleSchwarz", "command6", "Command58", "tabellenassistent",
                                    tabelleFuellen, tabelle, 0},
                      Assistentfall{"ListeFarbig", "command5", "Command93", "listenassistent",
                                    listeFuellen, liste, 1},
                      Assistentfall{"ListeSchwarz", "command5", "Command93", "listenassistent",
                                    listeFuellen, liste, 0}),
    [](const auto &info) { return std::string(info.param.name); });
