#include "dialoge.h"
#include "fixture.h"

#include "support/fieldlength.h"
#include "support/textfit.h"

#include <QLabel>
#include <QStatusBar>

namespace {

using TextFitTest = KodrinDialogTest;

TEST_F(TextFitTest, EveryFormShowsItsTextsWhole) {
    jedesFormular([](QWidget *form, const QString &name) {
        EXPECT_EQ(testing_support::cutTextLines(form), QStringList()) << name.toStdString();
    });
    // The check itself sees a cut text.
    auto *label = new QLabel(QStringLiteral("ein viel zu langer Text"), main->statusBar());
    label->setFixedWidth(20);
    label->show();
    EXPECT_EQ(testing_support::cutTextLines(main).size(), 1);
}

// No one-line field of any form cuts a long text at Qt's default limit.
TEST_F(TextFitTest, EveryOneLineFieldTakesATextOfAnyLength) {
    int felder = 0;
    jedesFormular([&](QWidget *form, const QString &name) {
        felder += testing_support::oneLineFields(form);
        EXPECT_EQ(testing_support::fieldsCuttingLongTexts(form), QStringList())
            << name.toStdString();
    });
    EXPECT_GE(felder, 10);
}

} // namespace
