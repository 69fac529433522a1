/*
 * Drives the markup findings window: showing it runs the check on the editor text, the startlog
 * button runs it again, and clicking a finding selects its character in the editor. The fixture
 * reads the findings from the list view's model and clicks rows at their visual centre. The last
 * test checks that a long text is checked under the wait cursor and that the cursor is restored
 * afterwards.
 */
#include "fixture.h"

#include "markupfindings.h"
#include "terrorlog.h"

#include <QAbstractItemModel>
#include <QCursor>
#include <QGuiApplication>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>

#include <vector>

namespace {

class MarkupCheckTest : public WendritTest {
protected:
    wendrit::Terrorlog &errorlog() { return *tmain().errorlog(); }
    // Reads the findings as shown, from column 0 of whatever model the list view holds at the
    // time.
    QStringList findings() {
        const QAbstractItemModel *model = errorlog().txt->model();
        QStringList out;
        for (int i = 0; i < model->rowCount(); ++i)
            out << model->index(i, 0).data().toString();
        return out;
    }
    // The row must be on screen for its visual rectangle to receive the click, so far rows are
    // scrolled into view first.
    void clickFinding(int row) {
        QListView *txt = errorlog().txt;
        const QRect at = txt->visualRect(txt->model()->index(row, 0));
        QTest::mouseClick(txt->viewport(), Qt::LeftButton, {}, at.center());
    }
};

} // namespace

TEST_F(MarkupCheckTest, ShowingRunsTheCheckAndAgainOnlyOnRequest) {
    // The four findings are the stray '>', the two quotes outside any tag and the unclosed "<b".
    tmain().Textbox()->setText("a > b \"x\" <b");
    errorlog().showCheck();
    ASSERT_TRUE(errorlog().isVisible());
    EXPECT_EQ(errorlog().windowTitle(), QString("Fehler im HTML-Code:"));
    EXPECT_EQ(findings().size(), 4);
    EXPECT_EQ(errorlog().info->text(), QString("Es wurden 4 Fehler gefunden !"));

    // The list does not follow edits; showing a visible window only brings it forward.
    tmain().Textbox()->setText("<b>fett</b>");
    // The window is already visible, so no new check runs and the old four findings stay.
    errorlog().showCheck();
    EXPECT_EQ(findings().size(), 4);
    QTest::mouseClick(errorlog().startlog, Qt::LeftButton);
    EXPECT_TRUE(findings().isEmpty());
    EXPECT_EQ(errorlog().info->text(), QString("Es wurden keine Fehler gefunden..."));

    tmain().Textbox()->setText("");
    // Hiding the window first makes the next showCheck run the check again.
    errorlog().hide();
    errorlog().showCheck();
    EXPECT_TRUE(findings().isEmpty());
    EXPECT_EQ(errorlog().info->text(), QString("Es wurden keine Fehler gefunden..."));
    EXPECT_EQ(text(), QString());
}

TEST_F(MarkupCheckTest, AClickSelectsTheCharacterOfTheFinding) {
    // CR LF counts two: the stray ">" is character 13.
    tmain().Textbox()->setText("<p>x\r\nabc d > e");
    errorlog().showCheck();
    ASSERT_EQ(findings(), QStringList{QString::fromUtf8(
                              "POS 13 : Keine Einleitung \"<\" zu Endklammer \">\" bei Position 13 "
                              "gefunden")});
    clickFinding(0);
    // Finding positions count from 1, so position 13 selects offset 12, one character long.
    EXPECT_EQ(tmain().Textbox()->selStart(), 12);
    EXPECT_EQ(tmain().Textbox()->selLength(), 1);
    EXPECT_EQ(tmain().Textbox()->selText(), QString(">"));
    EXPECT_EQ(text(), QString("<p>x\r\nabc d > e"));

    // A line without digits before ":" leaves the selection as it was.
    QStringListModel lines(findings() << "keine Zahl : 7");
    errorlog().txt->setModel(&lines);
    clickFinding(1);
    EXPECT_EQ(tmain().Textbox()->selStart(), 12);
    EXPECT_EQ(tmain().Textbox()->selLength(), 1);
    // The original model is put back before the local one goes out of scope.
    errorlog().txt->setModel(errorlog().findings);
}

TEST_F(MarkupCheckTest, ALongPageIsCheckedUnderTheWaitCursorAndItsLastFindingIsReached) {
    // Every fifth character a stray bracket; more than a megabyte of text.
    const int lines = 400000;
    // Each ">ab" plus CR LF line is 5 characters, so the '>' characters stand at 1, 6, 11 and on.
    // 400000 lines make 2000000 characters, and the final quote stands at 2000001, which gives
    // 400001 findings.
    tmain().Textbox()->setText(QString(">ab\r\n").repeated(lines) + "\"");
    struct Reset {
        int rows;
        bool waiting;
    };
    std::vector<Reset> resets;
    // At each model reset, the handler records the row count and whether the wait cursor was set
    // as the override at that moment.
    QObject::connect(errorlog().txt->model(), &QAbstractItemModel::modelReset, [&] {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        resets.push_back({errorlog().txt->model()->rowCount(),
                          cursor != nullptr && cursor->shape() == Qt::WaitCursor});
    });
    errorlog().showCheck();
    ASSERT_FALSE(resets.empty());
    EXPECT_EQ(resets.back().rows, lines + 1);
    EXPECT_TRUE(resets.back().waiting);
    // No override cursor remains once the check is done.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(errorlog().info->text(), QString("Es wurden 400001 Fehler gefunden !"));

    const QStringList all = findings();
    ASSERT_EQ(all.size(), lines + 1);
    EXPECT_EQ(all[1], QString("POS 6 : Keine Einleitung \"<\" zu Endklammer \">\" bei Position 6 "
                              "gefunden"));
    EXPECT_EQ(all[lines], QString("POS 2000001 : Anführungszeichen bei Position 2000001 muss in "
                                  "HTML-Code umgewandelt werden"));
    errorlog().txt->scrollToBottom();
    clickFinding(lines);
    // Position 2000001 maps to offset 2000000, the final quote.
    EXPECT_EQ(tmain().Textbox()->selStart(), 2000000);
    EXPECT_EQ(tmain().Textbox()->selText(), QString("\""));

    // A short page is checked at once, without the wait cursor.
    tmain().Textbox()->setText("a > b");
    // The same connection records this re-run, so its last entry tells whether the short check
    // used the wait cursor.
    QTest::mouseClick(errorlog().startlog, Qt::LeftButton);
    EXPECT_EQ(resets.back().rows, 1);
    EXPECT_FALSE(resets.back().waiting);
}
