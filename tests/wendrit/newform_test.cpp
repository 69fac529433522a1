/*
 * Tests the new-document dialog, which stays non-modal: its three fields, the OK button Button1
 * that builds the page skeleton from the fields and the colour and author settings, and Button2,
 * which cancels. The fixture fills the fields by typing and reads the BODY line of the result. The
 * later tests cover a named document kept in the dropdown, long pasted field texts, and the close
 * question that must be answered before a changed unnamed text is replaced.
 */
#include "fixture.h"

#include "tnewform.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class NewformTest : public WendritTest {
protected:
    // Fills the fields as a user would and creates the page.
    void create(const QString &title, const QString &keywords, const QString &description) {
        trigger("NeuesHTMLDokument1");
        EXPECT_TRUE(tmain().newform()->isVisible());
        EXPECT_FALSE(tmain().newform()->isModal());
        // Each field is cleared, then typed into key by key as a user would.
        for (auto [edit, typed] : {std::pair{tmain().newform()->title, title},
                                   {tmain().newform()->keyword, keywords},
                                   {tmain().newform()->diz, description}}) {
            edit->clear();
            QTest::keyClicks(edit, typed);
        }
        QTest::mouseClick(tmain().newform()->Button1, Qt::LeftButton);
        EXPECT_FALSE(tmain().newform()->isVisible());
    }
    // In the skeleton the BODY tag is the eighth CR LF line, index 7. A shorter text gives an
    // empty string.
    QString bodyLine() const {
        const QStringList lines = text().split("\r\n");
        return lines.size() > 7 ? lines[7] : QString();
    }
};

// The author setting fills the author meta line. Quotes in the title go in unescaped, the caret
// ends at the text's end, and status panel 3 shows the page as changed.
TEST_F(NewformTest, TheSkeletonCarriesFieldsAuthorAndColours) {
    tmain().settings().AUTOR = "Ich";
    create("Titel \"x\"", "a, b", "Worum");
    EXPECT_EQ(text(), QString("<HTML>\r\n<HEAD>\r\n"
                              " <meta name=\"description\" content=\"Worum\">\r\n"
                              " <meta name=\"author\" content=\"Ich\">\r\n"
                              " <meta name=\"keywords\" content=\"a, b\">\r\n"
                              "<TITLE>Titel \"x\"</TITLE>\r\n</HEAD>\r\n"
                              "<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" LINK=\"#FF0000\" "
                              "ALINK=\"#FF0000\" VLINK=\"#FF0000\">\r\n\r\n</BODY>\r\n</HTML>"));
    EXPECT_EQ(tmain().Textbox()->selStart(), tmain().Textbox()->textLength());
    EXPECT_EQ(panel(3), QString("Geändert"));
    // No named document was shown: the caption stays.
    EXPECT_EQ(main->windowTitle(), QString("RERO Dudiru - Release : 14.09.1997"));

    struct Case {
        std::function<void(wendrit::EditorSettings &)> set;
        QString body;
    };
    // An emptied colour drops its attribute but keeps a space before '>'. A LINK value is written
    // after '#' as it stands, quote included.
    const std::vector<Case> cases = {
        {[](auto &s) { s.VLINK.clear(); },
         "<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" LINK=\"#FF0000\" ALINK=\"#FF0000\" >"},
        {[](auto &s) { s.TEXT = s.BGCOLOR = s.LINK = s.ALINK = s.VLINK = ""; }, "<BODY >"},
        {[](auto &s) { s.LINK = "zz\"q"; }, "<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" "
                                            "LINK=\"#zz\"q\" ALINK=\"#FF0000\" VLINK=\"#FF0000\">"},
    };
    for (const Case &c : cases) {
        // The settings are copied before each case and restored after it, so each case changes
        // only its own colours.
        const wendrit::EditorSettings kept = tmain().settings();
        c.set(tmain().settings());
        // Each new page replaces the changed page made before, so the close question is answered
        // No.
        d.dialogs->messageAnswers = {platform::mb::No}; // the page made before is given up
        create("", "", "");
        EXPECT_EQ(bodyLine(), c.body);
        tmain().settings() = kept;
    }
    // Empty fields give empty values, not missing lines.
    EXPECT_TRUE(text().contains(" <meta name=\"keywords\" content=\"\">\r\n<TITLE></TITLE>"));
}

TEST_F(NewformTest, FieldsAreKeptAndCancelChangesNothing) {
    create("Seite", "k", "d");
    trigger("NeuesHTMLDokument1");
    EXPECT_EQ(tmain().newform()->title->text(), QString("Seite"));
    EXPECT_EQ(tmain().newform()->keyword->text(), QString("k"));
    const QString before = text();
    QTest::mouseClick(tmain().newform()->Button2, Qt::LeftButton);
    EXPECT_FALSE(tmain().newform()->isVisible());
    EXPECT_EQ(text(), before);
}

// The named changed document stays in the dropdown with its text. The new page has no file name,
// the caption loses its release part, and no entry is selected.
TEST_F(NewformTest, ANamedChangedDocumentStaysOpenWithItsText) {
    const QString a = openWritten("a.htm", "alpha", "neu ");
    ASSERT_EQ(panel(3), QString("Geändert"));
    create("T", "", "");
    EXPECT_EQ(main->windowTitle(), QString("RERO Dudiru"));
    EXPECT_TRUE(tmain().Dateiname().isEmpty());
    EXPECT_TRUE(text().startsWith("<HTML>"));
    EXPECT_EQ(panel(3), QString("Geändert"));
    EXPECT_EQ(entries(), QStringList{a});
    EXPECT_EQ(tmain().dropdown()->currentIndex(), -1);
    tmain().dropdown()->setCurrentIndex(0);
    // dropdownChange is called directly to switch back to the named document.
    main->dropdownChange();
    EXPECT_EQ(text(), QString("neu alpha"));
    EXPECT_EQ(panel(3), QString("Geändert"));
}

// Each field of the new-document dialog takes a pasted text of any length whole.
TEST_F(NewformTest, ALongPastedTextArrivesWhole) {
    // 40000 characters are more than QLineEdit's default maximum length of 32767, so the whole
    // text arriving shows each field takes longer input.
    const QString longText(40000, u'x');
    trigger("NeuesHTMLDokument1");
    for (QLineEdit *edit :
         {tmain().newform()->title, tmain().newform()->keyword, tmain().newform()->diz}) {
        edit->clear();
        edit->setFocus();
        QGuiApplication::clipboard()->setText(longText);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }
    QTest::mouseClick(tmain().newform()->Button1, Qt::LeftButton);
    EXPECT_TRUE(text().contains("<TITLE>" + longText + "</TITLE>"));
    // The description meta comes right before the author meta, so this check pins the description
    // field.
    EXPECT_TRUE(text().contains("content=\"" + longText + "\">\r\n <meta name=\"author\""));
    EXPECT_TRUE(text().contains("keywords\" content=\"" + longText + "\">"));
}

// A changed unnamed text, shown or waiting behind a named document, is replaced only after the
// close question: Abbrechen keeps everything and the dialog with its fields, Ja saves it under a
// name asked for (a cancelled name dialog keeps everything), Nein gives it up.
TEST_F(NewformTest, ACreatedPageReplacesAChangedUnnamedTextOnlyAfterTheQuestion) {
    // Runs each answer with the unnamed text either shown or waiting behind a named page. saveAs
    // empty means no name is needed, and nullopt stands for a cancelled name dialog.
    struct Case {
        const char *name;
        bool namedShown;
        int answer;
        std::optional<QString> saveAs; // answer of the name dialog after Ja
        bool created;
    };
    const std::vector<Case> cases = {
        {"unnamed shown, Abbrechen", false, platform::mb::Cancel, {}, false},
        {"unnamed shown, Nein", false, platform::mb::No, {}, true},
        {"unnamed shown, Ja, named", false, platform::mb::Yes, "gerettet.htm", true},
        {"unnamed shown, Ja, name dialog cancelled", false, platform::mb::Yes, std::nullopt, false},
        {"behind a named page, Abbrechen", true, platform::mb::Cancel, {}, false},
        {"behind a named page, Nein", true, platform::mb::No, {}, true},
        {"behind a named page, Ja, named", true, platform::mb::Yes, "gerettet.htm", true},
        {"behind a named page, Ja, name dialog cancelled", true, platform::mb::Yes, std::nullopt,
         false},
    };
    activateMain();
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own subdirectory so that its files do not clash with entries left by
        // earlier cases.
        const QString sub = QString("f%1").arg(n++);
        QDir(dir.path()).mkdir(sub);
        tmain().Textbox()->setFocus();
        // Typing into the editor makes the unnamed text changed, which brings up the close
        // question.
        QTest::keyClicks(tmain().Textbox(), "mein Text");
        const QString a = c.namedShown ? openWritten(sub + "/a.htm", "alpha", "neu ") : QString();
        d.dialogs->messages.clear();
        d.dialogs->messageAnswers = {c.answer};
        // A file answer is queued only after Ja, since only that answer asks for a name.
        if (c.answer == platform::mb::Yes)
            d.dialogs->fileAnswers = {
                c.saveAs ? std::optional<QString>(dir.filePath(sub + "/" + *c.saveAs))
                         : std::nullopt};
        trigger("NeuesHTMLDokument1");
        tmain().newform()->title->setText("Titel");
        // The dialog stays on top: the question must not lie below it.
        bool hiddenWhileAsked = false;
        // Records whether the dialog was hidden while the question was shown.
        d.dialogs->onMessage = [&](const testing_doubles::MessageCall &) {
            hiddenWhileAsked = !tmain().newform()->isVisible();
        };
        QTest::mouseClick(tmain().newform()->Button1, Qt::LeftButton);
        d.dialogs->onMessage = nullptr;
        EXPECT_TRUE(hiddenWhileAsked);

        ASSERT_EQ(d.dialogs->messages.size(), 1u);
        EXPECT_EQ(d.dialogs->messages[0].text, QString("Text vor schliessen speichern"));
        EXPECT_EQ(d.dialogs->messages[0].title, QString("Schliessen"));
        EXPECT_EQ(d.dialogs->messages[0].style, platform::mb::YesNoCancel);
        // The dialog stays open, keeping its title, only when no page was created.
        EXPECT_EQ(tmain().newform()->isVisible(), !c.created);
        EXPECT_EQ(tmain().newform()->title->text(), QString("Titel"));
        EXPECT_EQ(panel(3), QString("Geändert"));
        if (c.created) {
            EXPECT_TRUE(text().startsWith("<HTML>"));
        } else {
            // Everything as it was, the page shown included.
            EXPECT_EQ(text(), c.namedShown ? QString("neu alpha") : QString("mein Text"));
            EXPECT_EQ(tmain().Dateiname(), a);
            QTest::mouseClick(tmain().newform()->Button2, Qt::LeftButton);
        }
        const QString saved = c.saveAs ? dir.filePath(sub + "/" + *c.saveAs) : QString();
        if (!saved.isEmpty())
            EXPECT_EQ(readFile(saved), "mein Text\r\n");
        QStringList listed;
        if (!saved.isEmpty())
            listed << saved;
        if (c.namedShown)
            listed << a;
        // The saved file is listed before the named page.
        EXPECT_EQ(entries(), listed);

        // The named page keeps its text and mark in every case; an unnamed text kept waits
        // behind it and comes back when it is closed.
        if (c.namedShown) {
            // Emitting activated switches the document as a user choice in the dropdown would.
            tmain().dropdown()->setCurrentIndex(listed.indexOf(a));
            emit tmain().dropdown()->activated(listed.indexOf(a));
            EXPECT_EQ(text(), QString("neu alpha"));
            EXPECT_EQ(panel(3), QString("Geändert"));
            // Closing the named page without saving brings back an unnamed text that was kept.
            d.dialogs->messageAnswers = {platform::mb::No};
            trigger("Schliessen1");
            if (!c.created)
                EXPECT_EQ(text(), QString("mein Text"));
        }
        // Start the next case from an empty unnamed text with nothing open.
        while (tmain().dropdown()->count()) {
            // Each open document is selected and closed until the dropdown is empty.
            tmain().dropdown()->setCurrentIndex(0);
            emit tmain().dropdown()->activated(0);
            main->CloseDocument();
        }
        // The remaining unnamed text is closed without saving, so the next case starts from an
        // empty text.
        d.dialogs->messageAnswers = {platform::mb::No};
        trigger("Schliessen1");
        ASSERT_TRUE(text().isEmpty());
    }
}
