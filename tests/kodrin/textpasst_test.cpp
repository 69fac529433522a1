/*
 * Checks that no label or button text is cut off. It covers the main window and a fresh document
 * window, then each of six dialogs opened by its menu command. textsCutOff measures each dialog's
 * texts inside the callback before Esc closes it.
 */
#include "dialoge.h"
#include "fixture.h"
#include "textpasst.h"

#include <QLabel>
#include <QStatusBar>

namespace {

using TextFitTest = KodrinTest;

TEST_F(TextFitTest, EveryFormShowsItsTextsWhole) {
    kodrin::frmChild *doc = neu();
    // Runs pending show and layout events first, so the widths measured are the final ones.
    QApplication::processEvents();
    const QList<QWidget *> forms = {main, doc};
    for (QWidget *form : forms)
        EXPECT_EQ(textsCutOff(form), QStringList()) << form->metaObject()->className();
    // The check itself sees a cut text.
    auto *label = new QLabel(QStringLiteral("ein viel zu langer Text"), main->statusBar());
    label->setFixedWidth(20);
    label->show();
    EXPECT_EQ(textsCutOff(main).size(), 1);
}

} // namespace

namespace {

using DialogTextFitTest = KodrinDialogTest;

TEST_F(DialogTextFitTest, EveryDialogShowsItsTextsWhole) {
    neu();
    for (const char *befehl :
         {"mnu_anker", "mnu_Link", "mnu_email", "mnu_grund", "mnu_Suchen", "mnu_Replace"}) {
        // Starts non-empty, so a dialog that never appears fails the comparison instead of passing
        // with nothing measured.
        QStringList abgeschnitten = {"not shown"};
        ASSERT_TRUE(bedienen(befehl, {{}, {}, Schluss::Esc},
                             [&](kodrin::Dialogform *form) { abgeschnitten = textsCutOff(form); }));
        EXPECT_EQ(abgeschnitten, QStringList()) << befehl;
    }
}

} // namespace
