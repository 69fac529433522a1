#include "fixture.h"

#include "support/titlebuttons.h"

#include "assistenten/assistent1.h"
#include "assistenten/assistent2.h"
#include "assistenten/assistent3.h"
#include "assistenten/assistent4.h"
#include "assistenten/assistent5.h"
#include "hauptfenster/einstellungen.h"
#include "infofenster/form6.h"
#include "infofenster/infos.h"
#include "infofenster/splash.h"
#include "url/urleingabe.h"
#include "url/urlzeilen.h"
#include "vorschau/quickview1.h"
#include "vorschau/urlquick.h"

#include <QLineEdit>
#include <QPointer>
#include <QSet>

#include <functional>
#include <memory>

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
    int werkzeuge = 0;
    for (const ToolWindowInfo &info : werkzeugfenster) {
        const QString form = QString::fromLatin1(info.form.data(), qsizetype(info.form.size()));
        if (!fensterfabrikVorhanden(form))
            continue;
        QPointer<QWidget> fenster = werkzeugfensterOeffnen(form);
        expectTitleButtons(fenster, form, TitleButton::Close);
        ++werkzeuge;
        if (fenster)
            fenster->close();
        QApplication::processEvents();
    }
    EXPECT_GE(werkzeuge, 3);

    QString seite;
    QLineEdit ziel;
    const std::vector<std::tuple<QString, std::function<QWidget *()>, platform::TitleButtons>>
        formen = {
            {"Einstellungen", [&] { return new Einstellungen(main); }, TitleButton::Close},
            {"urlquick", [&] { return new Urlquick(main); }, TitleButton::Close},
            {"quickview1", [&] { return new Quickview1(main); }, allTitleButtons},
            {"infos", [&] { return new Infos(main); }, TitleButton::None},
            {"Form6", [&] { return new Form6(main); }, TitleButton::None},
            {"assistent1", [&] { return new assistent1(seite, main); }, TitleButton::None},
            {"assistent2", [&] { return new assistent2(seite, main); }, TitleButton::None},
            {"assistent3", [&] { return new assistent3(seite, main); }, TitleButton::None},
            {"assistent4", [&] { return new assistent4(seite, main); }, TitleButton::None},
            {"assistent5", [&] { return new assistent5(seite, main); }, TitleButton::None},
            {"urleingabe", [&] { return new urleingabe(urlzeilen[0], &ziel, main); },
             TitleButton::Close},
            {"splash", [&] { return new Splash; }, TitleButton::None},
        };
    for (const auto &[name, bauen, knoepfe] : formen) {
        std::unique_ptr<QWidget> form(bauen());
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        expectTitleButtons(form.get(), name, knoepfe);
    }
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

    QString seite;
    QLineEdit ziel;
    const std::vector<std::function<QWidget *()>> formen = {
        [&] { return new Einstellungen(main); },
        [&] { return new Urlquick(main); },
        [&] { return new Quickview1(main); },
        [&] { return new Infos(main); },
        [&] { return new Form6(main); },
        [&] { return new assistent1(seite, main); },
        [&] { return new assistent2(seite, main); },
        [&] { return new assistent3(seite, main); },
        [&] { return new assistent4(seite, main); },
        [&] { return new assistent5(seite, main); },
        [&] { return new urleingabe(urlzeilen[0], &ziel, main); },
    };
    for (const auto &bauen : formen) {
        QPointer<QWidget> form(bauen());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        walkAndClose();
        delete form;
    }
    for (const QString &form : werkzeuge)
        EXPECT_TRUE(walked.contains(form)) << form.toStdString();
    EXPECT_EQ(walked.size(), werkzeuge.size() + qsizetype(formen.size()));
    testing_support::expectEveryWindowWalked(*main, walked);
}
