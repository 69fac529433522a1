#include "fixture.h"
#include "textfit.h"

#include "tnewform.h"
#include "tsetpersform.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

TEST_F(WendritTest, EveryTextOfTheMainWindowFits) {
    main->showNormal();
    main->resize(646, 485);
    QApplication::processEvents();
    // The longest texts the status panels show.
    main->status[0]->setText("Offene Dateien :999");
    main->status[1]->setText("Bytes : 99999999");
    main->status[2]->setText("Position : 99999999");
    main->status[3]->setText("Nicht geändert");
    EXPECT_EQ(wendrit_testing::textsThatDoNotFit(main), QStringList());
}

TEST_F(WendritTest, EveryTextOfTheExitDialogFits) {
    main->exitform->show();
    QApplication::processEvents();
    EXPECT_EQ(wendrit_testing::textsThatDoNotFit(main->exitform), QStringList());
    EXPECT_EQ(main->exitform->size(), QSize(507, 240));
    main->exitform->hide();
}

TEST_F(WendritTest, EveryTextOfTheNewDocumentAndSettingsDialogsFits) {
    main->newform->show();
    QApplication::processEvents();
    EXPECT_EQ(wendrit_testing::textsThatDoNotFit(main->newform), QStringList());
    main->newform->hide();
    wendrit::Tsetpersform settings(*main);
    settings.show();
    for (int page = 0; page < settings.TabbedNotebook1->count(); ++page) {
        settings.TabbedNotebook1->setCurrentIndex(page);
        QApplication::processEvents();
        EXPECT_EQ(wendrit_testing::textsThatDoNotFit(&settings), QStringList()) << page;
    }
}

TEST(TextFit, ACutTextIsFound) {
    QWidget form;
    auto *button = new QPushButton("&Beenden ohne zu speichern", &form);
    button->setObjectName("eng");
    button->setGeometry(0, 0, 60, 20);
    auto *label = new QLabel("&&", &form);
    label->setGeometry(0, 30, 60, 20);
    form.show();
    const QStringList misfits = wendrit_testing::textsThatDoNotFit(&form);
    ASSERT_EQ(misfits.size(), 1);
    EXPECT_TRUE(misfits[0].startsWith("eng: Beenden ohne zu speichern"));
}
