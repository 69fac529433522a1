#include "fixture.h"

#include "dokument/finden.h"
#include "support/shownmessages.h"
#include "support/wholeclusters.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace tarsk;

namespace {

class FindTest : public TarskTest {
protected:
    void beforeLoad() override {
        Hauptmodul &g = hm();
        g.suchbegriff.clear();
        g.suchdokument.clear();
        g.fundstelle = 0;
        g.letztersuchtext.clear();
    }

    Form2 *dokument(const QString &text) {
        Form2 *doc = neu();
        doc->Text1->setText(text);
        doc->Text1->setSelStart(0);
        return doc;
    }

    // A closed window is deleted when the event loop next runs; the tests let that happen.
    static void aufraeumen() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    finden *fenster() {
        aufraeumen();
        return qobject_cast<finden *>(main->geladenesFenster("finden"));
    }

    void oeffnen() {
        aufraeumen();
        trigger("suchen");
    }

    bool offen() { return hm().offenFlag("finden"); }

    // "&Suchen..." from the menu, the text typed into the find window, "&Suchen" clicked.
    void suchen(const QString &text) {
        oeffnen();
        finden *f = fenster();
        ASSERT_NE(f, nullptr);
        f->Text1->selectAll();
        QTest::keyClicks(f->Text1, text);
        QTest::mouseClick(f->cmdFind, Qt::LeftButton);
    }

    void f3() {
        aufraeumen();
        main->activateWindow();
        active()->Text1->setFocus();
        QTest::keyClick(active()->Text1, Qt::Key_F3);
    }

    void expectSelection(int start, int length) {
        EXPECT_EQ(active()->Text1->selStart(), start);
        EXPECT_EQ(active()->Text1->selLength(), length);
    }

    void expectMiss(std::size_t count, const QString &begriff) {
        ASSERT_EQ(d.dialogs->messages.size(), count);
        const auto &m = d.dialogs->messages.back();
        EXPECT_EQ(m.text, begriff + " konnte nicht gefunden werden.");
        EXPECT_EQ(m.style, platform::mb::OkOnly);
        EXPECT_EQ(m.title, QString("Pelmo"));
    }
};

} // namespace

TEST_F(FindTest, TheWindowAsItOpens) {
    dokument("x");
    oeffnen();
    finden *f = fenster();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(offen());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), QString("Suchen"));
    EXPECT_EQ(f->Label1->text(), QString("Suchen &nach:"));
    EXPECT_EQ(f->cmdFind->text(), QString("&Suchen"));
    EXPECT_EQ(f->cmdcancel->text(), QString("&Abbrechen"));
    EXPECT_TRUE(f->cmdFind->isDefault());
    EXPECT_EQ(f->Text1->text(), QString());
    EXPECT_FALSE(f->cmdFind->isEnabled());
    // Opening it again shows the same window.
    oeffnen();
    EXPECT_EQ(fenster(), f);
}

TEST_F(FindTest, CaseMustMatch) {
    dokument("Text\r\n<BODY>\r\nText");
    suchen("Body");
    expectMiss(1, "Body");
    EXPECT_TRUE(offen());
    EXPECT_TRUE(fenster()->isVisible());
    expectSelection(0, 0);
    suchen("BODY");
    EXPECT_EQ(d.dialogs->messages.size(), 1u);
    expectSelection(7, 4); // CR LF counts two
    EXPECT_EQ(active()->Text1->selText(), QString("BODY"));
    EXPECT_FALSE(offen());
    EXPECT_EQ(fenster(), nullptr);
}

// A search text that is a tag comes back in the real box as typed, not drawn as a heading.
TEST_F(FindTest, TheMissNamesTheSearchTextAsTyped) {
    testing_doubles::ShownMessages *boxen = testing_doubles::ShownMessages::install();
    dokument("Text");
    suchen("<h1>");
    ASSERT_EQ(boxen->shown.size(), 1);
    EXPECT_EQ(boxen->shown[0], QString("<h1> konnte nicht gefunden werden."));
}

// A search text of flags, emoji sequences, accented letters or many lines is shown in the miss
// message by whole grapheme clusters: no half of a flag at either cut, no flag made of two halves.
TEST_F(FindTest, AShortenedSearchTextKeepsEveryClusterWhole) {
    dokument("Text");
    for (const auto &c : testing_support::clusterTexts()) {
        SCOPED_TRACE(c.name);
        testing_doubles::ShownMessages *boxen = testing_doubles::ShownMessages::install();
        oeffnen();
        finden *f = fenster();
        ASSERT_NE(f, nullptr);
        f->Text1->setText(c.text);
        QTest::mouseClick(f->cmdFind, Qt::LeftButton);
        ASSERT_EQ(boxen->shown.size(), 1);
        ASSERT_TRUE(boxen->messages[0].text.contains(c.text));
        EXPECT_NE(boxen->shown[0], boxen->messages[0].text) << "not shortened";
        EXPECT_TRUE(testing_support::showsWholeClusters(boxen->messages[0].text, boxen->shown[0]));
    }
}

TEST_F(FindTest, FindNextWalksTheCopyAndStartsAgainAfterAMiss) {
    dokument("abab");
    suchen("ab");
    expectSelection(0, 2);
    EXPECT_FALSE(offen());
    f3();
    expectSelection(2, 2);
    EXPECT_TRUE(d.dialogs->messages.empty());
    f3();
    expectMiss(1, "ab");
    expectSelection(2, 2);
    f3();
    expectSelection(0, 2);
    EXPECT_EQ(d.dialogs->messages.size(), 1u);
}

TEST_F(FindTest, OverlappingOccurrencesAreAllFound) {
    dokument("aaa");
    suchen("aa");
    expectSelection(0, 2);
    main->knopf("Image44")->click();
    expectSelection(1, 2);
    main->knopf("Image44")->click();
    expectMiss(1, "aa");
}

TEST_F(FindTest, F3BeforeAnySearchOpensTheFindWindow) {
    dokument("abab");
    active()->Text1->select(1, 1);
    f3();
    EXPECT_TRUE(offen());
    ASSERT_NE(fenster(), nullptr);
    EXPECT_TRUE(fenster()->isVisible());
    EXPECT_TRUE(d.dialogs->messages.empty());
    expectSelection(1, 1);
    // The toolbar button does the same; the window stays the one window.
    finden *f = fenster();
    main->knopf("Image44")->click();
    EXPECT_EQ(fenster(), f);
}

TEST_F(FindTest, EmptyFieldDisablesSuchenAndEnter) {
    dokument("abab");
    main->knopf("Image41")->click();
    finden *f = fenster();
    ASSERT_NE(f, nullptr);
    QTest::keyClick(f->Text1, Qt::Key_Return);
    EXPECT_TRUE(offen());
    EXPECT_TRUE(d.dialogs->messages.empty());
    EXPECT_EQ(hm().suchbegriff, QString());
    QTest::keyClicks(f->Text1, "b");
    EXPECT_TRUE(f->cmdFind->isEnabled());
    QTest::keyClick(f->Text1, Qt::Key_Backspace);
    EXPECT_FALSE(f->cmdFind->isEnabled());
    QTest::keyClicks(f->Text1, "b");
    QTest::keyClick(f->Text1, Qt::Key_Return);
    expectSelection(1, 1);
    EXPECT_FALSE(offen());
}

TEST_F(FindTest, ReopenedWindowShowsItsLastTextAlsoAfterCancel) {
    dokument("abab");
    oeffnen();
    QTest::keyClicks(fenster()->Text1, "xyz");
    QTest::mouseClick(fenster()->cmdcancel, Qt::LeftButton);
    EXPECT_FALSE(offen());
    EXPECT_EQ(fenster(), nullptr);
    EXPECT_EQ(hm().suchbegriff, QString()); // cancelling starts no search
    oeffnen();
    EXPECT_EQ(fenster()->Text1->text(), QString("xyz"));
    EXPECT_TRUE(fenster()->cmdFind->isEnabled());
    QTest::keyClick(fenster(), Qt::Key_Escape);
    EXPECT_FALSE(offen());
    // A successful search closes it too and keeps its text.
    suchen("ba");
    oeffnen();
    EXPECT_EQ(fenster()->Text1->text(), QString("ba"));
}

TEST_F(FindTest, FindNextSearchesTheOldCopyNewSearchTakesANewOne) {
    Form2 *doc = dokument("xab ab ab");
    suchen("ab");
    expectSelection(1, 2);
    doc->Text1->select(0, 1);
    doc->Text1->setSelText(QString()); // now "ab ab ab"
    f3();
    expectSelection(4, 2); // the next match of the old copy, no longer lined up
    suchen("ab");
    expectSelection(0, 2);
}

TEST_F(FindTest, ClosingTheLastDocumentUnloadsTheFindWindow) {
    dokument("abab");
    oeffnen();
    QTest::keyClicks(fenster()->Text1, "q");
    active()->geandert = false;
    main->mdiArea()->currentSubWindow()->close();
    EXPECT_EQ(hm().offenedokumente, 0);
    EXPECT_FALSE(offen());
    EXPECT_EQ(fenster(), nullptr);
    EXPECT_EQ(hm().letztersuchtext, QString("q"));
}
