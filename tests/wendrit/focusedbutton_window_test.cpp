#include "fixture.h"
#include "modal.h"

#include "support/focusedbuttons.h"

#include "folderbrowser.h"
#include "tbform.h"
#include "tcomform.h"
#include "tsetpersform.h"
#include "tvsetform.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

using testing_support::Opening;

namespace {

class FocusedButtonTest;

// Every window of the program with push or tool buttons: how it is opened afresh, and the caption
// of the button that leaves as its close box does, if any.
struct Window {
    const char *name;
    Opening (FocusedButtonTest::*opening)();
    const char *cancel;
    const char *fieldReturn; // the button Return in a one-line field presses, "" for none
};

void PrintTo(const Window &w, std::ostream *os) {
    *os << w.name;
}

class FocusedButtonTest : public WendritTest, public ::testing::WithParamInterface<Window> {
public:
    Opening userCommands();
    Opening commandEditor();
    Opening templateFolder();
    Opening settingsDialog(int page);
    Opening settingsDialog() { return settingsDialog(0); }
    Opening settingsConnections() { return settingsDialog(1); }
    Opening settingsFonts() { return settingsDialog(3); }
    Opening newDocument();
    Opening search();
    Opening projectReplace();
    Opening markupCheck();
    Opening exitDialog();

protected:
    void SetUp() override {
        WendritTest::SetUp();
        main->show();
        QDir(dir.path()).mkpath("vorlagen");
        QDir(dir.path()).mkpath("andere");
        QDir(dir.path()).mkpath("projekt");
    }

    void closeAll() {
        while (tmain().dropdown()->count()) {
            tmain().dropdown()->setCurrentIndex(0);
            emit tmain().dropdown()->activated(0);
            main->CloseDocument();
        }
    }

    // The same start for every opening.
    void reset() {
        main->show();
        closeAll();
        tmain().Textbox()->setText("Hund und Katze und Maus");
        tmain().Textbox()->select(5, 3);
        tmain().Textbox()->document()->setModified(false); // nothing to ask about on quitting
        tmain().list().current().modified = false;
        tmain().settings().AUTOR = "Alt";
        tmain().settings().user[0] = {"Fett", "<b><//></b>"};
        tmain().vpanel()->setFolder(dir.filePath("vorlagen"));
        writeFile("projekt/a.htm", "und");
        writeFile("projekt/b.htm", "und und");
        tmain().filePanel()->setFolder(dir.filePath("projekt"));
        d.dialogs->messages.clear();
        d.dialogs->messageAnswers.clear();
        d.dialogs->unscripted = 0;
    }

    // What a user can see of the program, and what the window held before it was closed.
    QString state(const QString &window) {
        QStringList lines;
        lines << "window: " + QString(window).replace(u'\n', u'|');
        lines << "text: " + text() +
                     QStringLiteral(" (%1+%2)")
                         .arg(tmain().Textbox()->selStart())
                         .arg(tmain().Textbox()->selLength());
        lines << "documents: " + entries().join(u',');
        for (const auto &m : d.dialogs->messages)
            lines << "message: " + m.title + ": " + m.text;
        lines << QStringLiteral("choosers asked: %1").arg(d.dialogs->unscripted);
        lines << "author: " + tmain().settings().AUTOR;
        lines << "command: " + tmain().settings().user[0].name + " " +
                     tmain().settings().user[0].body;
        lines << "templates: " + tmain().vpanel()->folder();
        lines << "check: " + tmain().errorlog()->info->text();
        lines << QStringLiteral("program shown: %1").arg(main->isVisible());
        QDirIterator files(dir.path(), QDir::Files, QDirIterator::Subdirectories);
        QStringList contents;
        while (files.hasNext()) {
            const QString path = files.next();
            contents << QDir(dir.path()).relativeFilePath(path) + "=" + readFile(path);
        }
        contents.sort();
        lines << contents;
        return lines.join(u'\n');
    }

    // A modal dialog the action opens: prepared, handed on, rejected if still shown.
    template <class Dialog>
    Opening modal(const std::function<void()> &open, const std::function<void(Dialog &)> &prepare) {
        return [this, open, prepare](const std::function<void(QWidget &)> &act) {
            reset();
            QString held;
            wendrit_testing::whenModal<Dialog>([&](Dialog &dialog) {
                prepare(dialog);
                act(dialog);
                held = dialog.isVisible() ? testing_support::contents(dialog) : "closed";
                if (dialog.isVisible())
                    dialog.reject();
            });
            open();
            return state(held);
        };
    }

    // A window the action shows beside the main window: prepared, handed on, closed.
    Opening beside(const char *action, const std::function<QWidget *()> &window,
                   const std::function<void(QWidget &)> &prepare) {
        return [this, action, window, prepare](const std::function<void(QWidget &)> &act) {
            reset();
            trigger(action);
            QWidget *w = window();
            EXPECT_TRUE(w->isVisible());
            prepare(*w);
            act(*w);
            const QString held = w->isVisible() ? testing_support::contents(*w) : "closed";
            w->close();
            return state(held);
        };
    }
};

Opening FocusedButtonTest::userCommands() {
    return modal<wendrit::Tcomform>([this] { trigger("anpassen"); }, [](wendrit::Tcomform &) {});
}

// Reached through "Befehl anpassen" of the user commands, left through their "Beenden".
Opening FocusedButtonTest::commandEditor() {
    return [this](const std::function<void(QWidget &)> &act) {
        return modal<wendrit::Tcomform>([this] { trigger("anpassen"); },
                                        [&act](wendrit::Tcomform &list) {
                                            wendrit_testing::whenModal<wendrit::Tbform>(
                                                [&act](wendrit::Tbform &editor) {
                                                    editor.name->setText("Neu");
                                                    act(editor);
                                                    if (editor.isVisible())
                                                        editor.reject();
                                                });
                                            list.Bearbeiten->click();
                                            list.Button2->click();
                                        })([](QWidget &) {});
    };
}

Opening FocusedButtonTest::templateFolder() {
    return modal<wendrit::Tvsetform>(
        [this] {
            tmain()
                .vpanel()
                ->VorlagenPopup->findChild<QAction *>("Vorlagenverzeichnisauswhlen1")
                ->trigger();
        },
        [this](wendrit::Tvsetform &form) { form.vdir->setFolder(dir.filePath("andere")); });
}

// On one of its pages; the editor page holds the font buttons.
Opening FocusedButtonTest::settingsDialog(int page) {
    return modal<wendrit::Tsetpersform>([this] { trigger("Einstellungen1"); },
                                        [page](wendrit::Tsetpersform &form) {
                                            form.name->setText("Neu");
                                            form.TabbedNotebook1->setCurrentIndex(page);
                                        });
}

Opening FocusedButtonTest::newDocument() {
    return beside(
        "NeuesHTMLDokument1", [this] { return tmain().newform(); },
        [](QWidget &w) { static_cast<wendrit::Tnewform &>(w).title->setText("Titel"); });
}

// After "Suchen" and "Vorwärts", so that every button shows.
Opening FocusedButtonTest::search() {
    return beside(
        "Suchen1", [this] { return tmain().Suchen(); },
        [](QWidget &w) {
            auto &form = static_cast<wendrit::TSuchen &>(w);
            form.s->setText("und");
            form.e->setText("x");
            form.upper->setChecked(false);
            form.SpeedButton1->click();
            form.next->click();
        });
}

// "a.htm" in the list of files to replace in, "b.htm" chosen beside it; "Alles ersetzen" is
// confirmed.
Opening FocusedButtonTest::projectReplace() {
    return beside(
        "ErweitertesErsetzen1", [this] { return tmain().ersetzen(); },
        [this](QWidget &w) {
            auto &form = static_cast<wendrit::Tersetzen &>(w);
            form.browser->setFolder(dir.filePath("projekt"));
            form.s->setText("und");
            form.e->setText("x");
            form.Liste->clear();
            form.Liste->addItem(dir.filePath("projekt/a.htm"));
            form.Liste->item(0)->setSelected(true);
            form.files->clearSelection();
            form.files->findItems("b.htm", Qt::MatchExactly).value(0)->setSelected(true);
            d.dialogs->messageAnswers.push_back(platform::mb::Ok);
        });
}

// The text changed after the check ran.
Opening FocusedButtonTest::markupCheck() {
    return beside(
        "FehlerinQuelltextfinden1", [this] { return tmain().errorlog(); },
        [this](QWidget &) { tmain().Textbox()->setText("<b><i>\"'"); });
}

// With one changed document.
Opening FocusedButtonTest::exitDialog() {
    return modal<wendrit::Texitform>(
        [this] {
            openWritten("ende.htm", "a", "1");
            trigger("Beenden1");
        },
        [](wendrit::Texitform &) {});
}

const Window windows[] = {
    {"UserCommands", &FocusedButtonTest::userCommands, "&Beenden", nullptr},
    {"CommandEditor", &FocusedButtonTest::commandEditor, "Abbrechen", "OK"},
    {"TemplateFolder", &FocusedButtonTest::templateFolder, "Abbrechen", nullptr},
    {"Settings", &FocusedButtonTest::settingsDialog, "&Abbrechen", ""},
    {"SettingsConnections", &FocusedButtonTest::settingsConnections, "&Abbrechen", ""},
    {"SettingsFonts", &FocusedButtonTest::settingsFonts, "&Abbrechen", nullptr},
    {"NewDocument", &FocusedButtonTest::newDocument, "&Abbrechen", "&Erstellen"},
    {"Search", &FocusedButtonTest::search, nullptr, ""},
    {"ProjectReplace", &FocusedButtonTest::projectReplace, nullptr, ""},
    {"MarkupCheck", &FocusedButtonTest::markupCheck, nullptr, nullptr},
    {"Exit", &FocusedButtonTest::exitDialog, "Zurück ins Programm", nullptr},
};

} // namespace

// Return and keypad Enter press the focused button, a "..." beside a field too, as Space does; the
// cancelling button closes the window and changes nothing, every other button does something a user
// sees.
TEST_P(FocusedButtonTest, EnterPressesTheFocusedButton) {
    const auto outcomes = testing_support::checkEveryButton((this->*GetParam().opening)());
    const QString nothing = outcomes.closed + "\nmodal windows: ";
    ASSERT_EQ(outcomes.byButton.size(), std::size_t(outcomes.captions.size()));
    for (qsizetype i = 0; i < outcomes.captions.size(); ++i) {
        SCOPED_TRACE(outcomes.captions[i].toStdString());
        const QString after = outcomes.byButton[std::size_t(i)];
        // Beyond what the window held: a button that closes it must leave more behind.
        const QString beyond = after.section(u'\n', 1);
        if (GetParam().cancel && outcomes.captions[i] == GetParam().cancel) {
            EXPECT_EQ(beyond, nothing.section(u'\n', 1));
        } else {
            EXPECT_NE(after, nothing);
            if (after.startsWith("window: closed"))
                EXPECT_NE(beyond, nothing.section(u'\n', 1));
        }
    }
}

// Return in a one-line field does what it did before: the window's default button, where it has
// one, or nothing.
TEST_P(FocusedButtonTest, ReturnInAOneLineField) {
    if (!GetParam().fieldReturn)
        GTEST_SKIP() << "no one-line field";
    const Opening opening = (this->*GetParam().opening)();
    const QString field = opening([](QWidget &window) {
        QLineEdit *edit = nullptr;
        for (QLineEdit *e : window.findChildren<QLineEdit *>())
            if (!edit && e->isVisible())
                edit = e;
        ASSERT_TRUE(edit);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
    });
    const QString nothing = opening([](QWidget &) {});
    const QString pressed = opening([](QWidget &window) {
        for (QPushButton *b : window.findChildren<QPushButton *>())
            if (b->text() == GetParam().fieldReturn)
                b->click();
    });
    EXPECT_EQ(field, *GetParam().fieldReturn ? pressed : nothing);
}

INSTANTIATE_TEST_SUITE_P(Windows, FocusedButtonTest, ::testing::ValuesIn(windows),
                         [](const auto &info) { return std::string(info.param.name); });

// The settings dialog has no default button: Return on its page tabs presses nothing, on every
// page.
TEST_F(WendritTest, ReturnOnTheSettingsPagesPressesNothing) {
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        QStringList clicked;
        wendrit_testing::whenModal<wendrit::Tsetpersform>([&](wendrit::Tsetpersform &form) {
            for (QPushButton *b : form.findChildren<QPushButton *>())
                QObject::connect(b, &QPushButton::clicked, [&clicked, b] { clicked << b->text(); });
            form.TabbedNotebook1->setCurrentIndex(page);
            QWidget *tabs = form.TabbedNotebook1->tabBar();
            tabs->setFocus();
            QTest::keyClick(tabs, Qt::Key_Return);
            EXPECT_TRUE(form.isVisible());
            form.reject();
        });
        trigger("Einstellungen1");
        EXPECT_EQ(clicked, QStringList());
        EXPECT_EQ(d.dialogs->unscripted, 0);
    }
}
