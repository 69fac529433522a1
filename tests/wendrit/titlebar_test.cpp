#include "fixture.h"
#include "pictures.h"

#include "support/titlebuttons.h"

#include "filepanel.h"
#include "tcomform.h"
#include "templatepanel.h"
#include "tnewform.h"
#include "tsetpersform.h"

#include <QListWidget>
#include <QPushButton>

using testing_support::allTitleButtons;
using testing_support::expectTitleButtons;
using testing_support::TitleButton;

// Every form of the program with the title-bar buttons it has: the main window all three, the
// resizable exit dialog a close box and a maximise button (never a minimise button that could
// hide the main window behind a question), the fixed dialogs a close box only.
TEST_F(WendritTest, EveryFormHasItsOwnTitleBarButtonsOnly) {
    expectTitleButtons(main, "TMain", allTitleButtons);
    expectTitleButtons(tmain().exitform(), "Texitform", TitleButton::Close | TitleButton::Maximise);
    expectTitleButtons(tmain().newform(), "Tnewform", TitleButton::Close);
    wendrit::Tsetpersform settings(main, tmain().document(), tmain().settings());
    expectTitleButtons(&settings, "Tsetpersform", TitleButton::Close);
}

namespace {

class MinimiseTest : public WendritTest {
protected:
    // Minimises each window shown besides the main window.
    void walk() { testing_support::expectMinimisingLeavesMainShown(*main, walked); }
    // Walks the windows once a command has shown its own, then closes them again.
    void walkModeless(const std::function<void()> &open) {
        open();
        QApplication::processEvents();
        walk();
        for (QWidget *window : testing_support::shownWindowsBeside(*main))
            window->close();
        QApplication::processEvents();
    }
    // Walks the windows while the modal window a command opens is shown; then `inside` acts in
    // it and, unless it has closed it, the window is closed.
    void walkModal(const std::function<void()> &open,
                   const std::function<void(QWidget &)> &inside = {}) {
        testing_support::onModalWindow(open, [=, this](QWidget &modal) {
            walk();
            if (inside)
                inside(modal);
        });
    }
    static void click(QWidget &window, const char *button) {
        auto *pressed = window.findChild<QPushButton *>(QString::fromLatin1(button));
        ASSERT_TRUE(pressed) << button;
        QTest::mouseClick(pressed, Qt::LeftButton);
    }
    void showPicture(const QString &name) {
        QListWidget *files = tmain().filePanel()->flist;
        const auto found = files->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        files->scrollToItem(found[0]);
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                          files->visualItemRect(found[0]).center());
    }
    void templatePopup(const char *item) {
        QAction *action = tmain().vpanel()->VorlagenPopup->findChild<QAction *>(item);
        ASSERT_TRUE(action) << item;
        action->trigger();
    }

    QSet<QString> walked;
};

} // namespace

// A window manager minimises a window together with the window it belongs to. Whatever window
// the program opens, opened as the user opens it, minimising it leaves the main window on the
// screen: behind a modal window the program would be blocked and out of sight.
TEST_F(MinimiseTest, MinimisingAnyWindowLeavesTheMainWindowShown) {
    writeFile("bild.gif", wendrit_testing::gifFile(40, 30));
    writeFile("bild.jpg", wendrit_testing::jpegBytes(40, 30));
    tmain().filePanel()->setFolder(dir.path());
    tmain().filePanel()->imageMode->trigger();
    tmain().vpanel()->setFolder(dir.path());

    walkModeless([this] { trigger("Suchen1"); });
    walkModeless([this] { trigger("ErweitertesErsetzen1"); });
    walkModeless([this] { trigger("FehlerinQuelltextfinden1"); });
    walkModeless([this] { showPicture("bild.gif"); });
    walkModeless([this] { showPicture("bild.jpg"); });
    walkModeless([this] { trigger("NeuesHTMLDokument1"); });
    walkModal([this] { trigger("Einstellungen1"); });
    walkModal([this] { trigger("anpassen"); },
              [this](QWidget &list) { walkModal([&list] { click(list, "Bearbeiten"); }); });
    walkModal([this] { templatePopup("NeuerBefehl1"); });
    walkModal([this] { templatePopup("Vorlagenverzeichnisauswhlen1"); });
    openWritten("seite.htm", "<p>", "x"); // a changed document: closing asks which to save
    walkModal([this] { trigger("Beenden1"); },
              [](QWidget &exit) { click(exit, "Button1"); }); // "Zurück ins Programm"
    EXPECT_TRUE(main->isVisible());

    const QSet<QString> expected = {"Suchen",  "ersetzen", "errorlog",     "gifform",
                                    "JPGFORM", "Tnewform", "Tsetpersform", "comform",
                                    "bform",   "vsetform", "Texitform"};
    EXPECT_EQ(walked, expected);
    // Each window the program keeps was tried: a new one must be opened above.
    testing_support::expectEveryWindowWalked(*main, walked);
}
