#include "fixture.h"

#include "terrorlog.h"

#include <QListWidget>
#include <QPushButton>

namespace {

class MarkupCheckTest : public WendritTest {
protected:
    wendrit::Terrorlog &errorlog() { return *main->errorlog; }
    QStringList findings() {
        QStringList out;
        for (int i = 0; i < errorlog().txt->count(); ++i)
            out << errorlog().txt->item(i)->text();
        return out;
    }
    void clickFinding(int row) {
        QListWidget *txt = errorlog().txt;
        const QRect at = txt->visualItemRect(txt->item(row));
        QTest::mouseClick(txt->viewport(), Qt::LeftButton, {}, at.center());
    }
};

} // namespace

TEST_F(MarkupCheckTest, ShowingRunsTheCheckAndAgainOnlyOnRequest) {
    main->Textbox->setText("a > b \"x\" <b");
    errorlog().showCheck();
    ASSERT_TRUE(errorlog().isVisible());
    EXPECT_EQ(errorlog().windowTitle(), QString("Fehler im HTML-Code:"));
    EXPECT_EQ(findings().size(), 4);
    EXPECT_EQ(errorlog().info->text(), QString("Es wurden 4 Fehler gefunden !"));

    // The list does not follow edits; showing a visible window only brings it forward.
    main->Textbox->setText("<b>fett</b>");
    errorlog().showCheck();
    EXPECT_EQ(findings().size(), 4);
    QTest::mouseClick(errorlog().startlog, Qt::LeftButton);
    EXPECT_TRUE(findings().isEmpty());
    EXPECT_EQ(errorlog().info->text(), QString("Es wurden keine Fehler gefunden..."));

    main->Textbox->setText("");
    errorlog().hide();
    errorlog().showCheck();
    EXPECT_TRUE(findings().isEmpty());
    EXPECT_EQ(errorlog().info->text(), QString("Es wurden keine Fehler gefunden..."));
    EXPECT_EQ(text(), QString());
}

TEST_F(MarkupCheckTest, AClickSelectsTheCharacterOfTheFinding) {
    // CR LF counts two: the stray ">" is character 13.
    main->Textbox->setText("<p>x\r\nabc d > e");
    errorlog().showCheck();
    ASSERT_EQ(findings(), QStringList{QString::fromUtf8(
                              "POS 13 : Keine Einleitung \"<\" zu Endklammer \">\" bei Position 13 "
                              "gefunden")});
    clickFinding(0);
    EXPECT_EQ(main->Textbox->selStart(), 12);
    EXPECT_EQ(main->Textbox->selLength(), 1);
    EXPECT_EQ(main->Textbox->selText(), QString(">"));
    EXPECT_EQ(text(), QString("<p>x\r\nabc d > e"));

    // A line without digits before ":" leaves the selection as it was.
    errorlog().txt->addItem("keine Zahl : 7");
    clickFinding(1);
    EXPECT_EQ(main->Textbox->selStart(), 12);
    EXPECT_EQ(main->Textbox->selLength(), 1);
}
