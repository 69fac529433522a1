/*
 * Tests the list wizard behind Command93 on the "command5" palette. Entries typed into Text1 are
 * added with Command1 to List1, and OK inserts the list with one CRLF-terminated line per tag and
 * entry. Option1, Option2 and Option3 choose numbered, bulleted or directory lists, and each type
 * shows only its own style controls. The fixture's helpers type and add entries, read the list
 * back, and click a row at its on-screen position.
 */
#include "palettendialog.h"

#include "assistenten/listenassistent.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

using namespace tarsk;

namespace {

class ListenassistentFaelle : public PalettenDialogTest,
                              public ::testing::WithParamInterface<PalettenFall> {};

// The list wizard's button on the lists' palette; an entry is typed and taken over.
PalettenFall fall(const char *name, std::vector<std::pair<const char *, QString>> eingaben,
                  const char *erwartet) {
    // Every case opens Command93 on the "command5" palette.
    return {name, "command5", "Command93", std::move(eingaben), QString::fromUtf8(erwartet)};
}

// A click on the take-over button; the empty value means no text is typed.
const std::pair<const char *, QString> uebernehmen{"Command1", ""};

} // namespace

TEST_P(ListenassistentFaelle, OkInsertsTheListLineByLine) {
    pruefen(GetParam());
}

// With no entries only the opening and closing lines appear. Start and numbering style apply only
// to numbered lists: a bullet or directory list drops them but keeps compact. Going back to
// Option1 keeps a start typed earlier, giving start=5. Entry text, markup included, goes in as
// typed.
INSTANTIATE_TEST_SUITE_P(
    Liste, ListenassistentFaelle,
    ::testing::Values(
        fall("NoEntries", {}, "<ol>\r\n</ol>\r\n"),
        fall("AnEmptyEntry", {uebernehmen}, "<ol>\r\n<li></li>\r\n</ol>\r\n"),
        fall("EntriesInTheirOrder",
             {{"Text1", "zwei"}, uebernehmen, {"Text1", "eins"}, uebernehmen},
             "<ol>\r\n<li>zwei</li>\r\n<li>eins</li>\r\n</ol>\r\n"),
        fall("MarkupInAnEntryStays", {{"Text1", "<b>fett</b> & mehr"}, uebernehmen},
             "<ol>\r\n<li><b>fett</b> & mehr</li>\r\n</ol>\r\n"),
        fall("NumberedCompactLettersStart", {{"Text2", "3"}, {"Option5", ""}, {"Check1", ""}},
             "<ol compact type=A start=3>\r\n</ol>\r\n"),
        fall("NumberedSmallLetters", {{"Option6", ""}}, "<ol type=a>\r\n</ol>\r\n"),
        fall("NumberedLargeRoman", {{"Option7", ""}}, "<ol type=I>\r\n</ol>\r\n"),
        fall("NumberedSmallRoman", {{"Option8", ""}}, "<ol type=i>\r\n</ol>\r\n"),
        fall("StartIgnoredAfterBullet", {{"Text2", "5"}, {"Option2", ""}},
             "<ul type=circle>\r\n</ul>\r\n"),
        fall("StartAndNumberingIgnoredForADirectory",
             {{"Text2", "5"}, {"Option5", ""}, {"Option3", ""}, {"Check1", ""}},
             "<dir compact>\r\n</dir>\r\n"),
        fall("BulletSquare", {{"Option2", ""}, {"Option10", ""}}, "<ul type=square>\r\n</ul>\r\n"),
        fall("BulletFileSymbolCompact",
             {{"Option2", ""}, {"Option11", ""}, {"Check1", ""}, {"Text1", "x"}, uebernehmen},
             "<ul compact type=disc>\r\n<li>x</li>\r\n</ul>\r\n"),
        fall("BackToNumberedKeepsTheStart", {{"Text2", "5"}, {"Option2", ""}, {"Option1", ""}},
             "<ol start=5>\r\n</ol>\r\n")),
    fallname);

namespace {

class ListenassistentTest : public PalettenDialogTest {
protected:
    // Hides the base template so tests open the wizard without naming its palette and button.
    Listenassistent *oeffnen() {
        return PalettenDialogTest::oeffnen<Listenassistent>("command5", "Command93");
    }

    // Types into the entry box, then mouse-clicks Command1 to add the text to the list.
    void eintragen(Listenassistent *l, const QString &text) {
        QTest::keyClicks(l->Text1, text);
        QTest::mouseClick(l->feld<QPushButton>("Command1"), Qt::LeftButton);
    }

    // Reads the list texts in display order.
    static QStringList eintraege(Listenassistent *l) {
        QStringList out;
        for (int i = 0; i < l->List1->count(); ++i)
            out << l->List1->item(i)->text();
        return out;
    }

    // Scrolls the row into view first; otherwise its visual rectangle could lie outside the
    // viewport and the click would miss the row.
    static void klicken(Listenassistent *l, int zeile) {
        QListWidgetItem *eintrag = l->List1->item(zeile);
        l->List1->scrollToItem(eintrag);
        QTest::mouseClick(l->List1->viewport(), Qt::LeftButton, {},
                          l->List1->visualItemRect(eintrag).center());
    }
};

} // namespace

TEST_F(ListenassistentTest, UebernehmenAppendsAndEmptiesTheBoxAClickCopiesAnEntryBack) {
    neu();
    Listenassistent *l = oeffnen();
    ASSERT_TRUE(l);
    eintragen(l, "b");
    eintragen(l, "a");
    // An empty entry is still added as its own row.
    eintragen(l, "");
    EXPECT_EQ(eintraege(l), QStringList({"b", "a", ""}));
    EXPECT_EQ(l->Text1->text(), QString());
    // Clicking a row copies its text into the entry box without changing the list.
    klicken(l, 0);
    EXPECT_EQ(l->Text1->text(), QString("b"));
    EXPECT_EQ(eintraege(l), QStringList({"b", "a", ""}));
}

TEST_F(ListenassistentTest, EntfernenRemovesTheSelectedEntryAndIsSilentWithoutOne) {
    neu();
    Listenassistent *l = oeffnen();
    ASSERT_TRUE(l);
    auto *entfernen = l->feld<QPushButton>("Command2");
    // Removing with an empty list and with no selection must do nothing and post no message.
    QTest::mouseClick(entfernen, Qt::LeftButton); // empty list
    eintragen(l, "a");
    eintragen(l, "b");
    eintragen(l, "c");
    QTest::mouseClick(entfernen, Qt::LeftButton); // nothing selected
    EXPECT_EQ(eintraege(l), QStringList({"a", "b", "c"}));
    klicken(l, 1);
    QTest::mouseClick(entfernen, Qt::LeftButton);
    EXPECT_EQ(eintraege(l), QStringList({"a", "c"}));
    // After removal no row stays selected, so a second click removes nothing more.
    QTest::mouseClick(entfernen, Qt::LeftButton); // the selection went with its entry
    EXPECT_EQ(eintraege(l), QStringList({"a", "c"}));
    EXPECT_TRUE(d.dialogs->messages.empty());
}

TEST_F(ListenassistentTest, TheListTypeShowsItsStyleControlsInOnePlace) {
    neu();
    Listenassistent *l = oeffnen();
    ASSERT_TRUE(l);
    QWidget *nummerierung = l->steuerelement("&Nummerierung");
    QWidget *bullet = l->steuerelement("&Bullet-Typ");
    QLabel *label = l->findChild<QLabel *>("Label1");
    ASSERT_TRUE(nummerierung && bullet && label);
    EXPECT_EQ(label->text(), QString("Startnummer"));
    EXPECT_EQ(qobject_cast<QGroupBox *>(bullet)->title(), QString("&Bullet-Typ"));
    struct Sicht {
        const char *option;
        bool nummerierung, bullet, start;
    };
    // The first row checks the opening state without a click, so Option1 must be preselected; the
    // last row checks that switching back restores the numbered view.
    const Sicht sichten[] = {{"Option1", true, false, true},
                             {"Option2", false, true, false},
                             {"Option3", false, false, false},
                             {"Option1", true, false, true}};
    bool erste = true;
    for (const Sicht &s : sichten) {
        if (!erste)
            eingeben(l, s.option, "");
        erste = false;
        EXPECT_EQ(nummerierung->isVisible(), s.nummerierung) << s.option;
        EXPECT_EQ(bullet->isVisible(), s.bullet) << s.option;
        EXPECT_EQ(l->steuerelement("Text2")->isVisible(), s.start) << s.option;
        EXPECT_EQ(label->isVisible(), s.start) << s.option;
        // When shown, the bullet group sits exactly where the numbering group sits, compared by
        // each one's origin mapped into the wizard.
        if (s.bullet)
            EXPECT_EQ(bullet->mapTo(l, QPoint()), nummerierung->mapTo(l, QPoint()));
    }
}

TEST_F(ListenassistentTest, MarkupInAnEntryIsColoured) {
    Form2 *doc = neu();
    // Emptying the document makes the inserted list the whole text, so positions can be counted.
    doc->Text1->setText(QString());
    Listenassistent *l = oeffnen();
    ASSERT_TRUE(l);
    eintragen(l, "<b>x</b>");
    l->okKnopf()->click();
    const QString text = doc->Text1->text();
    ASSERT_EQ(text, QString("<ol>\r\n<li><b>x</b></li>\r\n</ol>\r\n"));
    // "<ol>" plus CRLF plus "<li>" is 10 characters, so b is 10; positions 10 to 12 hold "<b>" in
    // tag colour, and position 13 holds the plain "x".
    const int b = int(text.indexOf("<b>"));
    for (int i = b; i < b + 3; ++i)
        EXPECT_EQ(doc->Text1->colorAt(i), tagfarbe) << i;
    EXPECT_NE(doc->Text1->colorAt(b + 3), tagfarbe);
}
