/*
 * Shows the maximised frame with one new document, then each other form in turn, and checks
 * through abgeschnitteneTexte that no label or button cuts its text. A form built by hand proves
 * that the check reports cut texts, labels first.
 */
#include "fixture.h"
#include "textpasst.h"

#include "aboutbox.h"
#include "linkform.h"
#include "quickpageform.h"
#include "splashform.h"

#include <QPushButton>

#include <functional>
#include <memory>

using namespace quorrel;

namespace {
class TextpasstTest : public QuorrelTest {};
} // namespace

TEST_F(TextpasstTest, EveryFormShowsItsTextsWhole) {
    neu();
    struct Form {
        const char *name;
        std::function<std::unique_ptr<QWidget>()> bauen;
    } formen[] = {
        {"AboutBox", [] { return std::make_unique<AboutBox>(); }},
        {"LinkForm", [] { return std::make_unique<LinkForm>(); }},
        {"QuickPageForm",
         [] {
             // The values are static because QuickPageForm keeps a reference to them beyond the
             // lambda's return.
             static QuickWerte werte;
             return std::make_unique<QuickPageForm>(werte, [](QString &) {});
         }},
        {"SplashForm", [] { return std::make_unique<SplashForm>(); }},
    };
    frame->showMaximized();
    // The flush lets the form lay out before any text width is compared with its control.
    flush();
    EXPECT_EQ(abgeschnitteneTexte(frame), QStringList()) << "FrameForm";
    for (const Form &f : formen) {
        auto form = f.bauen();
        form->show();
        flush();
        EXPECT_EQ(abgeschnitteneTexte(form.get()), QStringList()) << f.name;
    }
}

// The 40 px button and the 30 px label are too narrow for their texts, and the 60 px "ok" label
// fits. Only the first two are reported, as "objectName: text" lines.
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
    EXPECT_EQ(abgeschnitteneTexte(&form),
              QStringList({"label: Eigenschaften:", "knopf: Ein viel zu langer Text"}));
}
