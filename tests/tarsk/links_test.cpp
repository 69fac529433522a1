/*
 * Tests the link chooser and the three link dialogs it opens: "innerhalb", "andere" and
 * "weltweit". LinkTest opens the chooser through the "link" tool window and treats a widget as
 * closed once it is hidden or destroyed. The parameterised suites check that each chooser button
 * reuses a single dialog, that each dialog inserts the expected anchor markup, and where keyboard
 * focus goes when a dialog is cancelled. One test drives the modal URL composer that the
 * "weltweit" dialog opens from its Command3 button.
 */
#include "dialogeingabe.h"

#include "dialoge/linkwahl.h"
#include "url/urleingabe.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace tarsk;

namespace {

class LinkTest : public DialogTest {
protected:
    // EXPECT_TRUE only records a failure, so a null pointer is still returned; callers ASSERT on
    // the result before they use it.
    Linkwahl *waehler() {
        auto *w = qobject_cast<Linkwahl *>(werkzeugfensterOeffnen("link"));
        EXPECT_TRUE(w);
        return w;
    }
    // A null QPointer means the widget was deleted, so both deleting and hiding count as closed,
    // whichever way a window goes away.
    template <class W> static bool zu(const QPointer<W> &w) {
        return w.isNull() || !w->isVisible();
    }
};

// One chooser button: its object name, the form name used with geladenesFenster and offenFlag, and
// the window title the opened dialog must show.
struct Knopffall {
    const char *knopf;
    const char *form;
    const char *caption;
};

class LinkwahlKnoepfe : public LinkTest, public ::testing::WithParamInterface<Knopffall> {};

class LinkFaelle : public DialogfallTest {};

} // namespace

TEST_F(LinkTest, ChooserHasFourFullWidthButtonsAndClosesWithSchliessenOrEsc) {
    neu();
    QPointer<Linkwahl> w = waehler();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QString("Link"));
    EXPECT_TRUE(hm().offenFlag("link"));
    // Equal minimum and maximum size means the chooser cannot be resized.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinMaxButtonsHint);
    const std::vector<std::pair<QPushButton *, QString>> knoepfe = {
        {w->Command3, "Verweis &innerhalb der Seite"},
        {w->Command5, "Verweis zu a&nderer Seite"},
        {w->Command6, "&Weltweiter Verweis"},
        {w->Command2, "&Schliessen"}};
    // Starting at -1 lets the first button pass at y 0; each later button must sit strictly lower,
    // so the table order is also the top-to-bottom order.
    int oben = -1;
    for (const auto &[knopf, text] : knoepfe) {
        EXPECT_EQ(knopf->text(), text);
        EXPECT_TRUE(knopf->isVisible()) << text.toStdString();
        EXPECT_GT(knopf->y(), oben) << text.toStdString();
        // Integer arithmetic: a chooser 200 pixels wide requires each button to be at least 150
        // pixels wide.
        EXPECT_GE(knopf->width(), w->width() * 3 / 4) << text.toStdString();
        // No button is the default, so Enter is not bound to any of them.
        EXPECT_FALSE(knopf->isDefault());
        oben = knopf->y();
    }
    // Nothing else answers as a button, and Esc presses "&Schliessen".
    for (QPushButton *k : w->findChildren<QPushButton *>())
        EXPECT_TRUE(!k->isVisible() || k->text() != "&OK");
    // Escape goes to Command3 rather than to Schliessen, so the close must come from the window's
    // own escape handling, not from the focused button.
    QTest::keyClick(w->Command3, Qt::Key_Escape);
    EXPECT_TRUE(zu(w));
    EXPECT_FALSE(hm().offenFlag("link"));

    // The chooser is reopened so the Schliessen path is checked from a fresh window with the flag
    // set again.
    w = waehler();
    w->Command2->click();
    EXPECT_TRUE(zu(w));
    EXPECT_FALSE(hm().offenFlag("link"));
    // Neither way of closing may post a message box.
    EXPECT_TRUE(d.dialogs->messages.empty());
}

TEST_P(LinkwahlKnoepfe, PressedTwiceGivesOneDialogThatOutlivesTheChooser) {
    neu();
    QPointer<Linkwahl> w = waehler();
    auto *knopf = w->findChild<QPushButton *>(GetParam().knopf);
    ASSERT_TRUE(knopf);
    knopf->click();
    QPointer<QWidget> erster = main->geladenesFenster(GetParam().form);
    ASSERT_TRUE(erster);
    QLineEdit *feld = erster->findChild<QLineEdit *>("Text2");
    ASSERT_TRUE(feld);
    // The typed text shows whether the second click reset or rebuilt the existing dialog.
    QTest::keyClicks(feld, "bleibt");
    knopf->click();
    EXPECT_EQ(main->geladenesFenster(GetParam().form), erster.data());
    // Counts every Feldtagdialog under main with that object name, so a hidden duplicate would
    // also be caught.
    EXPECT_EQ(main->findChildren<Feldtagdialog *>(GetParam().form).size(), 1);
    EXPECT_EQ(feld->text(), QString("bleibt"));
    EXPECT_EQ(erster->windowTitle(), QString(GetParam().caption));
    EXPECT_TRUE(hm().offenFlag(GetParam().form));

    w->Command2->click();
    // Lets any deferred close or delete run before checking that the dialog outlived the chooser.
    QApplication::processEvents();
    EXPECT_TRUE(zu(w));
    // ASSERT because erster is null if closing the chooser destroyed its dialog, and the next line
    // would dereference it.
    ASSERT_TRUE(erster);
    EXPECT_TRUE(erster->isVisible());
    EXPECT_TRUE(hm().offenFlag(GetParam().form));
}

// The form name becomes the test name suffix, e.g. ".../innerhalb".
INSTANTIATE_TEST_SUITE_P(
    Knoepfe, LinkwahlKnoepfe,
    ::testing::Values(Knopffall{"Command3", "innerhalb", "Verweis innerhalb der Seite"},
                      Knopffall{"Command5", "andere", "Verweis zu anderer Seite"},
                      Knopffall{"Command6", "weltweit", "Weltweiter Verweis"}),
    [](const auto &info) { return std::string(info.param.form); });

TEST_F(LinkTest, InnerhalbSwitchesFieldsAndLabelsWithItsMode) {
    neu();
    Feldtagdialog *dialog = oeffnen("innerhalb");
    ASSERT_TRUE(dialog);
    // Enabled state in a fixed order: Text1, Label1, Text3, Label3.
    auto zustand = [&] {
        return std::vector<bool>{dialog->steuerelement("Text1")->isEnabled(),
                                 dialog->steuerelement("Label1")->isEnabled(),
                                 dialog->steuerelement("Text3")->isEnabled(),
                                 dialog->steuerelement("Label3")->isEnabled()};
    };
    EXPECT_TRUE(dialog->feld<QRadioButton>("option1")->isChecked());
    EXPECT_EQ(dialog->feld<QRadioButton>("option1")->text(), QString("&Link"));
    EXPECT_EQ(dialog->feld<QRadioButton>("Option2")->text(), QString("&Verweisziel"));
    // In the initial Link mode only the target field Text3 and its label are usable; Option2 swaps
    // this, and Text2 stays enabled in both modes.
    EXPECT_EQ(zustand(), (std::vector<bool>{false, false, true, true}));
    dialogEingeben(dialog, {"Option2"});
    EXPECT_FALSE(dialog->feld<QRadioButton>("option1")->isChecked());
    EXPECT_EQ(zustand(), (std::vector<bool>{true, true, false, false}));
    dialogEingeben(dialog, {"option1"});
    EXPECT_EQ(zustand(), (std::vector<bool>{false, false, true, true}));
    EXPECT_TRUE(dialog->steuerelement("Text2")->isEnabled());
}

TEST_P(LinkFaelle, OkInsertsTheLink) {
    pruefen();
}

// Each case gives a name, a form, inputs and the exact inserted text; an input with no value is a
// click on that control. An empty innerhalb link still gets href="#". A target attribute appears
// only when Text3 is non-empty, and a single blank counts as non-empty.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, LinkFaelle,
    ::testing::Values(
        Dialogfall{"InnerhalbLink",
                   "innerhalb",
                   {{"Text3", "top"}, {"Text2", "oben"}},
                   "<a href=\"#top\">oben</a>"},
        Dialogfall{"InnerhalbLinkEmpty", "innerhalb", {}, "<a href=\"#\"></a>"},
        // Ziel typed in the other mode is ignored; an empty Bezeichnung leaves the anchor empty.
        Dialogfall{"InnerhalbVerweisziel",
                   "innerhalb",
                   {{"Text3", "top"}, {"Option2"}, {"Text1", "anker"}},
                   "<a name=\"anker\"></a>"},
        Dialogfall{"InnerhalbBackToLink",
                   "innerhalb",
                   {{"Option2"}, {"Text1", "anker"}, {"option1"}, {"Text3", "z"}, {"Text2", "Z"}},
                   "<a href=\"#z\">Z</a>"},
        Dialogfall{"AndereWithTarget",
                   "andere",
                   {{"Text1", "b.htm#x"}, {"Text2", "B"}, {"Text3", "_blank"}},
                   "<a href=\"b.htm#x\" target=\"_blank\">B</a>"},
        Dialogfall{"AndereWithoutTarget",
                   "andere",
                   {{"Text1", "b.htm#x"}, {"Text2", "B"}},
                   "<a href=\"b.htm#x\">B</a>"},
        Dialogfall{"AndereEmpty", "andere", {}, "<a href=\"\"></a>"},
        Dialogfall{
            "AndereBlankTarget", "andere", {{"Text3", " "}}, "<a href=\"\" target=\" \"></a>"},
        Dialogfall{"WeltweitWithTarget",
                   "weltweit",
                   {{"Text1", "http://h/\"<&>"}, {"Text2", "W"}, {"Text3", "oben"}},
                   "<a href=\"http://h/\"<&>\" target=\"oben\">W</a>"},
        Dialogfall{"WeltweitWithoutTarget", "weltweit", {{"Text2", "W"}}, "<a href=\"\">W</a>"}),
    dialogfallName);

TEST_F(LinkTest, WeltweitComposesItsTargetThroughWeltweit1) {
    Form2 *doc = neu();
    // Emptying the document first lets the inserted markup be compared as the whole text.
    doc->Text1->setText(QString());
    Feldtagdialog *dialog = oeffnen("weltweit");
    ASSERT_TRUE(dialog);
    // Typing "alt" first shows that the composer's result replaces the field instead of being
    // appended to it.
    QTest::keyClicks(dialog->feld<QLineEdit>("Text1"), "alt");
    QString gesehen;
    int schemata = 0;
    // Command3 opens the composer modally and blocks inside its event loop; this zero-delay timer
    // is queued before the click and so runs inside that loop, where it can fill in and confirm
    // the composer.
    QTimer::singleShot(0, main, [&] {
        auto *composer = qobject_cast<urleingabe *>(QApplication::activeModalWidget());
        // If another widget is modal, gesehen stays empty and the objectName expectation below
        // fails.
        if (!composer)
            return;
        gesehen = composer->objectName();
        schemata = composer->Combo1->count();
        composer->Combo1->setCurrentIndex(composer->Combo1->findText("news:"));
        QTest::keyClicks(composer->Text3, "de.test");
        composer->Command1->click();
    });
    dialog->feld<QPushButton>("Command3")->click();
    EXPECT_EQ(gesehen, QString("weltweit1"));
    EXPECT_EQ(schemata, 7);
    EXPECT_EQ(dialog->feld<QLineEdit>("Text1")->text(), QString("news:de.test"));
    dialogEingeben(dialog, {"Text2", "N"});
    dialog->okKnopf()->click();
    EXPECT_EQ(doc->Text1->text(), QString("<a href=\"news:de.test\">N</a>"));
}

namespace {

// zumDokument tells whether focus must return to the document's Text1 after the dialog is
// cancelled.
struct Fokusfall {
    const char *form;
    bool zumDokument;
};

class LinkFokus : public LinkTest, public ::testing::WithParamInterface<Fokusfall> {};

} // namespace

TEST_P(LinkFokus, UnloadGivesTheFocusBackOnlyWhereItShould) {
    Form2 *doc = neu();
    doc->Text1->setText("bleibt");
    QPointer<Feldtagdialog> dialog = oeffnen(GetParam().form);
    ASSERT_TRUE(dialog);
    // Image14 gets a focus policy so it can hold focus; focus landing on the document afterwards
    // therefore comes from closing the dialog, not from earlier focus.
    main->knopf("Image14")->setFocusPolicy(Qt::StrongFocus);
    main->knopf("Image14")->setFocus();
    dialog->activateWindow();
    dialog->steuerelement("Text2")->setFocus();
    dialog->abbrechenKnopf()->click();
    EXPECT_TRUE(zu(dialog));
    EXPECT_FALSE(hm().offenFlag(GetParam().form));
    EXPECT_EQ(QApplication::focusWidget() == doc->Text1, GetParam().zumDokument);
    // Cancelling leaves the document text untouched.
    EXPECT_EQ(doc->Text1->text(), QString("bleibt"));
}

// innerhalb and weltweit give focus back to the document; andere does not.
INSTANTIATE_TEST_SUITE_P(Formen, LinkFokus,
                         ::testing::Values(Fokusfall{"innerhalb", true}, Fokusfall{"andere", false},
                                           Fokusfall{"weltweit", true}),
                         [](const auto &info) { return std::string(info.param.form); });
