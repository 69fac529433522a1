/*
 * Tests the main window, starting with its start-up caption and information box. It also checks
 * which items and the second toolbar follow whether a document is open, plus menu captions and
 * shortcuts, the window list at the end of the file menu, toolbar tooltips and buttons, and the
 * exit questions about saving changed documents. Message boxes and file dialogs are faked through
 * d.dialogs: its answer queues are filled before a command, and its recorded calls are checked
 * after it. Several tests use two documents to check that the toolbar acts on the one last clicked
 * or typed in.
 */
#include "fixture.h"

#include "platform/services/dialogs.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <tuple>

using namespace platform;

namespace {

// Items that must be enabled exactly when a document is open; documentState checks them together
// with Toolbar2's visibility.
const char *const documentItems[] = {"mnu_Save", "mnu_SaveAs", "mnu_PrintDialog", "mnu_Edit",
                                     "mnu_Find", "mnu_extra",  "mnu_Format",      "mnu_element"};

class MainWindowTest : public KodrinTest {
protected:
    // True when the second toolbar shows and every document item is on.
    bool documentState(bool on) {
        // With on false it checks the opposite, a hidden toolbar and every item disabled; a single
        // mismatch returns false.
        if (main->Toolbar2->isVisible() != on)
            return false;
        for (const char *name : documentItems)
            if (main->action(QString::fromUtf8(name))->isEnabled() != on)
                return false;
        return true;
    }
};

TEST(KodrinStart, ShowsCaptionAndTheInformationBoxOnce) {
    // Runs without the fixture, so fresh doubles are installed and the window is built and started
    // here.
    auto d = testing_doubles::Doubles::install();
    kodrin::frmEdit main;
    main.starten();
    EXPECT_EQ(main.windowTitle(), "RERO-Dudiru 2.01d");
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    const auto &box = d.dialogs->messages.front();
    EXPECT_EQ(box.title, "Über....");
    // The start box must be an OK-only information box whose text begins with a fixed layout of
    // lines padded by 25 blanks.
    EXPECT_EQ(box.style, mb::OkOnly | mb::Information);
    EXPECT_TRUE(box.text.startsWith("RERO-Dudiru Version 1.0d\r\n" + QString(25, u' ') +
                                    "HTML-Format\r\n\r\n" + QString(25, u' ') +
                                    "für Windows95(32-bit)\r\n\r\n1997"));

    // Every return from a box or another window activates the main window again.
    main.activateWindow();
    // The No answer keeps the program running after mnu_ende, whose question becomes the second
    // recorded box.
    d.dialogs->messageAnswers.push_back(mb::No);
    main.action("mnu_ende")->trigger();
    QWidget other;
    other.show();
    other.activateWindow();
    QTest::qWait(20);
    main.activateWindow();
    QTest::qWait(20);
    // Leaving for another window and coming back showed no further box, so the start box appears
    // only once.
    EXPECT_EQ(d.dialogs->messages.size(), 2u);
}

TEST_F(MainWindowTest, DocumentItemsFollowTheLastDocument) {
    EXPECT_TRUE(documentState(false));
    EXPECT_TRUE(main->Toolbar1->isVisible());
    // Undo and mnu_delcopy stay enabled even with no document open.
    EXPECT_TRUE(main->action("mnu_Undo")->isEnabled());
    EXPECT_TRUE(main->action("mnu_delcopy")->isEnabled());

    kodrin::frmChild *first = neu();
    EXPECT_TRUE(documentState(true));
    kodrin::frmChild *second = neu();
    // Closing the first of two documents keeps the document state on; only closing the last turns
    // it off.
    closeDocument(first);
    EXPECT_TRUE(documentState(true)) << "one document is still open";
    EXPECT_EQ(main->dokumente().size(), 1);
    closeDocument(second);
    EXPECT_TRUE(documentState(false));
    EXPECT_TRUE(main->dokumente().isEmpty());
}

TEST_F(MainWindowTest, MenuTreeKeepsItsCaptionsAndShortcuts) {
    struct Item {
        const char *name, *caption, *shortcut;
    };
    // Captions are compared character for character, & markers and trailing blanks included; an
    // empty shortcut must equal an empty key sequence.
    const Item items[] = {
        {"mnu_Neu", "&Neu", "Ctrl+N"},
        {"mnu_Load", "&Öffnen", "Ctrl+L"},
        {"mnu_Save", "&Speichern", "Ctrl+S"},
        {"mnu_SaveAs", "Speichern &unter.......", ""},
        {"mnu_PrinterConfig", "Drucke&konfiguration", ""},
        {"mnu_Undo", "&Rückgängig", "Ctrl+R"},
        {"mnu_Copy", "&Kopieren", "Ctrl+C"},
        {"mnu_insert", "&Einfügen", "Ctrl+I"},
        {"mnu_Mark", "&Alles makieren", ""},
        {"mnu_Unmark", "&Makierung aufheben", ""},
        {"mnu_einfach", "&einfach ", ""},
        {"mnu_HGerüst", "HTML-&Grungerüst", ""},
        {"mnu_schmal", "Text schmall", ""},
        {"mnu_einzel", "Einzel&makierung", ""},
        {"mnu_Link", "Link (http://www.)", ""},
        {"mnu_hilfe", "&Hilfe", ""},
    };
    for (const Item &item : items) {
        QAction *a = main->action(QString::fromUtf8(item.name));
        ASSERT_NE(a, nullptr) << item.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(item.caption));
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut))) << item.name;
    }
    QStringList bar;
    for (QAction *a : main->menuBar()->actions())
        bar << a->text();
    EXPECT_EQ(bar, QStringList({"&Datei", "&Bearbeiten", "&Suchen", "E&xtra", "&Format",
                                "&Elemente", "&Hilfe"}));
    // mnu_hilfe is a plain item without a submenu.
    EXPECT_EQ(main->action("mnu_hilfe")->menu(), nullptr);
    // mnu_HTM starts checked and mnu_noHtm unchecked.
    EXPECT_TRUE(main->action("mnu_HTM")->isChecked());
    EXPECT_FALSE(main->action("mnu_noHtm")->isChecked());
}

TEST_F(MainWindowTest, WindowListEndsTheFileMenu) {
    neu();
    open(writeFile("a.htm", "x"));
    QMenu *datei = main->menu("mnu_Datei");
    // The list is built when the menu is about to show, so the signal is emitted by hand without
    // opening the menu.
    emit datei->aboutToShow();
    const QList<QAction *> actions = datei->actions();
    ASSERT_GE(actions.size(), 3);
    // Entries are numbered in opening order: the new document shows its title, the opened file its
    // full path, and the last opened one is checked as active.
    EXPECT_EQ(actions.at(actions.size() - 2)->text(), "&1 Keinname.HTM");
    EXPECT_EQ(actions.last()->text(), "&2 " + path("a.htm"));
    EXPECT_TRUE(actions.last()->isChecked());
    // Triggering an entry activates that document.
    actions.at(actions.size() - 2)->trigger();
    EXPECT_EQ(main->aktivesDokument()->windowTitle(), "Keinname.HTM");
    emit datei->aboutToShow();
    EXPECT_EQ(datei->actions().size(), actions.size()) << "the list is rebuilt, not appended";
}

TEST_F(MainWindowTest, ToolbarsCarryTheirToolTips) {
    // Tooltips in button order; an empty string marks a separator at that position.
    const QStringList first = {
        "Neue Datei", "Datei öffnen", "Datei speichern", "Datei drucken", "", "Auschneiden",
        "Kopieren",   "Einfügen",     "Rückgängig",      "Suchen",        "", "Beenden",
        "",           "Hilfe"};
    const QStringList second = {"Anker",
                                "Link",
                                "",
                                "Balken",
                                "Bild",
                                "",
                                "Linksbündig",
                                "zentriert",
                                "rechtsbündig",
                                "fett",
                                "kursiv",
                                "unterstreichen",
                                "große Schrif",
                                "schmale Schrift",
                                "",
                                "Liste punkte",
                                "Liste nummerisch",
                                "",
                                "Grundeinstellung",
                                "",
                                "Farbe"};
    const QStringList *tables[] = {&first, &second};
    for (int leiste = 1; leiste <= 2; ++leiste) {
        const QStringList &tips = *tables[leiste - 1];
        for (int i = 1; i <= tips.size(); ++i) {
            // knopf takes 1-based positions, separators included; one past the end must give
            // nullptr, so the toolbars hold no extra actions.
            QAction *a = main->knopf(leiste, i);
            ASSERT_NE(a, nullptr) << leiste << "/" << i;
            EXPECT_EQ(a->isSeparator(), tips.at(i - 1).isEmpty()) << leiste << "/" << i;
            if (!a->isSeparator()) {
                EXPECT_EQ(a->toolTip(), tips.at(i - 1));
                EXPECT_FALSE(a->icon().isNull());
                // Buttons show only an icon, no text.
                EXPECT_TRUE(a->text().isEmpty());
            }
        }
        EXPECT_EQ(main->knopf(leiste, tips.size() + 1), nullptr);
    }
}

TEST_F(MainWindowTest, ExitNoKeepsEverything) {
    kodrin::frmChild *doc = neu();
    doc->Text1->setText("x");
    // Answering No to the exit question leaves the window and its changed document as they are,
    // and no save question follows.
    d.dialogs->messageAnswers.push_back(mb::No);
    trigger("mnu_ende");
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].text, "Wollen Sie den RERO-Dudiru wirklich beenden?");
    EXPECT_EQ(d.dialogs->messages[0].title, "Programm beenden");
    EXPECT_EQ(d.dialogs->messages[0].style, mb::Question | mb::YesNo);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->dokumente().size(), 1);
}

TEST_F(MainWindowTest, ExitYesAsksForEveryChangedDocument) {
    QDir(dir.path()).mkdir("k");
    const QString a = writeFile("k/a.htm", "a");
    const QString b = writeFile("k/b.htm", "b");
    open(a); // opened and left unedited: loading counts as a change
    open(b)->Text1->setSelText("more ");
    kodrin::frmChild *fresh = neu();
    fresh->Text1->setText("new");
    const QString target = path("k/new.htm");
    // Answers in order: Yes to exit, No for a, Yes for b, and Yes for the new document, which then
    // needs a name from the file dialog.
    d.dialogs->messageAnswers = {mb::Yes, mb::No, mb::Yes, mb::Yes};
    d.dialogs->fileAnswers.push_back(target);
    trigger("mnu_ende");

    ASSERT_EQ(d.dialogs->messages.size(), 4u);
    const QString tail = " wurden noch nicht gespeichert. Soll die Datei nun gesichert werden? ";
    EXPECT_EQ(d.dialogs->messages[1].text, "Die Änderungen an der Datei " + a + tail);
    EXPECT_EQ(d.dialogs->messages[2].text, "Die Änderungen an der Datei " + b + tail);
    EXPECT_EQ(d.dialogs->messages[3].text, "Die Änderungen an der Datei Keinname.HTM" + tail);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(d.dialogs->messages[i].title, "Programm beenden...");
        EXPECT_EQ(d.dialogs->messages[i].style, mb::Exclamation | mb::YesNo);
    }
    ASSERT_EQ(d.dialogs->fileCalls.size(), 3u); // two opens, then the name for the new one
    EXPECT_TRUE(d.dialogs->fileCalls[2].save);
    EXPECT_EQ(d.dialogs->fileCalls[2].request.initialName, "Keinname.HTM");
    // a was declined and keeps its content; b is saved with the insertion at its start.
    EXPECT_EQ(readFile(a), "a");
    EXPECT_EQ(readFile(b), "more b");
    EXPECT_EQ(readFile(target), "new");
    // After all the questions the window hides and every document is closed.
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(main->dokumente().isEmpty());
}

TEST_F(MainWindowTest, CancelledNameForANewDocumentStopsTheExit) {
    kodrin::frmChild *first = neu();
    first->Text1->setText("one");
    kodrin::frmChild *second = neu();
    second->Text1->setText("two");
    d.dialogs->messageAnswers = {mb::Yes, mb::Yes};
    // The file dialog returns no name, as when cancelled, so the whole exit stops: both documents
    // stay open with their text and Changed flag.
    d.dialogs->fileAnswers.push_back(std::nullopt);
    trigger("mnu_ende");
    EXPECT_TRUE(main->isVisible());
    ASSERT_EQ(main->dokumente().size(), 2);
    EXPECT_EQ(first->Text1->text(), "one");
    EXPECT_TRUE(first->Changed);
    EXPECT_TRUE(main->Toolbar2->isVisible());
    // Nothing was written under the default name in the working directory.
    EXPECT_FALSE(QFileInfo::exists("Keinname.HTM"));
}

TEST_F(MainWindowTest, ToolbarButtonsRunTheirItems) {
    // The insert buttons: the text each one leaves in an empty document.
    const std::pair<int, QString> inserts[] = {
        {4, "<HR>\r\n"},
        {5, "<IMG src='...' alt='..'>\r\n"},
        {7, "<P ALIGN=LEFT>\r\n"},
        {8, "<P ALIGN=CENTER>\r\n"},
        {9, "<P ALIGN=RIGHT>\r\n"},
        {10, "<B>....</B>\r\n"},
        {11, "<I>....</I>\r\n"},
        {12, "<U></U>\r\n"},
        {13, "<BIG></BIG>"},
        {14, "<SMALL></SMALL>"},
        {16, "<UL type=disc>\r\n\r\n</UL>"},
        {17, "<OL type=1>\r\n\r\n</OL>"},
        {21, "<Font color='#FFFFFF'>....</FONT>\r\n"},
    };
    // One document serves all the insert checks; each starts from an empty text, so the result is
    // exactly the button's text.
    kodrin::frmChild *doc = neu();
    for (const auto &[index, text] : inserts) {
        doc->Text1->setText(QString());
        toolbar(2, index);
        EXPECT_EQ(doc->Text1->text(), text) << "Toolbar2 index " << index;
    }
    const QString before = doc->Text1->text();
    // Positions 3, 6, 15, 18 and 20 are separators, matching the empty tooltips, and triggering
    // them leaves the text alone.
    for (int inert : {3, 6, 15, 18, 20}) {
        toolbar(2, inert);
        EXPECT_EQ(doc->Text1->text(), before) << "Toolbar2 index " << inert;
    }
    // The dialog buttons, each seen by the dialog it opens; cancelled, it changes nothing.
    const std::tuple<int, int, QString> dialoge[] = {
        {2, 1, "frmAnker"}, {2, 2, "frmLink"}, {2, 19, "frmGrund"}, {1, 10, "frmFind"}};
    for (const auto &[leiste, index, form] : dialoge) {
        QString gezeigt;
        // Queued before the click because the dialog blocks; it records the modal dialog's object
        // name and closes it without confirming.
        QTimer::singleShot(0, main, [&gezeigt] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            gezeigt = dialog->objectName();
            dialog->close();
        });
        toolbar(leiste, index);
        EXPECT_EQ(gezeigt, form) << "Toolbar" << leiste << " index " << index;
        EXPECT_EQ(doc->Text1->text(), before);
    }
    // None of these buttons raised a message box.
    EXPECT_TRUE(d.dialogs->messages.empty());

    // The file and edit buttons, each seen by what it asks or changes.
    toolbar(1, 1);
    // The first button opens a second document.
    EXPECT_EQ(main->dokumente().size(), 2);
    toolbar(1, 2);
    // Open and save each ask the faked file dialog, told apart by their titles.
    ASSERT_EQ(d.dialogs->fileCalls.size(), 1u);
    EXPECT_EQ(d.dialogs->fileCalls[0].request.title, "Datei öffnen");
    toolbar(1, 3);
    ASSERT_EQ(d.dialogs->fileCalls.size(), 2u);
    EXPECT_EQ(d.dialogs->fileCalls[1].request.title, "Datei speichern");
    toolbar(1, 4);
    // The print button shows the print dialog once.
    EXPECT_EQ(printer->printDialogs, 1);

    kodrin::frmChild *active = main->aktivesDokument();
    active->Text1->setText("xabcx");
    // select(1, 3) takes abc. Button 7 copies it, 6 cuts it, 9 undoes the cut, and 8 then pastes P
    // at the caret, which sits after abc.
    active->Text1->select(1, 3);
    toolbar(1, 7);
    EXPECT_EQ(clipboard(), "abc");
    toolbar(1, 6);
    EXPECT_EQ(active->Text1->text(), "xx");
    toolbar(1, 9);
    EXPECT_EQ(active->Text1->text(), "xabcx");
    setClipboard("P");
    toolbar(1, 8);
    EXPECT_EQ(active->Text1->text(), "xabcPx");

    // Button 14 shows a message naming HTML.HLP.
    toolbar(1, 14);
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_TRUE(d.dialogs->messages[0].text.contains("HTML.HLP"));
    d.dialogs->messageAnswers.push_back(mb::No);
    // Button 12 asks the exit question; answering No keeps the program running.
    toolbar(1, 12);
    ASSERT_EQ(d.dialogs->messages.size(), 2u);
    EXPECT_EQ(d.dialogs->messages[1].title, "Programm beenden");
}

TEST_F(MainWindowTest, ToolbarInsertsIntoTheDocumentLastWorkedIn) {
    kodrin::frmChild *first = neu();
    kodrin::frmChild *second = neu();
    // Both documents have the same title, so only the last clicked text can tell the toolbar which
    // one to use.
    ASSERT_EQ(first->windowTitle(), second->windowTitle());
    // The order second, first, second checks that the target switches in both directions.
    for (kodrin::frmChild *target : {second, first, second}) {
        QTest::mouseClick(target->Text1->viewport(), Qt::LeftButton);
        ASSERT_TRUE(testing_support::warten([&] { return target->Text1->hasFocus(); }));
        const QString before = target->Text1->text();
        toolbar(2, 10);
        EXPECT_EQ(target->Text1->text(), before + "<B>....</B>\r\n");
    }
    EXPECT_EQ(first->Text1->text(), "<B>....</B>\r\n");
    EXPECT_EQ(second->Text1->text(), "<B>....</B>\r\n<B>....</B>\r\n");
}

TEST_F(MainWindowTest, TypingRecordsTheDocumentForTheToolbar) {
    kodrin::frmChild *first = neu();
    kodrin::frmChild *second = neu();
    // After DokumentAktivieren, AktuellesDokument must point at first before any typing.
    main->DokumentAktivieren(first);
    ASSERT_TRUE(testing_support::warten([&] { return first->Text1->hasFocus(); }));
    EXPECT_EQ(main->AktuellesDokument, first);
    QTest::keyClicks(first->Text1, "ab");
    EXPECT_TRUE(first->Changed);
    EXPECT_FALSE(second->Changed);
    // Typing alone turns the undo item on.
    EXPECT_TRUE(undoOn());
}

TEST_F(MainWindowTest, StatusBarShowsPictureAndProduct) {
    // The status bar needs one label with a picture and one whose text starts with the window
    // caption, in any order.
    const QList<QLabel *> labels = main->statusBar()->findChildren<QLabel *>();
    bool picture = false, product = false;
    for (QLabel *label : labels) {
        picture = picture || !label->pixmap().isNull();
        product = product || label->text().startsWith("RERO-Dudiru 2.01d");
    }
    EXPECT_TRUE(picture);
    EXPECT_TRUE(product);
}

} // namespace

namespace {

TEST_F(MainWindowTest, RealToolButtonsAreClickable) {
    // widgetForAction gives the real tool button for the first action, so the click goes through
    // Qt's mouse handling rather than trigger().
    QWidget *neuKnopf = main->Toolbar1->widgetForAction(main->knopf(1, 1));
    ASSERT_NE(neuKnopf, nullptr);
    QTest::mouseClick(neuKnopf, Qt::LeftButton);
    kodrin::frmChild *doc = main->aktivesDokument();
    ASSERT_NE(doc, nullptr);
    QToolButton *fett = nullptr;
    // The bold button is found through its default action, knopf(2, 10).
    for (QToolButton *b : main->Toolbar2->findChildren<QToolButton *>())
        if (b->defaultAction() == main->knopf(2, 10))
            fett = b;
    ASSERT_NE(fett, nullptr);
    EXPECT_EQ(fett->toolTip(), "fett");
    QTest::mouseClick(fett, Qt::LeftButton);
    EXPECT_EQ(doc->Text1->text(), "<B>....</B>\r\n");
    // The bound 735 / 15 + 12 is 49 + 12 = 61 pixels in integer arithmetic.
    EXPECT_LE(main->Toolbar2->width(), 735 / 15 + 12) << "two buttons wide";
}

} // namespace

namespace {

TEST_F(MainWindowTest, ToolbarSavesTheCopyLastWorkedInOfAFileOpenTwice) {
    const QString a = writeFile("a.htm", "a");
    kodrin::frmChild *first = open(a);
    // The same file opened twice gives two documents; the save button must write the copy last
    // clicked.
    kodrin::frmChild *second = open(a);
    for (kodrin::frmChild *target : {second, first}) {
        QTest::mouseClick(target->Text1->viewport(), Qt::LeftButton);
        ASSERT_TRUE(testing_support::warten([&] { return target->Text1->hasFocus(); }));
        const QString text = target == first ? "first" : "second";
        target->Text1->setText(text);
        // Each save is answered with the same path, and the file then holds exactly that copy's
        // text.
        d.dialogs->fileAnswers.push_back(a);
        toolbar(1, 3);
        EXPECT_EQ(readFile(a), text.toLatin1());
        EXPECT_FALSE(target->Changed);
    }
    // The second copy keeps its own text after the first was saved over the file.
    EXPECT_TRUE(second->Text1->text() == "second");
}

} // namespace
