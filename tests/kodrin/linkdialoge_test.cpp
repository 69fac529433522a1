/*
 * Tests the anchor, link and mail tag builders directly, then drives the matching dialogs through
 * the menu and toolbar with scripted field input and different ways of closing. Each dialog test
 * starts a document with a given text and selection and runs bedienen with the command and a
 * Bedienung. It then checks the resulting text, the Changed flag, the undo item and letzter, which
 * holds the form name last shown. The last tests cover cancelling, a long paste, and the
 * placement, caption, window flags and empty fields of every dialog.
 */
#include "dialoge.h"

#include "dialogvorlagen.h"

#include <QScreen>

namespace {

using namespace kodrin::editmodul;

TEST(TagBuilders, AnchorKeepsTheNameAsGiven) {
    EXPECT_EQ(ankerTag("kap1"), "<A name='kap1'>kap1</A>");
    // Blanks are kept in both the attribute and the visible text; an empty name still gives a tag.
    EXPECT_EQ(ankerTag(" a b "), "<A name=' a b '> a b </A>");
    EXPECT_EQ(ankerTag(""), "<A name=''></A>");
}

TEST(TagBuilders, Links) {
    struct Fall {
        QString seite, anker, auswahl, erwartet;
    };
    // With no anchor the href gets one blank before the page, an anchor alone gives a bare
    // #anchor, and with neither the result is empty even when text is selected.
    const Fall faelle[] = {
        {"seite.htm", "teil2", "hier", "<A href='seite.htm#teil2'>hier</A>"},
        {"seite.htm", "", "hier", "<A href=' seite.htm'>hier</A>"},
        {"", "teil2", "hier", "<A href='#teil2'>hier</A>"},
        {"", "teil2", "", "<A href='#teil2'></A>"},
        {"", "", "hier", ""},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(linkTag(f.seite, f.anker, f.auswahl), f.erwartet) << f.erwartet.toStdString();
}

TEST(TagBuilders, MailLinks) {
    EXPECT_EQ(emailTag("a@b.de", ""), "<A href='mailto:a@b.de'>a@b.de</A>");
    EXPECT_EQ(emailTag("a@b.de", "Post"), "<A href='mailto:a@b.de'>Post</A>");
    // Without an address there is no tag, whatever the shown text.
    EXPECT_EQ(emailTag("", "Post"), "");
}

using LinkDialogTest = KodrinDialogTest;

TEST_F(LinkDialogTest, AnchorTypedWithoutSelection) {
    // The caret starts at 4, between the blank and nach, which is where the expected tag lands.
    kodrin::frmChild *doc = dokument("vor nach", 4);
    ASSERT_TRUE(bedienen("mnu_anker", {{{"Text1", "kap1"}}}));
    EXPECT_EQ(letzter, "frmAnker");
    EXPECT_EQ(doc->Text1->text(), "vor <A name='kap1'>kap1</A>nach");
    EXPECT_TRUE(doc->Changed);
    EXPECT_FALSE(undoOn()) << "the anchor command leaves the undo item alone";
}

TEST_F(LinkDialogTest, AnchorOpensWithTheSelectionAndKeepsBlanks) {
    kodrin::frmChild *doc = dokument("Die Einleitung.", 4, 10);
    QString vorbelegt;
    // The callback reads the field as the dialog opens, before anything is typed, so it sees the
    // prefill taken from the selection at 4 with length 10, "Einleitung".
    ASSERT_TRUE(bedienen("mnu_anker", {},
                         [&](kodrin::Dialogform *f) { vorbelegt = f->feld("Text1")->text(); }));
    EXPECT_EQ(vorbelegt, "Einleitung");
    EXPECT_EQ(doc->Text1->text(), "Die <A name='Einleitung'>Einleitung</A>.");

    // The toolbar button, a name with blanks, untrimmed.
    doc->Text1->setText("");
    // The toolbar click blocks inside the modal dialog, so the input is queued beforehand with a
    // zero timer and runs once the dialog is the active modal widget.
    QTimer::singleShot(0, main, [] {
        auto *f = qobject_cast<kodrin::Dialogform *>(QApplication::activeModalWidget());
        QTest::keyClicks(f->feld("Text1"), " a ");
        f->knopf(0)->click();
    });
    // toolbar(2, 1) is the first button of the second toolbar, the anchor.
    toolbar(2, 1);
    EXPECT_EQ(doc->Text1->text(), "<A name=' a '> a </A>");
}

TEST_F(LinkDialogTest, LinkAndMailTagsReplaceTheSelection) {
    struct Fall {
        const char *befehl;
        Bedienung bedienung;
        QString erwartet;
    };
    // The page is trimmed and then, without an anchor, gets the one leading blank linkTag adds;
    // the anchor and the mail address are trimmed on both sides.
    const Fall faelle[] = {
        {"mnu_Link",
         {{{"Text1", "seite.htm"}, {"Text2", "teil2"}}},
         "ein <A href='seite.htm#teil2'>hier</A> aus"},
        {"mnu_Link", {{{"Text1", "  seite.htm "}}}, "ein <A href=' seite.htm'>hier</A> aus"},
        {"mnu_Link", {{{"Text2", " teil2"}}}, "ein <A href='#teil2'>hier</A> aus"},
        {"mnu_email", {{{"Text1", "  a@b.de  "}}}, "ein <A href='mailto:a@b.de'>hier</A> aus"},
    };
    for (const Fall &f : faelle) {
        // Each case gets a fresh document with "hier" selected (start 4, length 4), so the tag's
        // text is the selection.
        kodrin::frmChild *doc = dokument("ein hier aus", 4, 4);
        ASSERT_TRUE(bedienen(f.befehl, f.bedienung)) << f.befehl;
        EXPECT_EQ(doc->Text1->text(), f.erwartet);
        EXPECT_TRUE(doc->Changed);
        EXPECT_TRUE(undoOn());
    }
}

TEST_F(LinkDialogTest, MailWithoutSelectionShowsTheAddress) {
    // With nothing selected, the address itself becomes the link text.
    kodrin::frmChild *doc = dokument("x", 1);
    ASSERT_TRUE(bedienen("mnu_email", {{{"Text1", "  a@b.de  "}}}));
    EXPECT_EQ(letzter, "frmemail");
    EXPECT_EQ(doc->Text1->text(), "x<A href='mailto:a@b.de'>a@b.de</A>");
}

// Cancel, the close box or Esc after an earlier confirmation, and confirming empty fields that
// make no tag: the text and its selection stay as they were.
TEST_F(LinkDialogTest, NothingChangesUnlessATagIsConfirmed) {
    struct Fall {
        const char *befehl;
        Bedienung bedienung;
    };
    // Knopf1 closes without a tag, like the close box and Esc; Knopf0 with blank or empty fields
    // confirms but builds no tag.
    const Fall faelle[] = {
        {"mnu_anker", {{{"Text1", "x"}}, {}, Schluss::Knopf1}},
        {"mnu_anker", {{{"Text1", "x"}}, {}, Schluss::Schliessfeld}},
        {"mnu_anker", {{{"Text1", "x"}}, {}, Schluss::Esc}},
        {"mnu_Link", {{{"Text1", "x"}}, {}, Schluss::Knopf1}},
        {"mnu_Link", {{}, {}, Schluss::Schliessfeld}},
        {"mnu_Link", {{}, {}, Schluss::Esc}},
        {"mnu_Link", {{{"Text1", "   "}}, {}, Schluss::Knopf0}},
        {"mnu_email", {{{"Text1", "a@b.de"}}, {}, Schluss::Knopf1}},
        {"mnu_email", {{}, {}, Schluss::Schliessfeld}},
        {"mnu_email", {{}, {}, Schluss::Knopf0}},
    };
    int nummer = 0;
    for (const Fall &f : faelle) {
        SCOPED_TRACE(nummer++);
        // An earlier confirmation leaves its mark in Bestaetigt.
        kodrin::frmChild *vorher = dokument("");
        ASSERT_TRUE(bedienen("mnu_anker", {{{"Text1", "alt"}}}));
        // -1 is the value a confirmation leaves behind; the case below must not act on it when its
        // own dialog is not confirmed.
        ASSERT_EQ(Bestaetigt, -1);
        closeDocument(vorher);

        kodrin::frmChild *doc = dokument("ein hier aus", 4, 4);
        // Changed is cleared after setup, so any change the dialog makes would show.
        doc->Changed = false;
        ASSERT_TRUE(bedienen(f.befehl, f.bedienung));
        EXPECT_EQ(doc->Text1->text(), "ein hier aus");
        EXPECT_EQ(doc->Text1->selStart(), 4);
        EXPECT_EQ(doc->Text1->selLength(), 4);
        EXPECT_FALSE(doc->Changed);
        closeDocument(doc);
    }
}

// A 40,000-character paste into a field arrives whole.
TEST_F(LinkDialogTest, LongPasteIntoAFieldArrivesWhole) {
    kodrin::frmChild *doc = dokument("");
    const QString lang(40000, u'n');
    setClipboard(lang);
    // Ctrl+V pastes the clipboard into the anchor field; the result must equal ankerTag of the
    // full text, so any length limit on the field would fail the check.
    ASSERT_TRUE(bedienen("mnu_anker", {}, [](kodrin::Dialogform *f) {
        QTest::keyClick(f->feld("Text1"), Qt::Key_V, Qt::ControlModifier);
    }));
    EXPECT_EQ(doc->Text1->text(), ankerTag(lang));
}

// Every dialog comes centred on the screen with its caption, empty, and only a close box.
TEST_F(LinkDialogTest, EveryDialogIsCentredOnTheScreenAndOpensEmpty) {
    struct Fall {
        const char *befehl;
        const char *form;
        const char *caption;
    };
    const Fall faelle[] = {
        {"mnu_anker", "frmAnker", "Anker"},  {"mnu_Link", "frmLink", "Link"},
        {"mnu_email", "frmemail", "E-Mail"}, {"mnu_grund", "frmGrund", "Grundeinstellung"},
        {"mnu_Suchen", "frmFind", "Suchen"}, {"mnu_Replace", "frmReplace", "Ersetzen"},
    };
    // Placing the main window at the origin keeps its centre away from the screen's, so the
    // centring check tells the two apart.
    main->move(0, 0);
    for (const Fall &f : faelle) {
        dokument("");
        // Typed into the first time, the second time it must be empty again.
        for (int mal = 0; mal < 2; ++mal) {
            ASSERT_TRUE(
                bedienen(f.befehl, {{}, {}, Schluss::Knopf1}, [&](kodrin::Dialogform *form) {
                    const QRect schirm = form->screen()->geometry();
                    // A few pixels of window frame are known only once the window is shown.
                    EXPECT_LE((form->frameGeometry().center() - schirm.center()).manhattanLength(),
                              12)
                        << f.form;
                    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(f.caption));
                    // No minimize or maximize buttons, only the close box.
                    EXPECT_FALSE(form->windowFlags() & Qt::WindowMinMaxButtonsHint);
                    EXPECT_TRUE(form->windowFlags() & Qt::WindowCloseButtonHint);
                    for (QLineEdit *feld : form->findChildren<QLineEdit *>()) {
                        EXPECT_TRUE(feld->text().isEmpty()) << f.form;
                        // Typing alt into every field the first time lets the second round prove
                        // the fields were cleared.
                        QTest::keyClicks(feld, "alt");
                    }
                    for (QCheckBox *haken : form->findChildren<QCheckBox *>())
                        EXPECT_FALSE(haken->isChecked());
                }));
            EXPECT_EQ(letzter, f.form);
        }
        // Each case closes its document again, so the next one starts from the same state.
        closeDocument(main->aktivesDokument());
    }
}

} // namespace
