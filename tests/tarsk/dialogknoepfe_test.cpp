#include "fixture.h"

#include "gemeinsam/werkzeugfenster.h"
#include "paletten/selektor.h"
#include "testfenster.h"

#include <QPushButton>
#include <QTest>

using namespace tarsk;

namespace {

struct DialogButton {
    const char *panel;
    const char *control;
    const char *caption;
    // The test divides by 15 to get pixels, so 810 becomes a y of 54.
    int top; // twips
    const char *form;
};

// Captions need not be unique: "Assistent" appears twice with different forms. All six heading
// buttons open the same "headerform".
const DialogButton dialogButtons[] = {
    {"Picture1", "C4", "Title", 540, "title"},
    {"Picture1", "C2", "Body", 810, "body"},
    {"Picture1", "Command77", "Frame", 1080, "frame"},
    {"Picture1", "Command80", "Java", 1350, "java"},
    {"Picture1", "Command83", "Marquee", 1620, "marquee"},
    {"Picture1", "Command84", "Sound", 1890, "bgsound"},
    {"Picture1", "C5", "Meta", 2340, "meta"},
    {"Picture1", "C7", "Style", 2610, "style"},
    {"Picture1", "C9", "Range", 2880, "range"},
    {"Picture1", "C10", "DocType", 3150, "doctype"},
    {"Picture1", "C12", "Is Index", 3690, "isindex"},
    {"Picture1", "C14", "Base", 3960, "base"},
    {"Picture1", "C13", "Next Id", 4500, "nextid"},
    {"Picture1", "Command64", "!", 4860, "kommentar"},
    {"Picture2", "Command15", "H1", 0, "headerform"},
    {"Picture2", "Command16", "H2", 270, "headerform"},
    {"Picture2", "Command17", "H3", 540, "headerform"},
    {"Picture2", "Command18", "H4", 810, "headerform"},
    {"Picture2", "Command19", "H5", 1080, "headerform"},
    {"Picture2", "Command20", "H6", 1350, "headerform"},
    {"Picture3", "Command26", "P", 1350, "p"},
    {"Picture4", "Command29", "Font", 0, "fontform"},
    {"Picture4", "Command14", "Basefont", 270, "basefont"},
    {"Picture12", "Command54", "Hr", 810, "hr"},
    {"Picture12", "Command59", "Ol", 2400, "ol"},
    {"Picture12", "Command60", "Ul", 2670, "ul"},
    {"Picture12", "Command61", "Menu", 2940, "menu"},
    {"Picture12", "Command62", "Dir", 3210, "dir"},
    {"Picture12", "Command93", "Assistent", 3660, "listenassistent"},
    {"Picture6", "Command65", "Table", 0, "table"},
    {"Picture6", "Command66", "Caption", 270, "tablecaption"},
    {"Picture6", "Command67", "Th", 540, "kopfzelle"},
    {"Picture6", "Command68", "Td", 810, "datenzelle"},
    {"Picture6", "Command58", "Assistent", 1530, "tabellenassistent"},
    {"Picture10", "Command70", "Form", 0, "Formular"},
    {"Picture10", "Command71", "Input", 270, "inputForm"},
    {"Picture10", "Command73", "Select", 540, "selectform"},
    {"Picture10", "Command72", "Option", 810, "optionform"},
    {"Picture10", "Command74", "Textarea", 1080, "textarea"},
    {"Picture8", "Command75", "Link", 0, "link"},
    {"Picture8", "Command78", "Map", 390, "map"},
    {"Picture8", "Command79", "Area", 660, "area"},
    {"Picture7", "Command76", "Grafik", 0, "grafik"},
};

// The heading and frameset dialogs stand in as plain windows, registered before the main window
// is built, so that their buttons are enabled. The real dialogs replace them once they register.
class DialogButtonTest : public TarskTest {
protected:
    void beforeLoad() override {
        for (const char *form : {"headerform", "frame"})
            if (!fensterfabrikVorhanden(form))
                fensterfabrikEintragen(form, [form] { return new TestWerkzeugfenster(form); });
    }

    QPushButton *button(const char *control) {
        return main->leiste2->findChild<QPushButton *>(control);
    }

    // The selector click brings the panel into view. A hidden or disabled button fails the
    // assertion instead of being clicked.
    void press(const char *selector, const char *control) {
        QTest::mouseClick(main->leiste1->findChild<Selektor *>(selector), Qt::LeftButton);
        ASSERT_TRUE(button(control)->isVisible()) << control;
        ASSERT_TRUE(button(control)->isEnabled()) << control;
        QTest::mouseClick(button(control), Qt::LeftButton);
    }

    // Counts only visible children with that object name, so a window that was never shown, or was
    // refused, counts as 0.
    int loaded(const char *form) {
        int n = 0;
        for (QWidget *w : main->findChildren<QWidget *>(form))
            n += w->isVisible() ? 1 : 0;
        return n;
    }
};

} // namespace

// Every button sits at x 0, 73 pixels wide (1095/15) and 17 pixels high (255/15). A button is
// enabled exactly when a factory for its form is registered.
TEST_F(DialogButtonTest, EveryDialogButtonSitsInItsPanelEnabledOnlyWhenItsDialogExists) {
    for (const auto &b : dialogButtons) {
        QPushButton *knopf = button(b.control);
        ASSERT_TRUE(knopf) << b.control;
        EXPECT_EQ(knopf->parentWidget()->objectName(), QString(b.panel)) << b.control;
        EXPECT_EQ(knopf->text(), QString::fromUtf8(b.caption)) << b.control;
        EXPECT_EQ(knopf->geometry(), QRect(0, b.top / 15, 1095 / 15, 255 / 15)) << b.control;
        EXPECT_EQ(knopf->isEnabled(), fensterfabrikVorhanden(b.form)) << b.control;
    }
    EXPECT_TRUE(button("Command77")->isEnabled());
    EXPECT_TRUE(button("Command20")->isEnabled());
}

// After each of the six presses only one heading window is visible, and the stored level is the
// level as a string, "1" to "6".
TEST_F(DialogButtonTest, EachHeadingButtonStoresItsLevelAndOpensTheOneHeadingDialog) {
    neu();
    const char *buttons[] = {"Command15", "Command16", "Command17",
                             "Command18", "Command19", "Command20"};
    for (int level = 1; level <= 6; ++level) {
        press("command1", buttons[level - 1]);
        EXPECT_EQ(hm().headerebene, QString::number(level));
        EXPECT_EQ(loaded("headerform"), 1);
    }
}

// Pressing a second heading button while the dialog is open changes only the stored level. It
// keeps the same window and shows no message.
TEST_F(DialogButtonTest, HThreeThenHFiveLeavesLevelFiveWithTheDialogStillOpen) {
    neu();
    press("command1", "Command17");
    QWidget *dialog = main->geladenesFenster("headerform");
    ASSERT_TRUE(dialog);
    press("command1", "Command19");
    EXPECT_EQ(hm().headerebene, QString("5"));
    EXPECT_EQ(main->geladenesFenster("headerform"), dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(d.dialogs->messages.empty());
}

struct FrameCase {
    const char *name;
    const char *text;
    bool refused;
};

class FrameCheck : public DialogButtonTest, public ::testing::WithParamInterface<FrameCase> {};

// The text is set and geandert cleared before the press, so the final checks prove that pressing
// the button inserts nothing and does not mark the document changed.
TEST_P(FrameCheck, BodyTagAnywhereRefusesTheFramesetDialog) {
    const FrameCase &c = GetParam();
    Form2 *doc = neu();
    doc->Text1->setText(QString::fromUtf8(c.text));
    doc->Text1->setSelStart(0);
    doc->geandert = false;
    press("command13", "Command77");
    if (c.refused) {
        ASSERT_EQ(d.dialogs->messages.size(), 1u);
        EXPECT_EQ(d.dialogs->messages[0].text, QString("Body Tag gefunden. Bitte löschen."));
        EXPECT_EQ(d.dialogs->messages[0].title, QString("Pelmo"));
        EXPECT_EQ(d.dialogs->messages[0].style, platform::mb::OkOnly);
        EXPECT_EQ(loaded("frame"), 0);
    } else {
        EXPECT_TRUE(d.dialogs->messages.empty());
        EXPECT_EQ(loaded("frame"), 1);
    }
    EXPECT_EQ(doc->Text1->text(), QString::fromUtf8(c.text)); // nothing inserted
    EXPECT_FALSE(doc->geandert);
}

// The cases show that case does not matter, that a closing tag alone or one inside a comment also
// refuses, and that "<bod>", a bare word "body" and "</bodyx" do not.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameCheck,
    ::testing::Values(
        FrameCase{"UpperCaseStartTagWithAttributes",
                  "<HTML>\r\n<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\">\r\nHallo", true},
        FrameCase{"MixedCaseClosingTagOnly", "<html>\r\nText</BoDy>\r\n</html>", true},
        FrameCase{"InsideAComment", "<!-- <body> -->", true}, FrameCase{"EmptyDocument", "", false},
        FrameCase{"HtmlAndHeadOnly", "<html><head><title>x</title></head></html>", false},
        FrameCase{"SimilarWordOnly", "<bod> body </bodyx", false}),
    [](const auto &info) { return std::string(info.param.name); });
