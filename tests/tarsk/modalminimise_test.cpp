#include "dialogbedienung.h"

#include "support/titlebuttons.h"

#include "platform/services/dialogs.h"
#include "platform/services/services.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <functional>
#include <memory>
#include <ostream>

using namespace tarsk;
using namespace dialogbedienung;

namespace {

// How the user minimises the main window while a modal dialog is open.
enum class Weg {
    // Its title-bar button: the window manager minimises the whole group, main window first.
    TitelleisteDesHauptfensters,
    // A command or task bar that leaves the other windows to the program.
    NurDasHauptfenster,
};

struct Modalfall {
    const char *name;
    // Qt's own dialogs in place of the scripted answers.
    bool echteDialoge;
    // Opens the modal dialog; returns once it is closed.
    std::function<void(MDIForm1 *)> oeffnen;
};

void PrintTo(const Modalfall &fall, std::ostream *os) {
    *os << fall.name;
}
void PrintTo(Weg weg, std::ostream *os) {
    *os << (weg == Weg::TitelleisteDesHauptfensters ? "by its title bar" : "alone");
}

void knopfDruecken(Feldtagdialog *dialog, const char *knopf) {
    ASSERT_TRUE(dialog);
    QTest::mouseClick(dialog->feld<QAbstractButton>(knopf), Qt::LeftButton);
}

const Modalfall modalfaelle[] = {
    {"UrlComposerOverATagDialog", false,
     [](MDIForm1 *main) { knopfDruecken(paletteDruecken(main, "C2"), "Command1"); }},
    {"BodysColourChooser", true,
     [](MDIForm1 *main) { knopfDruecken(paletteDruecken(main, "C2"), "Command8"); }},
    {"PageWizardStep", false, [](MDIForm1 *main) { main->action("assistent")->trigger(); }},
    {"MessageBox", true, [](MDIForm1 *main) { main->action("inhalt")->trigger(); }},
    {"FileDialog", true, [](MDIForm1 *main) { main->action("offnen")->trigger(); }},
};

class ModalMinimise : public TarskTest,
                      public ::testing::WithParamInterface<std::tuple<Modalfall, Weg>> {
protected:
    void SetUp() override {
        TarskTest::SetUp();
        // A main window closed by an earlier test may have asked the application to quit, which
        // would end every modal dialog at once; one turn of the application loop clears that.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        if (fall().echteDialoge) {
            platform::installDialogs(std::make_unique<platform::QtDialogs>());
            d.dialogs = nullptr;
        }
    }
    const Modalfall &fall() const { return std::get<0>(GetParam()); }
    Weg weg() const { return std::get<1>(GetParam()); }

    // Windows of the main window that are on the screen: shown and not minimised.
    QList<QPointer<QWidget>> aufDemBildschirm() const {
        QList<QPointer<QWidget>> out;
        for (QWidget *w : testing_support::shownWindowsBeside(*main))
            if (!w->isMinimized())
                out << w;
        return out;
    }
};

} // namespace

// Minimising the main window takes every window of the program along, the modal dialog too,
// which stays open; restoring the main window brings them all back, the modal dialog active with
// the keyboard.
TEST_P(ModalMinimise, TheDialogGoesAndComesBackWithTheMainWindow) {
    neu();
    main->showNormal();
    main->setGeometry(40, 40, 700, 500);
    bool gesehen = false;
    const auto pruefen = [&](QWidget &modal) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&modal));
        const QList<QPointer<QWidget>> vorher = aufDemBildschirm();
        ASSERT_TRUE(vorher.contains(&modal));

        if (weg() == Weg::TitelleisteDesHauptfensters) {
            testing_support::pointAtTitleBar(*main);
            main->setWindowState(main->windowState() | Qt::WindowMinimized);
            for (QWidget *w : testing_support::shownWindowsBeside(*main))
                w->setWindowState(w->windowState() | Qt::WindowMinimized);
        } else {
            QCursor::setPos(modal.frameGeometry().center());
            main->showMinimized();
        }
        QTest::qWait(300); // the minimise guard answers after 100 ms
        EXPECT_TRUE(main->isMinimized());
        EXPECT_TRUE(aufDemBildschirm().isEmpty()) << "a window stayed on the empty screen";
        EXPECT_EQ(QApplication::activeModalWidget(), &modal) << "the dialog was ended";
        // The window the dialog stands over is minimised, not hidden: a window manager forgets
        // which window a dialog belongs to when that window is withdrawn.
        for (QWidget *w = modal.parentWidget(); w && w->window() != main;
             w = w->window()->parentWidget())
            EXPECT_TRUE(w->window()->isVisible()) << w->window()->windowTitle().toStdString();

        testing_support::restoreWindow(*main);
        EXPECT_TRUE(testing_support::warten([&] {
            return QGuiApplication::focusWindow() == modal.windowHandle() && !modal.isMinimized();
        }));
        EXPECT_FALSE(main->isMinimized());
        for (const QPointer<QWidget> &w : vorher) {
            ASSERT_TRUE(w);
            EXPECT_TRUE(w->isVisible() && !w->isMinimized()) << w->windowTitle().toStdString();
        }
        QWidget *fokus = QApplication::focusWidget();
        ASSERT_TRUE(fokus);
        EXPECT_EQ(fokus->window(), &modal);
        EXPECT_EQ(QApplication::activeModalWidget(), &modal);
    };
    const auto handeln = [&](QWidget &modal) {
        gesehen = true;
        pruefen(modal);
        // A wizard step has no close box: it is left without going on.
        if (auto *dialog = qobject_cast<QDialog *>(&modal))
            dialog->done(QDialog::Rejected);
    };
    testing_support::onModalWindow([this] { fall().oeffnen(main); }, handeln);
    EXPECT_TRUE(gesehen);
}

INSTANTIATE_TEST_SUITE_P(Dialoge, ModalMinimise,
                         ::testing::Combine(::testing::ValuesIn(modalfaelle),
                                            ::testing::Values(Weg::TitelleisteDesHauptfensters,
                                                              Weg::NurDasHauptfenster)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Weg::TitelleisteDesHauptfensters
                                         ? "ByItsTitleBar"
                                         : "Alone");
                         });
