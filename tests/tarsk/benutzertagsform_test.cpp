/*
 * Tests the window that keeps user tags in a file: reading the file on opening, writing it when
 * closed by its close button, and the buttons that add, remove and insert entries. The fixture
 * removes the file, or a folder in its place, so each test starts without it. Tests write the
 * file's bytes themselves where they need content, open the window through its menu action, and
 * compare the bytes afterwards, with CR LF after each entry.
 */
#include "fixture.h"

#include "dokument/tagengine.h"
#include "paletten/benutzertagsform.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace tarsk;

namespace {

class UserTagsTest : public TarskTest {
protected:
    // Cleared in beforeLoad and again after the base TearDown, so no test sees a file or folder
    // left by another.
    void beforeLoad() override { wegraeumen(); }
    void TearDown() override {
        TarskTest::TearDown();
        wegraeumen();
    }

    static QString datei() { return benutzertagsform::tagsdatei(); }

    static void wegraeumen() {
        QFileInfo info(datei());
        if (info.isDir())
            QDir(datei()).removeRecursively();
        else
            QFile::remove(datei());
    }

    static void schreiben(const QByteArray &bytes) { testing_support::writeFile(datei(), bytes); }

    benutzertagsform *oeffnen() {
        // Windows already closed and awaiting deletion are deleted first, so the lookup below
        // finds the window the action opens now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        trigger("benutzertags");
        return qobject_cast<benutzertagsform *>(main->geladenesFenster("benutzertagsform"));
    }

    bool offen() { return hm().offenFlag("benutzertagsform"); }

    static QStringList eintraege(benutzertagsform *w) {
        QStringList out;
        for (int i = 0; i < w->List1->count(); ++i)
            out << w->List1->item(i)->text();
        return out;
    }

    static void hinzufuegen(benutzertagsform *w, const QString &text) {
        // Clears the field by selecting all and pressing Delete, then types the text and clicks
        // Command3, as a user would.
        w->Text1->selectAll();
        QTest::keyClick(w->Text1, Qt::Key_Delete);
        QTest::keyClicks(w->Text1, text);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
    }

    static void anklicken(benutzertagsform *w, int row) {
        QListWidgetItem *item = w->List1->item(row);
        // Clicks the centre of the row in the viewport, so the selection goes through the list's
        // own mouse handling.
        QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {},
                          w->List1->visualItemRect(item).center());
    }

    void expectMessage(std::size_t count, const QString &text) {
        ASSERT_EQ(d.dialogs->messages.size(), count);
        EXPECT_EQ(d.dialogs->messages.back().text, text);
        EXPECT_EQ(d.dialogs->messages.back().style, platform::mb::OkOnly);
        EXPECT_EQ(d.dialogs->messages.back().title, QString("Pelmo"));
    }
};

} // namespace

TEST_F(UserTagsTest, FirstUseReportsTheMissingFileThenSchliessenWritesTheEntries) {
    neu();
    benutzertagsform *w = oeffnen();
    ASSERT_NE(w, nullptr);
    // The missing file is reported once, yet the window still opens, empty.
    expectMessage(1, "Fehler beim Lesen der Datei");
    EXPECT_TRUE(offen());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QString("Benutzerdefinierte Tags"));
    EXPECT_EQ(w->List1->count(), 0);
    const QStringList captions = {w->Command3->text(), w->Command5->text(), w->Command1->text(),
                                  w->Command2->text()};
    EXPECT_EQ(captions, QStringList({"&Einfügen", "&Löschen", "&Übernehmen", "&Schliessen"}));

    hinzufuegen(w, "<b></b>");
    hinzufuegen(w, "<i>");
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_FALSE(offen());
    EXPECT_FALSE(w->isVisible());
    // Each entry is written in list order with CR LF after it.
    EXPECT_EQ(readFile(datei()), QByteArray("<b></b>\r\n<i>\r\n"));

    benutzertagsform *wieder = oeffnen();
    ASSERT_NE(wieder, nullptr);
    EXPECT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(eintraege(wieder), QStringList({"<b></b>", "<i>"}));
}

TEST_F(UserTagsTest, EmptyEntriesSurvive) {
    neu();
    benutzertagsform *w = oeffnen();
    // Command3 with the field still empty adds an empty entry first.
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    hinzufuegen(w, "x");
    hinzufuegen(w, "");
    EXPECT_EQ(eintraege(w), QStringList({"", "x", ""}));
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    // Empty entries become empty lines and read back as empty entries.
    EXPECT_EQ(readFile(datei()), QByteArray("\r\nx\r\n\r\n"));
    EXPECT_EQ(eintraege(oeffnen()), QStringList({"", "x", ""}));
}

TEST_F(UserTagsTest, LinesEndInAnyLineBreakAndKeepTheirCodePage) {
    // LF, CR and CR LF all end a line, and the non-ASCII byte is read as shown below and written
    // back as the same byte.
    schreiben("a\r\nb\nc\rd\r\n\xE4<br>");
    neu();
    benutzertagsform *w = oeffnen();
    EXPECT_TRUE(d.dialogs->messages.empty());
    EXPECT_EQ(eintraege(w), QStringList({"a", "b", "c", "d", "ä<br>"}));
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_EQ(readFile(datei()), QByteArray("a\r\nb\r\nc\r\nd\r\n\xE4<br>\r\n"));
}

// One entry is one line of the file: a pasted text gives the field its first line, and an entry
// that still holds a line break is written without it, never as two entries.
TEST_F(UserTagsTest, AnEntryStaysOneLineOfTheFile) {
    neu();
    benutzertagsform *w = oeffnen();
    w->Text1->clear();
    w->Text1->setFocus();
    QGuiApplication::clipboard()->setText("<b>\n<i>\n");
    QTest::keyClick(w->Text1, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    // Added straight to the list, bypassing the one-line field, so the entry really holds CR LF
    // and CR; writing drops both, giving <u><s>.
    w->List1->addItem("<u>\r\n<s>\r");
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_EQ(readFile(datei()), QByteArray("<b>\r\n<u><s>\r\n"));
    EXPECT_EQ(eintraege(oeffnen()), QStringList({"<b>", "<u><s>"}));
}

TEST_F(UserTagsTest, ClosingByTheCloseBoxWritesNothing) {
    schreiben("alt\r\n");
    neu();
    benutzertagsform *w = oeffnen();
    hinzufuegen(w, "neu");
    QTest::keyClick(w, Qt::Key_Escape); // no cancel button: Esc does nothing
    EXPECT_TRUE(offen());
    // close() clears the open flag but leaves the file as it was, with the added entry lost.
    w->close();
    EXPECT_FALSE(offen());
    EXPECT_EQ(readFile(datei()), QByteArray("alt\r\n"));
    EXPECT_EQ(eintraege(oeffnen()), QStringList({"alt"}));
}

TEST_F(UserTagsTest, ClosingTheLastDocumentDiscardsTheChanges) {
    schreiben("alt\r\n");
    neu()->geandert = false;
    benutzertagsform *w = oeffnen();
    hinzufuegen(w, "neu");
    // Closing the only document leaves none open, and the tag window closes with it without
    // writing.
    main->mdiArea()->currentSubWindow()->close();
    EXPECT_EQ(hm().offenedokumente, 0);
    EXPECT_FALSE(offen());
    EXPECT_EQ(readFile(datei()), QByteArray("alt\r\n"));
}

TEST_F(UserTagsTest, ClickCopiesTheEntryAndEinfuegenAddsItAgain) {
    schreiben("a\r\nb\r\n");
    neu();
    benutzertagsform *w = oeffnen();
    // Clicking row 1 copies b into the field; Command3 then appends it as a second b.
    anklicken(w, 1);
    EXPECT_EQ(w->Text1->text(), QString("b"));
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    EXPECT_EQ(eintraege(w), QStringList({"a", "b", "b"}));

    // Clicking the entry already selected copies it over an edited field again.
    QTest::keyClicks(w->Text1, "x");
    ASSERT_EQ(w->Text1->text(), QString("bx"));
    // Clicking the row already selected must copy again, not only a change of selection.
    anklicken(w, 1);
    EXPECT_EQ(w->Text1->text(), QString("b"));
}

TEST_F(UserTagsTest, LoeschenRemovesTheSelectedEntryOnly) {
    schreiben("a\r\nb\r\nc\r\n");
    neu();
    benutzertagsform *w = oeffnen();
    QTest::keyClicks(w->Text1, "bleibt");
    QTest::mouseClick(w->Command5, Qt::LeftButton); // nothing selected
    EXPECT_EQ(eintraege(w), QStringList({"a", "b", "c"}));
    EXPECT_EQ(w->Text1->text(), QString("bleibt"));
    anklicken(w, 1);
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    EXPECT_EQ(eintraege(w), QStringList({"a", "c"}));
    EXPECT_EQ(w->Text1->text(), QString());
    EXPECT_TRUE(w->List1->selectedItems().isEmpty());
    // With the selection gone, a second click on "&Löschen" does nothing.
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    EXPECT_EQ(eintraege(w), QStringList({"a", "c"}));
}

TEST_F(UserTagsTest, UebernehmenInsertsThePlainTextUncoloured) {
    schreiben("<b>fett</b>\r\n");
    Form2 *doc = neu();
    doc->Text1->setText("x y z");
    // The whole text gets the window text colour first, so the check below can tell inserted text
    // from tag colouring.
    doc->Text1->select(0, 5);
    doc->Text1->setSelColor(platform::windowTextColor());
    // Selects y, which the insertion replaces: x <b>fett</b> z, with the caret at 2 + 11 = 13.
    doc->Text1->select(2, 1);
    doc->geandert = false;
    benutzertagsform *w = oeffnen();
    anklicken(w, 0);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(doc->Text1->text(), QString("x <b>fett</b> z"));
    for (int i = 0; i < doc->Text1->textLength(); ++i)
        EXPECT_NE(doc->Text1->colorAt(i), tagfarbe) << i;
    EXPECT_EQ(doc->Text1->selStart(), 13);
    EXPECT_TRUE(doc->geandert);
    EXPECT_TRUE(offen());
    EXPECT_TRUE(main->Text2->text().isEmpty());

    // Without a selected entry the empty text goes in: the document's selection is removed.
    w->List1->clearSelection();
    // Selects x and the blank, which the empty insertion then removes.
    doc->Text1->select(0, 2);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(doc->Text1->text(), QString("<b>fett</b> z"));
}

TEST_F(UserTagsTest, UnwritableFileIsReportedAndTheWindowClosesAnyway) {
    QDir().mkpath(datei()); // a folder where the file should be
    neu();
    benutzertagsform *w = oeffnen();
    expectMessage(1, "Fehler beim Lesen der Datei");
    hinzufuegen(w, "x");
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    // Writing fails because the path is a folder: a second message reports it, yet the window
    // still closes and the folder stays.
    expectMessage(2, "Fehler beim Schreiben in Datei");
    EXPECT_FALSE(offen());
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(QFileInfo(datei()).isDir());
}
