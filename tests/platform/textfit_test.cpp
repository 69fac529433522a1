/*
 * Tests helpers that find cut text in widgets. withoutMnemonic drops the ampersand marks of
 * mnemonics. cutTexts checks a form's shown controls and reports each whose text needs more width
 * than it has, with its object path, the width needed and the room. cutCaption does the same for a
 * window's bold title plus titleBarRoom.
 */
#include "support/qtgtest.h"
#include "support/textfit.h"

#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QWidget>

using testing_support::cutTexts;
using testing_support::withoutMnemonic;

TEST(TextFit, MnemonicMarksAreNotShown) {
    EXPECT_EQ(withoutMnemonic("&Übernehmen"), QString("Übernehmen"));
    // A doubled ampersand stands for one literal ampersand, and a single one at the end marks
    // nothing and is dropped.
    EXPECT_EQ(withoutMnemonic("A && B"), QString("A & B"));
    EXPECT_EQ(withoutMnemonic("Ende&"), QString("Ende"));
}

// Each kind of control is reported when its text is cut and passes when it fits.
TEST(TextFit, CutTextsAreFoundInEveryKindOfControl) {
    QWidget form;
    form.setObjectName("form");
    auto *knopf = new QPushButton("&Übernehmen", &form);
    auto *box = new QCheckBox("Tags farbig kennzeichnen", &form);
    auto *option = new QRadioButton("Sourcecode", &form);
    auto *label = new QLabel("Suchen nach:", &form);
    auto *buddy = new QLineEdit(&form);
    label->setBuddy(buddy);
    // Hidden and far too narrow, yet it must never be reported, since only shown controls count.
    auto *versteckt = new QPushButton("Nie gezeigt und viel zu lang", &form);
    versteckt->setGeometry(0, 0, 10, 20);
    versteckt->hide();
    const std::vector<QWidget *> controls = {knopf, box, option, label};
    const char *names[] = {"knopf", "box", "option", "label"};
    for (std::size_t i = 0; i < controls.size(); ++i) {
        controls[i]->setObjectName(names[i]);
        // Each control gets its size hint's width, which must count as a fit. Rows 30 pixels apart
        // keep the 24-pixel controls from overlapping.
        controls[i]->setGeometry(0, 30 * int(i), controls[i]->sizeHint().width(), 24);
    }
    form.show();
    EXPECT_TRUE(cutTexts(&form).empty()) << testing_support::describe(cutTexts(&form));

    for (std::size_t i = 0; i < controls.size(); ++i) {
        QWidget *c = controls[i];
        const int breit = c->width();
        // Halving one control at a time must report exactly that control, named by the form's and
        // its own object name. Its width is restored before the next control.
        c->resize(breit / 2, c->height());
        const auto cut = cutTexts(&form);
        ASSERT_EQ(cut.size(), 1u) << names[i];
        EXPECT_EQ(cut[0].control, QString("form.") + names[i]);
        EXPECT_GT(cut[0].needed, cut[0].room);
        c->resize(breit, c->height());
    }
}

// A caption is cut when the window is narrower than the bold caption and the title bar's
// buttons; a child control's title is no caption.
TEST(TextFit, ACaptionTooWideForItsWindowIsFound) {
    QWidget form;
    form.setObjectName("form");
    form.setWindowTitle("Verweis innerhalb der Seite");
    QFont bold = form.font();
    bold.setBold(true);
    const int needed =
        QFontMetrics(bold).horizontalAdvance(form.windowTitle()) + testing_support::titleBarRoom;
    // One pixel short of the bold title plus the title bar room must report the caption, with
    // needed equal to that sum. At exactly that width nothing is cut.
    form.setFixedWidth(needed - 1);
    const auto cut = testing_support::cutCaption(form);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].control, QString("form.caption"));
    EXPECT_EQ(cut[0].needed, needed);
    form.setFixedWidth(needed);
    EXPECT_TRUE(testing_support::cutCaption(form).empty());
    // A child widget has a window title but no title bar, so cutCaption reports nothing however
    // narrow it is.
    QWidget kind(&form);
    kind.setWindowTitle("Verweis innerhalb der Seite");
    kind.resize(10, 10);
    EXPECT_TRUE(testing_support::cutCaption(kind).empty());
}

// A tool button's text fits when the label room inside the frame holds it, the icon beside it
// included; the button's hint is wider than that and is no measure.
TEST(TextFit, ToolButtonsAreMeasuredByTheRoomTheirLabelGets) {
    struct Fall {
        const char *name;
        Qt::ToolButtonStyle art;
        bool bild;
    } faelle[] = {
        {"nurText", Qt::ToolButtonTextOnly, false},
        {"textNeben", Qt::ToolButtonTextBesideIcon, true},
        {"textUnter", Qt::ToolButtonTextUnderIcon, true},
    };
    for (const Fall &f : faelle) {
        QWidget form;
        form.setObjectName("form");
        auto *knopf = new QToolButton(&form);
        knopf->setObjectName(f.name);
        knopf->setText("Link");
        knopf->setToolButtonStyle(f.art);
        if (f.bild) {
            QPixmap bild(18, 18);
            bild.fill(Qt::red);
            knopf->setIcon(QIcon(bild));
            knopf->setIconSize(QSize(18, 18));
        }
        const int rahmen =
            knopf->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, knopf);
        // Only text beside the icon adds the 18-pixel icon and a 4-pixel gap to the label room;
        // under the icon, the text has the full width.
        const int neben = f.art == Qt::ToolButtonTextBesideIcon ? 18 + 4 : 0;
        // For example, a text width of 26 beside the icon with a frame of 2 gives 26 + 22 + 4 = 52
        // pixels, which must fit, while 51 must be reported.
        const int genau = testing_support::textWidth(*knopf, "Link") + neben + 2 * rahmen;
        // The size hint must be wider than this exact width, or the test could not tell a measure
        // by label room from one by size hint.
        ASSERT_LT(genau, knopf->sizeHint().width()) << f.name;
        knopf->setGeometry(0, 0, genau, 40);
        form.show();
        EXPECT_TRUE(cutTexts(&form).empty())
            << f.name << testing_support::describe(cutTexts(&form));
        knopf->resize(genau - 1, 40);
        const auto cut = cutTexts(&form);
        ASSERT_EQ(cut.size(), 1u) << f.name;
        EXPECT_EQ(cut[0].control, QString("form.") + f.name);
    }
}
