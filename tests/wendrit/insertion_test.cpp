/*
 * Tests for tag insertion and the browser links: wrapping a selection, the tag case that follows
 * UPPER, IMG tags sized from the picture with a path relative to the document, and pages handed to
 * the browser. Each test sets text and settings through tmain(), then calls the main window or
 * triggers a menu item by its object name. It checks the text, the caret, status panel 3, the
 * messages the fake dialogs recorded and the calls the fake launcher got.
 */
#include "fixture.h"
#include "pictures.h"

TEST_F(WendritTest, WrapSelectionPlacesTheCaret) {
    struct Case {
        bool upper;
        QString text;
        int selStart, selLength;
        QString start, end, result;
        int caret;
    };
    // With nothing selected the caret lands between the tags, otherwise after the closing tag.
    // Tags, including those inside the selection, follow UPPER, while attribute values keep their
    // case. Third case: "a" (1) + "<p>" (3) + the 11 selected characters + "</p>" (4) puts the
    // caret at 19.
    const std::vector<Case> cases = {
        {true, "", 0, 0, "<b>", "</b>", "<B></B>", 3},
        {true, "xy", 1, 0, "<b>", "</b>", "x<B></B>y", 4},
        {false, "a<I>Wort</I>b", 1, 11, "<p>", "</p>", "a<p><i>Wort</i></p>b", 19},
        {false, "<A HREF=\"X.htm\">", 0, 16, "<P>", "</P>", "<p><a href=\"X.htm\"></p>", 23},
    };
    for (const Case &c : cases) {
        tmain().settings().UPPER = c.upper;
        tmain().Textbox()->setText(c.text);
        tmain().Textbox()->select(c.selStart, c.selLength);
        main->WrapSelection(c.start, c.end);
        EXPECT_EQ(text(), c.result);
        EXPECT_EQ(tmain().Textbox()->selStart(), c.caret) << c.result.toStdString();
        EXPECT_EQ(tmain().Textbox()->selLength(), 0);
    }
    tmain().settings().UPPER = false;
    tmain().Textbox()->setText("");
    // With UPPER false the tag and attribute names are lowered but the quoted value is not, and
    // the document counts as changed.
    main->InsertWithTagCase("<B CLASS=\"X\">");
    EXPECT_EQ(text(), QString("<b class=\"X\">"));
    EXPECT_EQ(panel(3), QString("Geändert"));
}

using wendrit_testing::gifHeader;
using wendrit_testing::jpegBytes;

TEST_F(WendritTest, PictureTags) {
    QDir(dir.path()).mkpath("web/sub");
    QDir(dir.path()).mkpath("web/img");
    // a.gif and b.JPG carry real sizes, klein.gif is only a GIF signature with no size, and
    // kaputt.jpeg is a JPEG cut off after 120 bytes.
    writeFile("web/img/a.gif", gifHeader(640, 480, 30));
    writeFile("web/img/klein.gif", "GIF89a");
    writeFile("web/img/b.JPG", jpegBytes(20, 10));
    writeFile("web/img/kaputt.jpeg", jpegBytes(20, 10).left(120));
    struct Case {
        const char *document; // relative to the folder; empty: the unnamed document
        const char *picture;
        bool alt;
        QString tag; // "%d" the folder
    };
    // Paths are relative to the document's folder, climbing with ".." where needed, while the
    // unnamed document gets the full path. A picture whose size cannot be read, even one that does
    // not exist, still gets a tag without width and height.
    const std::vector<Case> cases = {
        {"web/sub/page.htm", "web/img/a.gif", false,
         "<IMG SRC=\"../img/a.gif\" border=0  width=640 height=480>"},
        {"web/sub/page.htm", "web/img/a.gif", true,
         "<IMG SRC=\"../img/a.gif\" border=0  width=640 height=480 ALT=\"\">"},
        {"web/page.htm", "web/img/klein.gif", false, "<IMG SRC=\"img/klein.gif\" border=0 >"},
        {"web/img/x.htm", "web/img/b.JPG", false,
         "<IMG SRC=\"b.JPG\" border=0  width=20 height=10>"},
        {"", "web/img/a.gif", false,
         "<IMG SRC=\"%d/web/img/a.gif\" border=0  width=640 height=480>"},
        {"web/page.htm", "web/img/fehlt.gif", false, "<IMG SRC=\"img/fehlt.gif\" border=0 >"},
    };
    for (const Case &c : cases) {
        tmain().Textbox()->setText("");
        tmain().Dateiname() = *c.document ? dir.filePath(c.document) : QString();
        tmain().settings().ALT = c.alt;
        tmain().settings().UPPER = false; // the tag goes in as written
        main->InsertImageTag(dir.filePath(c.picture));
        EXPECT_EQ(text(), QString(c.tag).replace("%d", dir.path()));
    }
    EXPECT_TRUE(d.dialogs->messages.empty());

    tmain().Textbox()->setText("");
    // Unlike the sizeless GIF, a damaged JPEG inserts nothing and raises one message naming the
    // file.
    main->InsertImageTag(dir.filePath("web/img/kaputt.jpeg"));
    EXPECT_EQ(text(), QString());
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].title, QString("RERO Dudiru PRO"));
    EXPECT_TRUE(d.dialogs->messages[0].text.contains("kaputt.jpeg"));
}

TEST_F(WendritTest, TheBrowserGetsTheAddressAsItsOneArgument) {
    const QString odd = writeFile("mit Blank \"und\" Quote.htm", "x");
    tmain().settings().HTMLVIEWER = "/usr/bin/mein browser";
    tmain().settings().SAVEONVIEW = false;
    open(odd);
    trigger("VorschauinBrowser1");
    ASSERT_EQ(d.launcher->calls.size(), 1u);
    EXPECT_EQ(d.launcher->calls[0].program, QString("/usr/bin/mein browser"));
    EXPECT_EQ(d.launcher->calls[0].arguments, QStringList{"file://" + odd});
    EXPECT_EQ(readFile(odd), "x"); // not saved first

    tmain().settings().SAVEONVIEW = true;
    // With SAVEONVIEW set, the preview saves before it launches, and the saved file ends with
    // CRLF.
    typeAtStart("y");
    trigger("VorschauinBrowser1");
    EXPECT_EQ(readFile(odd), "yx\r\n");
    EXPECT_EQ(d.launcher->calls.size(), 2u);

    tmain().settings().HTMLDOK = "/doku/index.htm";
    trigger("HTMLDokumentation1");
    EXPECT_EQ(d.launcher->calls.back().arguments, QStringList{"file:///doku/index.htm"});
    trigger("HilfezumRERODudiru1");
    EXPECT_TRUE(d.launcher->calls.back().arguments.at(0).endsWith("wendrit_tests.htm"));
    EXPECT_TRUE(d.dialogs->messages.empty());
}

TEST_F(WendritTest, MessagesWithoutBrowserDocumentationOrName) {
    struct Case {
        const char *item;
        QString text, title;
    };
    const std::vector<Case> cases = {
        {"HilfezumRERODudiru1", "Kein Browser ausgewählt !\r\nFühren sie das Setup aus !",
         "Kein Browser..."},
        {"HTMLDokumentation1", "Keine HTML-Dokumentation ausgewählt !\r\nFühren sie das Setup aus.",
         "Fehler"},
        {"VorschauinBrowser1", "Sie müssen das Dokument erst abspeichern !", "Meldung"},
    };
    tmain().settings().SAVEONVIEW = true;
    // Only the preview asks for a file name, since it must save first. The one queued empty answer
    // cancels that dialog, so fileCalls ends at one.
    d.dialogs->fileAnswers.push_back(std::nullopt); // the preview's save dialog, cancelled
    for (const Case &c : cases) {
        d.dialogs->messages.clear();
        trigger(c.item);
        ASSERT_EQ(d.dialogs->messages.size(), 1u) << c.item;
        EXPECT_EQ(d.dialogs->messages[0].text, c.text);
        EXPECT_EQ(d.dialogs->messages[0].title, c.title);
        EXPECT_EQ(d.dialogs->messages[0].style, platform::mb::OkOnly);
    }
    EXPECT_TRUE(d.launcher->calls.empty());
    EXPECT_EQ(d.dialogs->fileCalls.size(), 1u);
}
