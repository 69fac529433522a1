/*
 * Shows every form of the program at a fixed main-window size and checks that no label or button
 * text is cut and that no one-line field limits its text length. everyForm walks the main window,
 * the exit and new forms, each settings page, and the search, replace, error log, command, command
 * editor and folder windows. It hands each one to a callback while it is shown. One further test
 * builds a small form that must report exactly one cut text.
 */
#include "fixture.h"

#include "support/fieldlength.h"
#include "support/textfit.h"

#include "tbform.h"
#include "tcomform.h"
#include "terrorlog.h"
#include "tersetzen.h"
#include "tnewform.h"
#include "tsetpersform.h"
#include "tsuchen.h"
#include "tvsetform.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <functional>

namespace {

class TextFitTest : public WendritTest {
protected:
    // Every form of the program as the user sees it, one after the other; `look` sees each while
    // it is shown, the settings dialog once for each of its pages.
    void everyForm(const std::function<void(QWidget *form, const QString &name)> &look) {
        // A fixed window size makes the results independent of the screen, and processEvents lets
        // layouts settle before looking.
        main->showNormal();
        main->resize(646, 485);
        QApplication::processEvents();
        // The longest texts the status panels show.
        tmain().status()[0]->setText("Offene Dateien :999");
        tmain().status()[1]->setText("Bytes : 99999999");
        tmain().status()[2]->setText("Position : 99999999");
        tmain().status()[3]->setText("Nicht geändert");
        look(main, "TMain");
        for (QWidget *dialog : {static_cast<QWidget *>(tmain().exitform()),
                                static_cast<QWidget *>(tmain().newform())}) {
            // Each dialog is shown without a modal loop and hidden again, so the next one is
            // looked at alone.
            dialog->show();
            QApplication::processEvents();
            look(dialog, dialog->objectName());
            dialog->hide();
        }
        {
            // The settings form lives only in this block, and each page is made current in turn
            // before it is looked at.
            wendrit::Tsetpersform settings(main, tmain().document(), tmain().settings());
            settings.show();
            for (int page = 0; page < settings.TabbedNotebook1->count(); ++page) {
                settings.TabbedNotebook1->setCurrentIndex(page);
                QApplication::processEvents();
                look(&settings, QStringLiteral("setpersform, page %1").arg(page));
            }
        }
        // The search dialog's next and back buttons are shown explicitly, so their texts are
        // checked too.
        tmain().Suchen()->showDialog();
        tmain().Suchen()->next->show();
        tmain().Suchen()->back->show();
        tmain().ersetzen()->showDialog();
        tmain().errorlog()->showCheck();
        wendrit::Tcomform commands(main, tmain().settings().user);
        wendrit::Tbform editor(main);
        wendrit::Tvsetform folders(main, dir.path());
        for (QWidget *window :
             std::initializer_list<QWidget *>{tmain().Suchen(), tmain().ersetzen(),
                                              tmain().errorlog(), &commands, &editor, &folders}) {
            window->show();
            QApplication::processEvents();
            look(window, window->objectName());
            window->hide();
        }
    }
};

} // namespace

TEST_F(TextFitTest, EveryTextOfEveryFormFits) {
    everyForm([this](QWidget *form, const QString &name) {
        EXPECT_EQ(testing_support::cutTextLines(form), QStringList()) << name.toStdString();
        // Beyond fitting, the exit form's size is pinned at 507 by 240.
        if (form == tmain().exitform())
            EXPECT_EQ(tmain().exitform()->size(), QSize(507, 240));
    });
}

// No one-line field of any form cuts a long text at Qt's default limit.
TEST_F(TextFitTest, EveryOneLineFieldTakesATextOfAnyLength) {
    // Counting the checked fields across all forms keeps the test from passing when none are
    // found.
    int fields = 0;
    everyForm([&](QWidget *form, const QString &name) {
        fields += testing_support::oneLineFields(form);
        EXPECT_EQ(testing_support::fieldsCuttingLongTexts(form), QStringList())
            << name.toStdString();
    });
    EXPECT_GE(fields, 20);
}

// The mnemonic "&" is dropped in the reported line, and "&&" shows a single "&" that fits, so only
// the narrow button is reported.
TEST(TextFit, ACutTextIsFound) {
    QWidget form;
    auto *button = new QPushButton("&Beenden ohne zu speichern", &form);
    button->setObjectName("eng");
    button->setGeometry(0, 0, 60, 20);
    auto *label = new QLabel("&&", &form);
    label->setGeometry(0, 30, 60, 20);
    form.show();
    const QStringList misfits = testing_support::cutTextLines(&form);
    ASSERT_EQ(misfits.size(), 1);
    EXPECT_TRUE(misfits[0].startsWith("eng: Beenden ohne zu speichern"));
}
