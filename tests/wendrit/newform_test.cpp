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
        for (auto [edit, typed] : {std::pair{tmain().newform()->title, title},
                                   {tmain().newform()->keyword, keywords},
                                   {tmain().newform()->diz, description}}) {
            edit->clear();
            QTest::keyClicks(edit, typed);
        }
        QTest::mouseClick(tmain().newform()->Button1, Qt::LeftButton);
        EXPECT_FALSE(tmain().newform()->isVisible());
    }
    QString bodyLine() const {
        const QStringList lines = text().split("\r\n");
        return lines.size() > 7 ? lines[7] : QString();
    }
};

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
    const std::vector<Case> cases = {
        {[](auto &s) { s.VLINK.clear(); },
         "<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" LINK=\"#FF0000\" ALINK=\"#FF0000\" >"},
        {[](auto &s) { s.TEXT = s.BGCOLOR = s.LINK = s.ALINK = s.VLINK = ""; }, "<BODY >"},
        {[](auto &s) { s.LINK = "zz\"q"; }, "<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" "
                                            "LINK=\"#zz\"q\" ALINK=\"#FF0000\" VLINK=\"#FF0000\">"},
    };
    for (const Case &c : cases) {
        const wendrit::EditorSettings kept = tmain().settings();
        c.set(tmain().settings());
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
    main->dropdownChange();
    EXPECT_EQ(text(), QString("neu alpha"));
    EXPECT_EQ(panel(3), QString("Geändert"));
}

// Each field of the new-document dialog takes a pasted text of any length whole.
TEST_F(NewformTest, ALongPastedTextArrivesWhole) {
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
    EXPECT_TRUE(text().contains("content=\"" + longText + "\">\r\n <meta name=\"author\""));
    EXPECT_TRUE(text().contains("keywords\" content=\"" + longText + "\">"));
}
