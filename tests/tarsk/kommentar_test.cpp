/*
 * Tests the comment tool window, which wraps the typed text in <!-- and --> and puts it at the
 * active document's caret or over its selection. The window is opened by name as a tool window and
 * held through QPointer, because it can be deleted later rather than when it closes. Cases cover
 * its caption, buttons and centred position, insertion exactly as typed, Enter as OK, three ways
 * to cancel that give the focus back to the document, start values on reopening, insertion into
 * whichever document is active when OK is pressed, colouring, and a paste longer than 32,767
 * characters.
 */
#include "fixture.h"

#include "dialoge/kommentar.h"
#include "dokument/tagengine.h"
#include "gemeinsam/werkzeugfenster.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

using namespace tarsk;

namespace {

class KommentarTest : public TarskTest {
protected:
    Kommentar *oeffnen() {
        auto *k = qobject_cast<Kommentar *>(werkzeugfensterOeffnen("kommentar"));
        EXPECT_NE(k, nullptr);
        return k;
    }
    QPushButton *button(QWidget *w, const char *name) { return w->findChild<QPushButton *>(name); }
    // A window counts as closed when it is already deleted or only hidden, since deletion may wait
    // for the event loop.
    static bool closed(const QPointer<Kommentar> &k) { return k.isNull() || !k->isVisible(); }
};

struct CommentCase {
    const char *name;
    QString typed;
    QString inserted;
};

// gtest uses this to print a case by its name.
void PrintTo(const CommentCase &c, std::ostream *os) {
    *os << c.name;
}

class KommentarInserts : public KommentarTest, public ::testing::WithParamInterface<CommentCase> {};

} // namespace

TEST_F(KommentarTest, WindowHasItsCaptionControlsAndIsCentred) {
    neu();
    Kommentar *k = oeffnen();
    EXPECT_EQ(k->windowTitle(), QString("Kommentar"));
    EXPECT_EQ(k->Label1->text(), QString("Kommentar"));
    EXPECT_EQ(k->Text1->text(), QString());
    QPushButton *ok = button(k, "Command1");
    QPushButton *abbrechen = button(k, "Command2");
    ASSERT_TRUE(ok && abbrechen);
    EXPECT_EQ(ok->text(), QString("&OK"));
    EXPECT_EQ(abbrechen->text(), QString("&Abbrechen"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(abbrechen->autoDefault());
    EXPECT_EQ(k->minimumSize(), k->maximumSize()); // fixed size
    EXPECT_FALSE(k->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_TRUE(hm().offenFlag("kommentar"));
    const QRect screen = main->screen()->geometry();
    // The window is centred on the main window's screen using integer halves. For example, a
    // screen 1920 wide and a window 300 wide give x 960 − 150 = 810.
    EXPECT_EQ(k->pos(), QPoint(screen.x() + screen.width() / 2 - k->width() / 2,
                               screen.y() + screen.height() / 2 - k->height() / 2));
}

TEST_P(KommentarInserts, OkInsertsTheCommentAsTypedAndCloses) {
    Form2 *doc = neu();
    doc->Text1->setText(QString());
    QPointer<Kommentar> k = oeffnen();
    QTest::keyClicks(k->Text1, GetParam().typed);
    button(k, "Command1")->click();
    EXPECT_EQ(doc->Text1->text(), GetParam().inserted);
    // The caret ends up behind the insert. For example, "<!--Seite 1-->" is 4 + 7 + 3 = 14
    // characters, so the caret is at 14.
    EXPECT_EQ(doc->Text1->selStart(), GetParam().inserted.size()); // caret behind it
    EXPECT_TRUE(closed(k));
    EXPECT_FALSE(hm().offenFlag("kommentar"));
    EXPECT_TRUE(d.dialogs->messages.empty());
    EXPECT_TRUE(doc->geandert);
}

// Nothing is escaped or checked: an inner "-->", blanks only, or markup characters all go between
// the marks unchanged, and empty text gives "<!---->".
INSTANTIATE_TEST_SUITE_P(Cases, KommentarInserts,
                         ::testing::Values(CommentCase{"Text", "Seite 1", "<!--Seite 1-->"},
                                           CommentCase{"Empty", "", "<!---->"},
                                           CommentCase{"ClosingMarkInside", "a --> b",
                                                       "<!--a --> b-->"},
                                           CommentCase{"OnlyBlanks", "  ", "<!--  -->"},
                                           CommentCase{"Specials", "\"<&>\"", "<!--\"<&>\"-->"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(KommentarTest, OkReplacesTheSelection) {
    Form2 *doc = neu();
    doc->Text1->setText("abcXYZdef");
    // The selection covers XYZ. It is replaced, and the caret ends at 3 + 8 = 11, behind
    // "<!--k-->".
    doc->Text1->select(3, 3);
    Kommentar *k = oeffnen();
    QTest::keyClicks(k->Text1, "k");
    button(k, "Command1")->click();
    EXPECT_EQ(doc->Text1->text(), QString("abc<!--k-->def"));
    EXPECT_EQ(doc->Text1->selStart(), 11);
    EXPECT_EQ(doc->Text1->selLength(), 0);
}

TEST_F(KommentarTest, EnterInTheFieldIsOk) {
    Form2 *doc = neu();
    doc->Text1->setText(QString());
    QPointer<Kommentar> k = oeffnen();
    QTest::keyClicks(k->Text1, "x");
    QTest::keyClick(k->Text1, Qt::Key_Return);
    EXPECT_EQ(doc->Text1->text(), QString("<!--x-->"));
    EXPECT_TRUE(closed(k));
}

namespace {

struct CancelCase {
    const char *name;
    std::function<void(Kommentar *)> cancel;
};

void PrintTo(const CancelCase &c, std::ostream *os) {
    *os << c.name;
}

class KommentarCancels : public KommentarTest, public ::testing::WithParamInterface<CancelCase> {};

} // namespace

TEST_P(KommentarCancels, ClosesWithoutInsertingAndGivesTheFocusBack) {
    Form2 *doc = neu();
    doc->Text1->setText("bleibt");
    // geandert is cleared so that the test can show cancelling does not mark the document as
    // changed.
    doc->geandert = false;
    QPointer<Kommentar> k = oeffnen();
    QTest::keyClicks(k->Text1, "weg");
    // The main window's own focus is elsewhere: only the unload brings it to the document.
    main->knopf("Image14")->setFocusPolicy(Qt::StrongFocus);
    main->knopf("Image14")->setFocus();
    k->activateWindow();
    k->Text1->setFocus();
    GetParam().cancel(k);
    EXPECT_EQ(doc->Text1->text(), QString("bleibt"));
    EXPECT_FALSE(doc->geandert);
    EXPECT_TRUE(closed(k));
    EXPECT_FALSE(hm().offenFlag("kommentar"));
    EXPECT_EQ(QApplication::focusWidget(), doc->Text1);
    EXPECT_TRUE(d.dialogs->messages.empty());
}

// The same checks run for the Abbrechen button, the Escape key and closing the window.
INSTANTIATE_TEST_SUITE_P(
    Ways, KommentarCancels,
    ::testing::Values(
        CancelCase{"Abbrechen",
                   [](Kommentar *k) { k->findChild<QPushButton *>("Command2")->click(); }},
        CancelCase{"Escape", [](Kommentar *k) { QTest::keyClick(k->Text1, Qt::Key_Escape); }},
        CancelCase{"CloseBox", [](Kommentar *k) { k->close(); }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(KommentarTest, ReopenedAfterAbbrechenItShowsItsStartValues) {
    neu();
    QPointer<Kommentar> first = oeffnen();
    QTest::keyClicks(first->Text1, "verworfen");
    button(first, "Command2")->click();
    // Opening again while the first window still waits for deletion gives a new instance that has
    // the open flag again.
    QPointer<Kommentar> second = oeffnen(); // before the first one is gone
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Text1->text(), QString());
    EXPECT_TRUE(hm().offenFlag("kommentar"));
    QApplication::processEvents();
    // After processEvents the first window has been deleted, and only the second remains as a
    // child of main.
    EXPECT_TRUE(first.isNull());
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(main->findChildren<Kommentar *>().size(), 1);
}

TEST_F(KommentarTest, OkInsertsIntoTheDocumentActiveAtThatMoment) {
    Form2 *a = neu();
    Form2 *b = neu();
    a->Text1->setText("A");
    b->Text1->setText("B");
    // The target is chosen when OK is pressed: after switching to a, the comment goes into a, a
    // gets the focus, and b is untouched.
    Kommentar *k = oeffnen(); // opened over b
    QTest::keyClicks(k->Text1, "hier");
    main->dokumentZeigen(a);
    ASSERT_EQ(active(), a);
    button(k, "Command1")->click();
    EXPECT_EQ(a->Text1->text(), QString("<!--hier-->A"));
    EXPECT_EQ(b->Text1->text(), QString("B"));
    EXPECT_EQ(QApplication::focusWidget(), a->Text1);
}

TEST_F(KommentarTest, InsertedCommentIsBlueWhileColouringIsOn) {
    Form2 *doc = neu();
    doc->Text1->setText(QString());
    Kommentar *k = oeffnen();
    QTest::keyClicks(k->Text1, "x");
    button(k, "Command1")->click();
    // All 8 characters of "<!--x-->" get the tag colour.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(doc->Text1->colorAt(i), tagfarbe) << i;
    EXPECT_TRUE(main->isEnabled());

    // With tagsfarbig at 0, the same insertion stays uncoloured.
    hm().tagsfarbig = 0;
    doc->Text1->setText(QString());
    k = oeffnen();
    button(k, "Command1")->click();
    EXPECT_EQ(doc->Text1->text(), QString("<!---->"));
    EXPECT_NE(doc->Text1->colorAt(0), tagfarbe);
}

// 40,000 pasted characters are all in the comment, not only the first 32,767.
TEST_F(KommentarTest, ALongPasteIsInsertedWhole) {
    Form2 *doc = neu();
    doc->Text1->setText(QString());
    Kommentar *k = oeffnen();
    ASSERT_TRUE(k);
    // 40,000 is more than 32,767, so a length limit on the field would cut the comment short.
    const QString lang(40000, u'k');
    QApplication::clipboard()->setText(lang);
    k->Text1->setFocus();
    QTest::keyClick(k->Text1, Qt::Key_V, Qt::ControlModifier);
    button(k, "Command1")->click();
    EXPECT_EQ(doc->Text1->text(), "<!--" + lang + "-->");
}
