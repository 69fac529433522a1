#include "fixture.h"

#include <QTest>
#include <QTimer>
#include <QToolButton>

// The user-command button reads "Benutzer" and Alt+B opens its menu below it, from the editor
// as from anywhere in the window, without typing a letter.
TEST_F(WendritTest, AltBOpensTheUserCommandMenuBelowItsButton) {
    auto *button = main->findChild<QToolButton *>("userbutton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QString("&Benutzer"));
    EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance("Benutzer"));
    tmain().settings().user[2] = {"Fett", "<b><//></b>"};
    main->UpdateUserMenu();
    for (QWidget *focus :
         {static_cast<QWidget *>(tmain().Textbox()), static_cast<QWidget *>(tmain().dropdown())}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        tmain().Textbox()->setText("Wort");
        tmain().Textbox()->select(0, 4);
        // The menu of the round before gives the activation back once its window is gone.
        activateMain();
        focus->setFocus();
        // The menu runs a loop of its own: a timer inside it acts on it once it is shown.
        QPoint shownAt;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!tmain().user()->isVisible())
                return;
            poll.stop();
            shownAt = tmain().user()->pos();
            // Choosing an item runs its command.
            tmain().user()->setActiveAction(main->action("u2"));
            QTest::keyClick(tmain().user(), Qt::Key_Return);
        });
        poll.start(5);
        QTest::keyClick(focus, Qt::Key_B, Qt::AltModifier);
        waitUntil([&] { return !shownAt.isNull() && !tmain().user()->isVisible(); });
        EXPECT_EQ(shownAt, button->mapToGlobal(QPoint(0, button->height())));
        EXPECT_EQ(text(), QString("<B>Wort</B>"));
    }
}
