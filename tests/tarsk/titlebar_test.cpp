#include "fixture.h"
#include "formen.h"

#include "support/titlebuttons.h"

#include <QPointer>
#include <QSet>

#include <map>
#include <memory>
#include <vector>

using namespace tarsk;
using testing_support::allTitleButtons;
using testing_support::expectTitleButtons;
using testing_support::TitleButton;

// Every form of the program with the title-bar buttons it has: the main window and the HTML
// viewer all three, the dialogs and tool windows a close box only, the hints, the wizard steps
// and the splash window none. (Document windows live inside the main window.)
TEST_F(TarskTest, EveryFormHasItsOwnTitleBarButtonsOnly) {
    neu();
    expectTitleButtons(main, "MDIForm1", allTitleButtons);
    formen::jedesWerkzeugfenster([](QWidget *fenster, const QString &form) {
        expectTitleButtons(fenster, form, TitleButton::Close);
    });

    const std::map<QString, platform::TitleButtons> knoepfe = {
        {"Einstellungen", TitleButton::Close}, {"urlquick", TitleButton::Close},
        {"quickview1", allTitleButtons},       {"infos", TitleButton::None},
        {"Form6", TitleButton::None},          {"assistent1", TitleButton::None},
        {"assistent2", TitleButton::None},     {"assistent3", TitleButton::None},
        {"assistent4", TitleButton::None},     {"assistent5", TitleButton::None},
        {"splash", TitleButton::None},
    };
    formen::Liste liste(main);
    for (const formen::Form &bau : liste.einzeln) {
        if (!bau.eigenesFenster)
            continue;
        std::unique_ptr<QWidget> form(bau.bauen());
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        expectTitleButtons(form.get(), bau.name, knoepfe.at(bau.name));
    }
    // The URL composers are one form on different rows.
    std::unique_ptr<QWidget> url(liste.urlEingaben.front().bauen());
    url->setAttribute(Qt::WA_DeleteOnClose, false);
    expectTitleButtons(url.get(), "urleingabe", TitleButton::Close);
}

// A window manager minimises a window together with the window it belongs to. Whatever window
// the program opens (every tool window by its form name, the other forms as they are built),
// minimising it leaves the main window on the screen.
TEST_F(TarskTest, MinimisingAnyWindowLeavesTheMainWindowShown) {
    neu();
    QSet<QString> walked;
    const auto walkAndClose = [&] {
        testing_support::expectMinimisingLeavesMainShown(*main, walked);
        for (QWidget *fenster : testing_support::shownWindowsBeside(*main))
            fenster->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const QStringList werkzeuge = fensterfabrikNamen();
    for (const QString &form : werkzeuge) {
        werkzeugfensterOeffnen(form);
        QApplication::processEvents();
        walkAndClose();
    }
    EXPECT_GE(werkzeuge.size(), 3);

    formen::Liste liste(main);
    std::vector<const formen::Form *> amHauptfenster;
    for (const formen::Form &bau : liste.einzeln)
        if (bau.amHauptfenster)
            amHauptfenster.push_back(&bau);
    amHauptfenster.push_back(&liste.urlEingaben.front());
    for (const formen::Form *bau : amHauptfenster) {
        QPointer<QWidget> form(bau->bauen());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        walkAndClose();
        delete form;
    }
    for (const QString &form : werkzeuge)
        EXPECT_TRUE(walked.contains(form)) << form.toStdString();
    EXPECT_EQ(walked.size(), werkzeuge.size() + qsizetype(amHauptfenster.size()));
    testing_support::expectEveryWindowWalked(*main, walked);
}
