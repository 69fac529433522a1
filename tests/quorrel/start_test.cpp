/*
 * Tests the start through programmStarten. A hook set with beiErzeugung runs as each form is
 * created, so the first test can check that the splash is shown and painted at every creation and
 * can record the creation order. The second test makes one creation throw and checks that the
 * splash is still gone afterwards.
 */
#include "fixture.h"

#include "aboutbox.h"
#include "linkform.h"
#include "quickpageform.h"
#include "splashform.h"
#include "start.h"

#include <stdexcept>

using namespace quorrel;

namespace {

// Searches the top-level widgets for the splash. It returns nullptr once the splash has been
// destroyed, which is how the tests see that it has gone.
SplashForm *splash() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *s = qobject_cast<SplashForm *>(w))
            return s;
    return nullptr;
}

class StartTest : public ::testing::Test {
protected:
    void SetUp() override { d = testing_doubles::Doubles::install(); }
    void TearDown() override {
        // The hook is cleared first, so no later creation calls a lambda that captured this test's
        // locals.
        beiErzeugung(nullptr);
        QApplication::processEvents();
        // Widgets queued for deferred deletion are destroyed here, so the next test finds no
        // splash left over.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    testing_doubles::Doubles d{};
};

} // namespace

TEST_F(StartTest, TheSplashStandsPaintedWhileTheFormsAreCreatedAndGoesBeforeTheFrameShows) {
    QStringList erzeugt;
    beiErzeugung([&](const char *form) {
        SplashForm *s = splash();
        EXPECT_TRUE(s && s->isVisible() && s->gemalt()) << form;
        if (s)
            EXPECT_EQ(s->size(), QSize(310, 183));
        erzeugt << form;
    });
    std::unique_ptr<FrameForm> frame = programmStarten();
    EXPECT_EQ(erzeugt, QStringList({"FrameForm", "LinkForm", "AboutBox", "QuickPageForm"}));
    EXPECT_EQ(splash(), nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(frame->dokumente().empty());
    ASSERT_NE(frame->linkForm, nullptr);
    ASSERT_NE(frame->aboutBox, nullptr);
    ASSERT_NE(frame->quickPageForm, nullptr);
    EXPECT_EQ(frame->linkForm->windowTitle(), QString("Link zu..."));
    EXPECT_EQ(frame->quickPageForm->windowTitle(), QString("Quick Page"));
    EXPECT_FALSE(frame->linkForm->isVisible());
}

TEST_F(StartTest, TheSplashGoesAlsoWhenACreationFails) {
    // Creation fails once at the first form and once at a later one. The splash must go in both
    // cases.
    for (const char *scheitert : {"FrameForm", "AboutBox"}) {
        beiErzeugung([scheitert](const char *form) {
            if (QString(form) == scheitert)
                throw std::runtime_error("creation failed");
        });
        EXPECT_THROW(programmStarten(), std::runtime_error) << scheitert;
        // Pending events run before the check, so a splash closed through the event loop counts as
        // gone.
        QApplication::processEvents();
        EXPECT_EQ(splash(), nullptr) << scheitert;
    }
}
