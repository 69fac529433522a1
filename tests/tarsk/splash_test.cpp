/*
 * Tests the start sequence, in which programmStarten() creates a Splash top-level, and its Timer1
 * or a click on its Image1 brings up MDIForm1 before the splash is destroyed. Each test starts
 * from cleared settings with test doubles installed, and TearDown closes and deletes the main
 * window and deletes any top-level named "splash", so the next test starts with neither.
 */
#include "support/doubles.h"
#include "support/qtgtest.h"
#include "support/settings.h"

#include "gemeinsam/hauptmodul.h"
#include "hauptfenster/mdiform1.h"
#include "hauptfenster/programmstart.h"
#include "infofenster/splash.h"
#include "platform/forms/klickfeld.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

using namespace tarsk;

namespace {

class StartTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::clearSettings();
        // Kept in the fixture so tests can read what the doubles recorded, such as the clock's
        // sleeps.
        d = testing_doubles::Doubles::install();
    }
    void TearDown() override {
        if (MDIForm1 *main = mdiForm1()) {
            main->close();
            delete main;
        }
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "splash")
                delete w;
    }
    // Returns the first top-level Splash, or nullptr when there is none.
    static Splash *splash() {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *s = qobject_cast<Splash *>(w))
                return s;
        return nullptr;
    }
    testing_doubles::Doubles d{};
};

} // namespace

TEST_F(StartTest, SplashThenMainWindowAfterItsTimer) {
    programmStarten();
    Splash *s = splash();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->Timer1.interval(), 1500);
    EXPECT_EQ(mdiForm1(), nullptr);
    // black at the top, blue at the bottom
    const QImage shot = s->grab().toImage();
    // Column 5 of the grabbed image has no blue in its top row and at least 250 blue in its
    // second-to-last row.
    EXPECT_EQ(shot.pixelColor(5, 0).blue(), 0);
    EXPECT_GE(shot.pixelColor(5, shot.height() - 2).blue(), 250);
    // A QPointer becomes null when the splash is deleted, so the wait below cannot touch a
    // dangling pointer.
    QPointer<Splash> guard(s);
    // QTRY polls while processing events; 4000 ms leaves room over the 1500 ms timer interval.
    QTRY_VERIFY_WITH_TIMEOUT(mdiForm1() != nullptr, 4000);
    EXPECT_TRUE(mdiForm1()->isVisible());
    EXPECT_EQ(mdiForm1()->windowTitle(), QString("Pelmo"));
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 2000);
    // Exactly one sleep of 1000 was requested through the clock double during start-up.
    EXPECT_EQ(d.clock->sleeps, std::vector<int>{1000});
}

TEST_F(StartTest, ClickOnTheSplashShowsTheMainWindowAtOnce) {
    programmStarten();
    Splash *s = splash();
    ASSERT_NE(s, nullptr);
    QPointer<Splash> guard(s);
    QTest::mouseClick(s->Image1, Qt::LeftButton);
    // Checked without waiting: the click creates the main window immediately instead of leaving it
    // to Timer1.
    ASSERT_NE(mdiForm1(), nullptr);
    EXPECT_TRUE(mdiForm1()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 2000);
}

TEST_F(StartTest, SplashSwitchedOffStaysHiddenAndTheTimerStillRuns) {
    // With "splash" at "0" the splash window is still created but never shown, and its timer still
    // brings up the main window.
    testing_support::setSetting("splash", "0");
    programmStarten();
    Splash *s = splash();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(mdiForm1() != nullptr, 4000);
    EXPECT_TRUE(mdiForm1()->isVisible());
}
