/*
 * Checks every form of the program as the user sees it. jedesFormular shows the maximised frame
 * with one new document, then builds and shows each other form in turn and passes each to a
 * callback. Here the callback asks the support helpers for texts cut by their controls and for
 * one-line fields that would cut a long text. The last test builds a small form by hand to prove
 * that the check reports a misfit.
 */
#include "fixture.h"

#include "support/fieldlength.h"
#include "support/textfit.h"

#include "aboutbox.h"
#include "linkform.h"
#include "quickpageform.h"
#include "splashform.h"

#include <QPushButton>

#include <functional>
#include <memory>

using namespace quorrel;

namespace {

class TextpasstTest : public QuorrelTest {
protected:
    // Every form of the program as the user sees it, the frame with a document first; `ansehen`
    // looks at each while it is shown.
    void jedesFormular(const std::function<void(QWidget *form, const char *name)> &ansehen) {
        neu();
        struct Form {
            const char *name;
            std::function<std::unique_ptr<QWidget>()> bauen;
        } formen[] = {
            {"AboutBox", [] { return std::make_unique<AboutBox>(); }},
            {"LinkForm", [] { return std::make_unique<LinkForm>(); }},
            {"QuickPageForm",
             [] {
                 // The values are static because QuickPageForm is handed a reference to them, and
                 // that reference must outlive the lambda.
                 static QuickWerte werte;
                 return std::make_unique<QuickPageForm>(werte, [](QString &) {});
             }},
            {"SplashForm", [] { return std::make_unique<SplashForm>(); }},
        };
        frame->showMaximized();
        // The flush lets the shown form finish its layout before its texts are measured.
        flush();
        ansehen(frame, "FrameForm");
        for (const Form &f : formen) {
            // Each form lives only for its pass of the loop; the unique_ptr destroys it before the
            // next one is built.
            auto form = f.bauen();
            form->show();
            flush();
            ansehen(form.get(), f.name);
        }
    }
};

} // namespace

TEST_F(TextpasstTest, EveryFormShowsItsTextsWhole) {
    jedesFormular([](QWidget *form, const char *name) {
        EXPECT_EQ(testing_support::cutTextLines(form), QStringList()) << name;
    });
}

// No one-line field of any form cuts a long text at Qt's default limit.
TEST_F(TextpasstTest, EveryOneLineFieldTakesATextOfAnyLength) {
    int felder = 0;
    jedesFormular([&](QWidget *form, const char *name) {
        felder += testing_support::oneLineFields(form);
        EXPECT_EQ(testing_support::fieldsCuttingLongTexts(form), QStringList()) << name;
    });
    // Requiring at least 8 fields keeps the test from passing merely because the helper found no
    // fields at all.
    EXPECT_GE(felder, 8);
}

// The button is 40 px wide and the label 30 px, both too narrow for their texts, while "ok" fits
// in 60 px. The expected list names labels before buttons, whatever order the widgets were created
// in.
TEST_F(TextpasstTest, TheCheckFindsACutText) {
    QWidget form;
    auto *knopf = new QPushButton("Ein viel zu langer Text", &form);
    knopf->setObjectName("knopf");
    knopf->setFixedSize(40, 25);
    auto *label = new QLabel("Eigenschaften:", &form);
    label->setObjectName("label");
    label->setGeometry(50, 0, 30, 20);
    auto *passt = new QLabel("ok", &form);
    passt->setGeometry(0, 40, 60, 20);
    form.show();
    EXPECT_EQ(testing_support::cutTextLines(&form),
              QStringList({"label: Eigenschaften:", "knopf: Ein viel zu langer Text"}));
}
