/*
 * Drives user commands through their windows: the slots in the settings, the menu items that wrap
 * the editor's selection in a slot's start and end text, the list dialog Tcomform and the editor
 * Tbform. Both dialogs are modal, so each test arms its actions with whenModal before the click or
 * trigger that opens the dialog. The actions then run inside the dialog's own loop. Results are
 * checked in the settings, on the menu and in the file written at close.
 */
#include "fixture.h"
#include "modal.h"

#include "tbform.h"
#include "tcomform.h"
#include "tvsetform.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using wendrit::Tbform;
using wendrit::Tcomform;
using wendrit_testing::whenModal;

namespace {

class UserCommandTest : public WendritTest {
protected:
    // Opens "&Anpassen...", runs the steps in the list dialog, then "&Beenden".
    void customise(std::function<void(Tcomform &)> steps) {
        // This must be armed before trigger, which returns only after the modal dialog has closed.
        // The click on Button2 after the steps is what closes it.
        whenModal<Tcomform>([steps](Tcomform &form) {
            steps(form);
            QTest::mouseClick(form.Button2, Qt::LeftButton);
        });
        trigger("anpassen");
    }
    // Edits the selected slot in the command editor.
    static void edit(Tcomform &form, const QString &name, const QString &start, const QString &end,
                     bool ok) {
        // ok picks OK to keep the edit or Abbrechen to drop it. The handler is armed before
        // Bearbeiten opens the editor.
        whenModal<Tbform>([=](Tbform &editor) {
            editor.name->setText(name);
            editor.start->setText(start);
            editor.ende->setText(end);
            QTest::mouseClick(ok ? editor.OK : editor.Abbrechen, Qt::LeftButton);
        });
        QTest::mouseClick(form.Bearbeiten, Qt::LeftButton);
    }
};

} // namespace

// With slot 4 "<b><//></b>" and all of "Text" selected, UPPER gives "<B>Text</B>" with the caret
// after it at 11. With nothing selected at 1 in "ab", the tags go in at 1 and the caret sits
// between them at 1+3=4.
TEST_F(UserCommandTest, MenuItemsApplyTheirSlot) {
    tmain().settings().user[4] = {"Fett", "<b><//></b>"};
    const struct {
        const char *name;
        const char *item;
        bool upper;
        QString text;
        int selStart, selLength;
        QString result;
        int caret;
    } cases[] = {
        {"upper", "u4", true, "Text", 0, 4, "<B>Text</B>", 11},
        {"lower", "u4", false, "Text", 0, 4, "<b>Text</b>", 11},
        {"nothing selected", "u4", true, "ab", 1, 0, "a<B></B>b", 4},
        {"empty slot", "u0", true, "<b>x</b>", 0, 8, "<B>x</B>", 8},
    };
    for (const auto &c : cases) {
        tmain().settings().UPPER = c.upper;
        tmain().Textbox()->setText(c.text);
        tmain().Textbox()->select(c.selStart, c.selLength);
        trigger(c.item);
        EXPECT_EQ(text(), c.result) << c.name;
        EXPECT_EQ(tmain().Textbox()->selStart(), c.caret) << c.name;
        EXPECT_EQ(tmain().Textbox()->selLength(), 0) << c.name;
    }
}

// Row 0 is edited and accepted, row 1 is edited and cancelled, and row 3 is emptied with Button1.
TEST_F(UserCommandTest, EditingResettingAndCancellingSlots) {
    tmain().settings().user[3] = {"Alt", "<i><//></i>"};
    main->UpdateUserMenu();
    customise([](Tcomform &form) {
        // Ten rows, with the first row selected when the dialog opens.
        EXPECT_EQ(form.comlist->count(), 10);
        EXPECT_EQ(form.comlist->currentRow(), 0);
        EXPECT_EQ(form.comlist->item(3)->text(), QString("Alt"));
        edit(form, "Fett", "<b>", "</b>", true);
        EXPECT_EQ(form.comlist->item(0)->text(), QString("Fett"));
        form.comlist->setCurrentRow(1);
        // Cancelling leaves the empty slot as it was.
        edit(form, "Nichts", "<x>", "</x>", false);
        EXPECT_EQ(form.comlist->item(1)->text(), QString("-leer-"));
        form.comlist->setCurrentRow(3);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        EXPECT_EQ(form.comlist->item(3)->text(), QString("-leer-"));
    });
    // Once the dialog is closed, the menu items and the settings both carry the changes. The
    // stored body joins start and end with the separator.
    EXPECT_EQ(main->action("u0")->text(), QString("Fett"));
    EXPECT_EQ(tmain().settings().user[0].body, QString("<b><//></b>"));
    EXPECT_EQ(main->action("u1")->text(), QString("-leer-"));
    EXPECT_EQ(tmain().settings().user[1].body, QString());
    EXPECT_EQ(main->action("u3")->text(), QString("-leer-"));
    EXPECT_EQ(tmain().settings().user[3].body, QString());

    // The editor shows a stored slot split at its first separator.
    tmain().settings().user[5] = {"Drei", "a<//>b<//>c"};
    customise([](Tcomform &form) {
        form.comlist->setCurrentRow(5);
        whenModal<Tbform>([](Tbform &editor) {
            EXPECT_EQ(editor.name->text(), QString("Drei"));
            EXPECT_EQ(editor.start->text(), QString("a"));
            EXPECT_EQ(editor.ende->text(), QString("b<//>c"));
            // Closing by the close box is not accepting, so slot 5 must stay unchanged below.
            editor.close(); // the close box: not accepted
        });
        const QPoint at = form.comlist->visualItemRect(form.comlist->item(5)).center();
        // The click selects row 5, and the double click opens the editor on it without Bearbeiten.
        QTest::mouseClick(form.comlist->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(form.comlist->viewport(), Qt::LeftButton, {}, at);
    });
    EXPECT_EQ(tmain().settings().user[5].body, QString("a<//>b<//>c"));

    // The file is written at close with CR LF line ends. An emptied slot is written with the name
    // "-leer-" and an empty body.
    ASSERT_TRUE(closeProgram());
    const QByteArray written = readFile(wendrit::settingsFilePath());
    EXPECT_TRUE(written.contains("\r\nCN0=Fett\r\nCB0=<b><//></b>\r\nCN1=-leer-\r\nCB1=\r\n"))
        << written.constData();
    EXPECT_TRUE(written.contains("\r\nCN3=-leer-\r\nCB3=\r\n"));
    EXPECT_TRUE(written.contains("\r\nCN5=Drei\r\nCB5=a<//>b<//>c\r\n"));
}

// The dialogs are built directly, not opened: only their window flags are checked.
TEST_F(UserCommandTest, ModalDialogsCannotBeMinimisedOutOfSight) {
    Tcomform commands(main, tmain().settings().user);
    Tbform editor(main);
    wendrit::Tvsetform folders(main, dir.path());
    for (QDialog *dialog : std::initializer_list<QDialog *>{&commands, &editor, &folders}) {
        const Qt::WindowFlags flags = dialog->windowFlags();
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint) << dialog->objectName().toStdString();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << dialog->objectName().toStdString();
    }
    EXPECT_TRUE(folders.windowFlags() & Qt::WindowStaysOnTopHint);
}
