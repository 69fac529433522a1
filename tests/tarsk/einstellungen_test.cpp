/*
 * Drives the options dialog through the main menu and checks what it shows, what its buttons write
 * to the settings store and how the colour option reaches the running program. Each test goes
 * through withDialog, which queues its steps on a zero-delay timer before the menu action so they
 * run while the modal dialog is shown. File chooser answers come from the fixture's scripted
 * dialog queue, and stored reads the settings back afterwards.
 */
#include "fixture.h"

#include "dokument/tagengine.h"
#include "hauptfenster/einstellungen.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

using tarsk::Einstellungen;

namespace {

class OptionsTest : public TarskTest {
protected:
    // Opens the dialog from the menu and runs `steps` on it while it is shown.
    void withDialog(const std::function<void(Einstellungen &)> &steps) {
        bool ran = false;
        // A zero-delay timer fires only once an event loop runs; the check of ran after trigger
        // expects that loop to be the dialog's modal one, so the steps see the dialog while it is
        // on screen.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<Einstellungen *>(QApplication::activeModalWidget());
            // ASSERT_NE in a lambda returns only from the lambda, so ran stays false and the
            // EXPECT_TRUE after trigger reports the failure as well.
            ASSERT_NE(dialog, nullptr);
            ran = true;
            steps(*dialog);
            // The steps may already have closed the dialog with OK or Abbrechen; otherwise reject
            // ends the modal loop so that trigger can return.
            if (dialog->isVisible())
                dialog->reject(); // never leave the test hanging in the dialog
        });
        trigger("optionen");
        EXPECT_TRUE(ran);
    }

    // Gives nullopt for a key never written, which is how the cancel test tells "nothing written"
    // apart from an empty browser path.
    static std::optional<QString> stored(const QString &key) {
        return testing_support::storedSetting(key);
    }
};

} // namespace

// With nothing stored, the browser field is empty and both boxes are ticked; OK (Command2) is the
// default button, closes the dialog and writes all three keys, the empty path included.
TEST_F(OptionsTest, FreshStoreShowsDefaultsAndOkWritesThem) {
    withDialog([&](Einstellungen &dlg) {
        EXPECT_EQ(dlg.windowTitle(), QString("Optionen"));
        EXPECT_EQ(dlg.Text1->text(), QString());
        EXPECT_TRUE(dlg.Check1->isChecked());
        EXPECT_TRUE(dlg.Check2->isChecked());
        EXPECT_EQ(dlg.Check1->text(), QString("&Startbildschirm anzeigen"));
        EXPECT_EQ(dlg.Check2->text(), QString("&Tags farbig kennzeichnen"));
        EXPECT_TRUE(dlg.Command2->isDefault());
        EXPECT_FALSE(dlg.Label2->isVisible());
        EXPECT_FALSE(dlg.Command4->isVisible());
        EXPECT_EQ(dlg.y(), 1950 / 15);
        dlg.Command2->click();
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_EQ(stored("browser"), QString(""));
    EXPECT_EQ(stored("splash"), QString("1"));
    EXPECT_EQ(stored("Color"), QString("1"));
}

// One chooser answer is queued before opening; Command1 asks once for a file to open, not to save,
// and puts the path, spaces and all, into Text1. Abbrechen then writes none of the three keys,
// although Check1 was changed.
TEST_F(OptionsTest, PickedBrowserGoesIntoTheFieldAndAbbrechenWritesNothing) {
    const QString browser = "/opt/Mein Browser/browser";
    d.dialogs->fileAnswers.push_back(browser);
    withDialog([&](Einstellungen &dlg) {
        dlg.Check1->setChecked(false);
        dlg.Command1->click();
        EXPECT_EQ(dlg.Text1->text(), browser);
        dlg.Command3->click();
        EXPECT_FALSE(dlg.isVisible());
    });
    ASSERT_EQ(d.dialogs->fileCalls.size(), 1u);
    const auto &call = d.dialogs->fileCalls[0];
    EXPECT_FALSE(call.save);
    EXPECT_EQ(call.request.title, QString("Browser auswählen"));
    EXPECT_EQ(call.request.filter, QString("*.exe;*.com|*.exe;*.com|*.*|*.*"));
    EXPECT_EQ(call.request.flags, 2054);
    EXPECT_EQ(call.request.filterIndex, 2); // all files: programs here have no extension
    for (const char *key : {"browser", "splash", "Color"})
        EXPECT_FALSE(stored(key)) << key;
}

TEST_F(OptionsTest, CancelledPickKeepsTheBrowserInTheField) {
    setSetting("browser", "/usr/bin/browser");
    // A nullopt answer stands for a cancelled chooser, so Text1 keeps the stored path and OK
    // writes it back unchanged.
    d.dialogs->fileAnswers.push_back(std::nullopt);
    withDialog([&](Einstellungen &dlg) {
        EXPECT_EQ(dlg.Text1->text(), QString("/usr/bin/browser"));
        dlg.Command1->click();
        EXPECT_EQ(dlg.Text1->text(), QString("/usr/bin/browser"));
        dlg.Command2->click();
    });
    EXPECT_EQ(stored("browser"), QString("/usr/bin/browser"));
}

TEST_F(OptionsTest, UntickingBothWritesZerosAndColouringStopsAtOnce) {
    // A document is opened before the dialog so that a tag can be inserted afterwards; with
    // tagsfarbig at 0 the inserted "<b>" is drawn in the window text colour from its first
    // character.
    tarsk::Form2 *doc = neu();
    withDialog([&](Einstellungen &dlg) {
        dlg.Check1->click();
        dlg.Check2->click();
        dlg.Command2->click();
    });
    EXPECT_EQ(stored("splash"), QString("0"));
    EXPECT_EQ(stored("Color"), QString("0"));
    EXPECT_EQ(tarsk::hm().tagsfarbig, 0);
    doc->Text1->setText(QString());
    tarsk::tagseinfuegen("<b>");
    EXPECT_EQ(doc->Text1->colorAt(0), platform::windowTextColor());
}

// setSetting changes only the store, so tagsfarbig is still 1 before the dialog opens; opening
// reads Color into it, so it is 0 even though Abbrechen closes the dialog.
TEST_F(OptionsTest, OpeningRereadsTheColourOptionEvenWhenCancelled) {
    setSetting("Color", "0");
    setSetting("splash", "0");
    ASSERT_EQ(tarsk::hm().tagsfarbig, 1);
    withDialog([&](Einstellungen &dlg) {
        EXPECT_FALSE(dlg.Check1->isChecked());
        EXPECT_FALSE(dlg.Check2->isChecked());
        dlg.Command3->click();
    });
    EXPECT_EQ(tarsk::hm().tagsfarbig, 0);
    EXPECT_EQ(stored("Color"), QString("0"));
}
