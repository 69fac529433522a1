/*
 * Runs the five-step HTML page wizard from the "assistent" menu action and checks the page file it
 * writes. durchlaufen starts a 1 ms timer before triggering the action. Each time the timer fires,
 * it looks at the active modal widget. For a step not yet seen, it records the step's name, title
 * and default button text, checks the window's shape, runs the test's handler for that step type,
 * and clicks Command1. Colour, file and message dialogs go to the fixture's scripted double: tests
 * queue answers there and read the recorded calls afterwards. Most expected pages are leereSeite
 * with a few text replacements.
 */
#include "fixture.h"

#include "assistenten/assistent1.h"
#include "assistenten/assistent2.h"
#include "assistenten/assistent3.h"
#include "assistenten/assistent4.h"
#include "assistenten/assistent5.h"
#include "rahmen/farbtext.h"
#include "rahmen/farbwahl.h"
#include "support/limits.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>

using namespace tarsk;

namespace {

// The page of a run in which every step is left as it opens.
const QByteArray leereSeite = "<html>\r\n"
                              "<head>\r\n"
                              "<title></title>\r\n"
                              "</head>\r\n"
                              "<body bgcolor=\"#FFFFFF\" text=\"#000000\">\r\n"
                              "<p></p>\r\n"
                              "<br>\r\n"
                              "<hr>\r\n"
                              "eMail an: <a href=\"mailto:\"></a>\r\n"
                              "<br>\r\n"
                              "<br>\r\n"
                              "Diese Seite wurde erzeugt mit <a href=\"http://www.example.org/\">"
                              "Pelmo.</a>\r\n"
                              "</body>\r\n"
                              "</html>\r\n";

// The flags expected on the save dialog, and also on step 2's picture dialog.
constexpr int speicherflags =
    platform::ofn::HideReadOnly | platform::ofn::PathMustExist | platform::ofn::OverwritePrompt;

class SeitenassistentTest : public TarskTest {
protected:
    void SetUp() override {
        TarskTest::SetUp();
        // A main window closed by an earlier test may have asked the application to quit, which
        // would end every modal step at once; one turn of the application loop clears that.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        // The queued exit runs as soon as the loop starts, so exec returns at once.
        QCoreApplication::exec();
        // The page is written into the test's own folder, which several tests expect to hold
        // nothing else.
        ziel = dir.filePath("seite.htm");
    }

    template <class Schritt> using Handlung = std::function<void(Schritt *)>;

    // One handler per step type, empty by default. Designated initializers can therefore set only
    // some of them; an empty handler is skipped.
    struct Schritte {
        Handlung<assistent1> s1 = {};
        Handlung<assistent2> s2 = {};
        Handlung<assistent3> s3 = {};
        Handlung<assistent4> s4 = {};
        Handlung<assistent5> s5 = {};
    };

    // Starts the wizard from the menu; each step, once it is up, gets its handling and is then
    // left through its default button, as a user would.
    void durchlaufen(const Schritte &schritte) {
        // The timer fires many times while one step is up. Checking names in gesehen makes each
        // step handled and clicked only once per run.
        gesehen.clear();
        QTimer treiber;
        // The lambda captures locals by reference. That holds because trigger() blocks until the
        // wizard ends, and the timer fires inside each step's modal loop.
        QObject::connect(&treiber, &QTimer::timeout, [&] {
            // Between steps, or with no wizard step up, there is nothing to do on this tick.
            auto *schritt = qobject_cast<Assistentschritt *>(QApplication::activeModalWidget());
            if (!schritt || gesehen.contains(schritt->objectName()))
                return;
            gesehen << schritt->objectName();
            titel << schritt->windowTitle();
            EXPECT_FALSE(schritt->windowFlags() & Qt::WindowCloseButtonHint);
            EXPECT_FALSE(schritt->windowFlags() & Qt::WindowMinMaxButtonsHint);
            EXPECT_TRUE(schritt->Command1->isDefault());
            EXPECT_EQ(schritt->minimumSize(), schritt->maximumSize());
            // Each call casts to its own step type, so only the handler matching the current step
            // runs.
            ausfuehren(schritte.s1, schritt);
            ausfuehren(schritte.s2, schritt);
            ausfuehren(schritte.s3, schritt);
            ausfuehren(schritte.s4, schritt);
            ausfuehren(schritte.s5, schritt);
            // The text is read before the click, which ends the step.
            knoepfe << schritt->Command1->text();
            QTest::mouseClick(schritt->Command1, Qt::LeftButton);
        });
        treiber.start(1);
        trigger("assistent");
        treiber.stop();
        // Nothing modal may be left once the menu action returns.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    template <class Schritt>
    static void ausfuehren(const Handlung<Schritt> &handlung, Assistentschritt *schritt) {
        if (auto *s = qobject_cast<Schritt *>(schritt); s && handlung)
            handlung(s);
    }

    // Reads a sample label's background through probenfarbe, which is how the steps show the
    // chosen colours.
    static QColor hintergrund(QLabel *probe) { return probenfarbe(probe, Probe::Hintergrund); }

    QStringList gesehen, titel, knoepfe;
    QString ziel;
};

} // namespace

TEST_F(SeitenassistentTest, EveryStepLeftAsItOpensWritesTheBarePage) {
    ASSERT_TRUE(main->dokumente().empty()); // started without a document
    d.dialogs->fileAnswers.push_back(ziel);
    durchlaufen({.s1 =
                     [](assistent1 *s) {
                         // Step 1's scrollbar runs 1 to 6 and opens at 1. With the defaults, no
                         // heading is written.
                         EXPECT_EQ(s->HScroll1->minimum(), 1);
                         EXPECT_EQ(s->HScroll1->maximum(), 6);
                         EXPECT_EQ(s->HScroll1->value(), 1);
                         EXPECT_EQ(s->HScroll1->pageStep(), 6);
                         EXPECT_EQ(hintergrund(s->Label8), QColor(Qt::black));
                         EXPECT_EQ(hintergrund(s->Label9), QColor(Qt::white));
                         EXPECT_EQ(s->Command2->text(), QString("&Auswählen"));
                         EXPECT_EQ(s->Command3->text(), QString("A&uswählen"));
                         EXPECT_EQ(s->Command4->text(), QString("Au&swählen"));
                     },
                 .s2 = [](assistent2 *s) { EXPECT_TRUE(s->Option1->isChecked()); },
                 .s4 = [](assistent4 *s) { EXPECT_FALSE(s->Command2->isEnabled()); }});
    EXPECT_EQ(gesehen,
              QStringList({"assistent1", "assistent2", "assistent3", "assistent4", "assistent5"}));
    EXPECT_EQ(titel, QStringList({"HTML-Assistent Schritt 1", "HTML-Assistent Schritt 2",
                                  "HTML-Assistent Schritt 3", "HTML-Assistent Schritt 4",
                                  "HTML-Assistent Schritt 5"}));
    EXPECT_EQ(knoepfe, QStringList({"&Weiter", "&Weiter", "&Weiter", "&Weiter", "&Fertig"}));
    EXPECT_EQ(readFile(ziel), leereSeite);
    // Only one file dialog appears, the save dialog, with no filter and no initial name.
    ASSERT_EQ(d.dialogs->fileCalls.size(), 1u);
    const testing_doubles::FileCall &speichern = d.dialogs->fileCalls[0];
    EXPECT_TRUE(speichern.save);
    EXPECT_EQ(speichern.request.flags, speicherflags);
    EXPECT_TRUE(speichern.request.filter.isEmpty());
    EXPECT_TRUE(speichern.request.initialName.isEmpty());
    EXPECT_TRUE(d.dialogs->messages.empty());
    // The written page is not opened in the editor.
    EXPECT_TRUE(main->dokumente().empty()); // not opened in the editor
}

TEST_F(SeitenassistentTest, FullRunWritesEveryPartInOrder) {
    Form2 *doc = neu();
    doc->Text1->setText("unberührt");
    // The blue answer is taken by Command2, which sets the text colour shown in Label8. That gives
    // text="#0000FF" in the page.
    d.dialogs->colorAnswers.push_back(QColor(0, 0, 255));
    // Consumed in order: step 1's background picture, step 2's picture, then the save target. Both
    // the Unix and the backslash path are reduced to the file name alone.
    d.dialogs->fileAnswers = {QString("/home/nutzer/bilder/wand.gif"),
                              QString("C:\\Bilder\\foto.jpg"), ziel};
    durchlaufen({.s1 =
                     [](assistent1 *s) {
                         QTest::keyClicks(s->Text1, "Start");
                         // Two clicks on the arrow at the "kleiner" end.
                         const QPoint pfeil(s->HScroll1->width() - 4, s->HScroll1->height() / 2);
                         QTest::mouseClick(s->HScroll1, Qt::LeftButton, {}, pfeil);
                         QTest::mouseClick(s->HScroll1, Qt::LeftButton, {}, pfeil);
                         EXPECT_EQ(s->HScroll1->value(), 3);
                         // Check1 centres the heading, giving the <center> wrapper.
                         s->Check1->click();
                         s->Command2->click();
                         EXPECT_EQ(hintergrund(s->Label8), QColor(0, 0, 255));
                         s->Command4->click();
                         EXPECT_EQ(s->Text2->text(), QString("wand.gif"));
                     },
                 .s2 =
                     [](assistent2 *s) {
                         s->Command2->click();
                         EXPECT_EQ(s->Text1->text(), QString("foto.jpg"));
                         // Option3 gives align=right; the default Option1 gives align=left.
                         s->Option3->click();
                     },
                 .s3 =
                     [](assistent3 *s) {
                         // keyClicks cannot type these letters, so they are inserted directly. The
                         // Return that follows puts a line break inside the paragraph, which the
                         // page writes as CR LF.
                         s->Text1->insertPlainText("Grüße eins"); // no keys for these letters
                         QTest::keyClick(s->Text1, Qt::Key_Return);
                         QTest::keyClicks(s->Text1, "zwei");
                         // The two boxes wrap the paragraph in <i><b>.
                         s->Check1->click();
                         s->Check2->click();
                     },
                 .s4 =
                     [](assistent4 *s) {
                         QTest::keyClicks(s->Text1, "a.htm");
                         QTest::keyClicks(s->Text2, "A");
                         // Übernehmen adds one link and leaves both boxes filled, so the second
                         // link needs them cleared first.
                         s->Command2->click();
                         EXPECT_EQ(s->Text1->text(),
                                   QString("a.htm")); // the boxes keep their texts
                         s->Text1->clear();
                         s->Text2->clear();
                         QTest::keyClicks(s->Text1, "b.htm");
                         QTest::keyClicks(s->Text2, "B");
                         s->Command2->click();
                     },
                 .s5 =
                     [](assistent5 *s) {
                         QTest::keyClicks(s->Text1, "ich@example.org");
                         QTest::keyClicks(s->Text2, "Ich");
                     }});
    const QByteArray erwartet = "<html>\r\n"
                                "<head>\r\n"
                                "<title>Start</title>\r\n"
                                "</head>\r\n"
                                "<body background=\"wand.gif\" bgcolor=\"#FFFFFF\" "
                                "text=\"#0000FF\">\r\n"
                                "<center><h3>Start</h3></center>\r\n"
                                "<hr>\r\n"
                                "<img src=\"foto.jpg\" alt=\"GRAFIK\" align=right>\r\n"
                                "<br>\r\n"
                                "<br>\r\n"
                                "<p><i><b>Gr\xFC\xDF"
                                "e eins\r\nzwei</b></i></p>\r\n"
                                "<br>\r\n"
                                "<hr>\r\n"
                                "<a href=\"a.htm\">A</a>\r\n"
                                "<br>\r\n"
                                "<a href=\"b.htm\">B</a>\r\n"
                                "<br>\r\n"
                                "<hr>\r\n"
                                "eMail an: <a href=\"mailto:ich@example.org\">Ich</a>\r\n"
                                "<br>\r\n"
                                "<br>\r\n"
                                "Diese Seite wurde erzeugt mit <a href=\"http://www.example.org/\">"
                                "Pelmo.</a>\r\n"
                                "</body>\r\n"
                                "</html>\r\n";
    // Decoded from Latin-1 so both sides compare as text. ü and ß are the single bytes FC and DF.
    EXPECT_EQ(QString::fromLatin1(readFile(ziel)), QString::fromLatin1(erwartet));
    // Step 1's picture dialog without flags, step 2's and the save dialog with theirs.
    ASSERT_EQ(d.dialogs->fileCalls.size(), 3u);
    EXPECT_FALSE(d.dialogs->fileCalls[0].save);
    // Step 1's picture dialog passes no flags.
    EXPECT_EQ(d.dialogs->fileCalls[0].request.flags, 0);
    EXPECT_FALSE(d.dialogs->fileCalls[1].save);
    EXPECT_EQ(d.dialogs->fileCalls[1].request.flags, speicherflags);
    EXPECT_TRUE(d.dialogs->fileCalls[2].save);
    ASSERT_EQ(d.dialogs->colorCalls.size(), 1u);
    EXPECT_EQ(d.dialogs->colorCalls[0].flags, 4);
    // The colour dialog is opened without a starting colour.
    EXPECT_FALSE(d.dialogs->colorCalls[0].initial.has_value());
    // The open document is left alone.
    ASSERT_EQ(main->dokumente().size(), 1u);
    EXPECT_EQ(doc->Text1->text(), QString("unberührt"));
    EXPECT_TRUE(d.dialogs->messages.empty());
}

TEST_F(SeitenassistentTest, RedBackgroundAndAHeadingOfSizeSixNotCentred) {
    d.dialogs->colorAnswers.push_back(QColor(255, 0, 0));
    d.dialogs->fileAnswers.push_back(ziel);
    durchlaufen({.s1 = [](assistent1 *s) {
        QTest::keyClicks(s->Text1, "Ende");
        s->HScroll1->setValue(6);
        // Command3 picks the background colour. Value 6 gives <h6>, and with Check1 left off there
        // is no <center>.
        s->Command3->click();
    }});
    QByteArray erwartet = leereSeite;
    erwartet.replace(
        "<title></title>\r\n</head>\r\n<body bgcolor=\"#FFFFFF\" text=\"#000000\">\r\n",
        "<title>Ende</title>\r\n</head>\r\n<body bgcolor=\"#FF0000\" "
        "text=\"#000000\">\r\n<h6>Ende</h6>\r\n<hr>\r\n");
    EXPECT_EQ(readFile(ziel), erwartet);
}

TEST_F(SeitenassistentTest, ALinkTypedButNotTakenAddsOnlyTheRule) {
    d.dialogs->fileAnswers.push_back(ziel);
    durchlaufen({.s4 = [](assistent4 *s) {
        QTest::keyClicks(s->Text1, "c.htm");
        // A link address without a label is not taken. The links section still writes its rule, so
        // the page gets two <hr> in a row.
        EXPECT_FALSE(s->Command2->isEnabled());
    }});
    QByteArray erwartet = leereSeite;
    erwartet.replace("<hr>\r\neMail an", "<hr>\r\n<hr>\r\neMail an");
    EXPECT_EQ(readFile(ziel), erwartet);
}

TEST_F(SeitenassistentTest, UebernehmenIsEnabledExactlyWhileBothBoxesHoldText) {
    struct Stand {
        const char *linkZu;
        const char *bezeichnung;
        bool frei;
    };
    // Blanks count as text, so " " and " " enable the button. The final {"a", ""} checks that the
    // button turns off again after being on.
    const Stand staende[] = {{"", "", false},  {"a", "", false}, {"a", "A", true},
                             {"", "A", false}, {" ", " ", true}, {"a", "", false}};
    // The save is cancelled, since only the button state matters here.
    d.dialogs->fileAnswers.push_back(std::nullopt);
    durchlaufen({.s4 = [&](assistent4 *s) {
        for (const Stand &st : staende) {
            s->Text1->setText(st.linkZu);
            s->Text2->setText(st.bezeichnung);
            EXPECT_EQ(s->Command2->isEnabled(), st.frei) << st.linkZu << "|" << st.bezeichnung;
        }
    }});
}

TEST_F(SeitenassistentTest, CancelledChoosersChangeNothing) {
    // Both colour choosers and both picture choosers get a cancel. The last queued file answer is
    // still the save target.
    d.dialogs->colorAnswers = {std::nullopt, std::nullopt};
    d.dialogs->fileAnswers = {std::nullopt, std::nullopt, ziel};
    durchlaufen({.s1 =
                     [](assistent1 *s) {
                         QTest::keyClicks(s->Text2, "vorher.gif");
                         s->Command2->click();
                         s->Command3->click();
                         s->Command4->click();
                         EXPECT_EQ(hintergrund(s->Label8), QColor(Qt::black));
                         EXPECT_EQ(hintergrund(s->Label9), QColor(Qt::white));
                         EXPECT_EQ(s->Text2->text(), QString("vorher.gif"));
                     },
                 .s2 =
                     [](assistent2 *s) {
                         QTest::keyClicks(s->Text1, "bild.gif");
                         s->Command2->click();
                         EXPECT_EQ(s->Text1->text(), QString("bild.gif"));
                     }});
    QByteArray erwartet = leereSeite;
    // Text typed before a cancelled chooser is kept and still written.
    erwartet.replace("<body bgcolor", "<body background=\"vorher.gif\" bgcolor");
    erwartet.replace("<p>",
                     "<img src=\"bild.gif\" alt=\"GRAFIK\" align=left>\r\n<br>\r\n<br>\r\n<p>");
    EXPECT_EQ(readFile(ziel), erwartet);
    EXPECT_TRUE(d.dialogs->messages.empty());
}

TEST_F(SeitenassistentTest, EscAndCloseRequestsDoNotEndAStep) {
    d.dialogs->fileAnswers.push_back(ziel);
    durchlaufen({.s1 =
                     [](assistent1 *s) {
                         QTest::keyClicks(s->Text1, "Da");
                         QTest::keyClick(s->Text1, Qt::Key_Escape);
                         EXPECT_TRUE(s->isVisible());
                         s->close();
                         EXPECT_TRUE(s->isVisible());
                         // Neither Escape nor a close request ends the step: it stays the active
                         // modal widget, and the timer then leaves it through Command1.
                         EXPECT_EQ(QApplication::activeModalWidget(), s);
                     },
                 .s3 =
                     [](assistent3 *s) {
                         QTest::keyClick(s->Text1, Qt::Key_Escape);
                         EXPECT_TRUE(s->isVisible());
                     }});
    EXPECT_EQ(gesehen.size(), 5);
    // The heading typed before Escape still reaches the page.
    EXPECT_TRUE(readFile(ziel).startsWith("<html>\r\n<head>\r\n<title>Da</title>"));
}

TEST_F(SeitenassistentTest, CancelledSaveDialogWritesNothingAndSaysNothing) {
    d.dialogs->fileAnswers.push_back(std::nullopt);
    durchlaufen({});
    EXPECT_EQ(gesehen.size(), 5);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_TRUE(d.dialogs->messages.empty());
    // No dialog appeared beyond the scripted ones.
    EXPECT_EQ(d.dialogs->unscripted, 0);
}

TEST_F(SeitenassistentTest, AnExistingPageIsReplacedWhole) {
    // A longer existing file is replaced whole, leaving no tail of the old content.
    writeFile("seite.htm", QByteArray(4000, 'x'));
    d.dialogs->fileAnswers.push_back(ziel);
    durchlaufen({});
    EXPECT_EQ(readFile(ziel), leereSeite);
}

TEST_F(SeitenassistentTest, AFileThatCannotBeWrittenIsReportedAndNothingIsLost) {
    const QString datei = writeFile("datei.txt", "bleibt\r\n");
    // Below a regular file, so the save cannot succeed.
    d.dialogs->fileAnswers.push_back(datei + "/seite.htm");
    durchlaufen({});
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    const testing_doubles::MessageCall &meldung = d.dialogs->messages[0];
    EXPECT_EQ(meldung.title, QString("Pelmo"));
    EXPECT_FALSE(meldung.text.isEmpty());
    EXPECT_EQ(meldung.style, platform::mb::OkOnly | platform::mb::Exclamation);
    EXPECT_EQ(readFile(datei), QByteArray("bleibt\r\n"));
    // The existing file is untouched, and no other entry is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList({"datei.txt"}));
}

TEST_F(SeitenassistentTest, EnterOnAFocusedUebernehmenTakesTheLinkAndStaysOnTheStep) {
    d.dialogs->fileAnswers.push_back(ziel);
    durchlaufen({.s4 = [](assistent4 *s) {
        QTest::keyClicks(s->Text1, "e.htm");
        QTest::keyClicks(s->Text2, "E");
        s->Command2->setFocus();
        // Return on the focused Übernehmen takes the link instead of pressing the default
        // Command1, so the step stays up.
        QTest::keyClick(s->Command2, Qt::Key_Return);
        EXPECT_TRUE(s->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), s);
    }});
    QByteArray erwartet = leereSeite;
    erwartet.replace("<hr>\r\neMail an",
                     "<hr>\r\n<a href=\"e.htm\">E</a>\r\n<br>\r\n<hr>\r\neMail an");
    EXPECT_EQ(readFile(ziel), erwartet);
}

// A keyboard user reaches the heading size by Tab after "zentriert" and sets it by the arrows.
TEST_F(SeitenassistentTest, TheHeadingSizeIsReachedByTabAndMovedByTheArrows) {
    d.dialogs->fileAnswers.push_back(ziel);
    durchlaufen({.s1 = [](assistent1 *s) {
        // The step opens with the focus on the heading.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == s->Text1; }));
        QTest::keyClicks(s->Text1, "Start");
        QTest::keyClick(s->Text1, Qt::Key_Tab);
        // Focus order on step 1 is heading, then the "zentriert" box, then the scrollbar.
        ASSERT_EQ(QApplication::focusWidget(), s->Check1);
        QTest::keyClick(s->Check1, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), s->HScroll1);
        for (Qt::Key taste : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left})
            QTest::keyClick(s->HScroll1, taste);
        // Three Rights from 1 reach 4, and one Left brings it back to 3.
        EXPECT_EQ(s->HScroll1->value(), 3);
    }});
    QByteArray erwartet = leereSeite;
    erwartet.replace("<title></title>\r\n", "<title>Start</title>\r\n");
    erwartet.replace("text=\"#000000\">\r\n", "text=\"#000000\">\r\n<h3>Start</h3>\r\n<hr>\r\n");
    EXPECT_EQ(readFile(ziel), erwartet);
}

// A heading pasted at any length is written whole.
TEST_F(SeitenassistentTest, ALongPastedHeadingIsKeptWhole) {
    const QString lang(40000, u'x');
    d.dialogs->fileAnswers.push_back(ziel);
    durchlaufen({.s1 = [&](assistent1 *s) {
        QApplication::clipboard()->setText(lang);
        // Pasted with Ctrl+V, so the box takes all 40000 characters and the title holds them all.
        QTest::keyClick(s->Text1, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(s->Text1->text().size(), lang.size());
    }});
    EXPECT_TRUE(readFile(ziel).contains("<title>" + lang.toLatin1() + "</title>"));
}

namespace {

class Steuerzeichennamen : public SeitenassistentTest,
                           public ::testing::WithParamInterface<const char *> {};

} // namespace

// A file name holding a control character is refused with the save's failure box; nothing is
// written, neither under that name nor under the name as shown.
TEST_P(Steuerzeichennamen, AreRefusedWithTheFailureBoxAndWriteNothing) {
    // Each name puts a control character into a file name inside the test folder.
    d.dialogs->fileAnswers.push_back(dir.filePath(QString::fromUtf8(GetParam())));
    durchlaufen({});
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    const testing_doubles::MessageCall &meldung = d.dialogs->messages[0];
    EXPECT_EQ(meldung.title, QString("Pelmo"));
    EXPECT_FALSE(meldung.text.isEmpty());
    EXPECT_EQ(meldung.style, platform::mb::OkOnly | platform::mb::Exclamation);
    // The folder stays empty: nothing under the name as given or in any other form.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// Line breaks at the middle and at the end, CR, tab, ESC, DEL and U+0085.
INSTANTIATE_TEST_SUITE_P(Namen, Steuerzeichennamen,
                         ::testing::Values("sei\nte.htm", "seite.htm\n", "sei\rte.htm",
                                           "sei\tte.htm", "sei\x1bte.htm", "sei\x7fte.htm",
                                           "sei\u0085te.htm"));

// A disk that takes only the first 40 bytes of any file: the page is not written, the wizard says
// so, and the page that stood there before stays as it was.
TEST_F(SeitenassistentTest, AFullDiskKeepsTheOldPage) {
    // Shorter than the 40-byte limit, so it can be written before the limit takes effect.
    const QByteArray alt = "<p>alte Seite, 31 Bytes</p>\r\n";
    writeFile("seite.htm", alt);
    d.dialogs->fileAnswers.push_back(ziel);
    {
        // The limit lasts only for the wizard run and is lifted before the file is read back. The
        // bare page is longer than 40 bytes, so its write fails.
        testing_support::FileSizeLimit grenze(40);
        durchlaufen({});
    }
    EXPECT_EQ(gesehen.size(), 5);
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].style, platform::mb::OkOnly | platform::mb::Exclamation);
    EXPECT_EQ(readFile(ziel), alt);
    // Hidden entries are listed too, so a leftover hidden temporary file would fail the check.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList({"seite.htm"}));
}

// A page written over a file that a window shows: the window's text is no longer on disk, so it
// counts as changed and closing it asks; a window that shows the new page stays unchanged.
TEST_F(SeitenassistentTest, AWindowOfTheReplacedFileCountsAsChanged) {
    writeFile("seite.htm", "<p>alt</p>\r\n");
    Form2 *alt = open(ziel);
    ASSERT_NE(alt, nullptr);
    ASSERT_FALSE(alt->geandert);
    d.dialogs->fileAnswers.push_back(ziel);
    durchlaufen({});
    ASSERT_EQ(readFile(ziel), leereSeite);
    // The window opened before the run no longer matches the disk, so it counts as changed.
    EXPECT_TRUE(alt->geandert);

    Form2 *neu = open(ziel);
    ASSERT_NE(neu, alt);
    d.dialogs->fileAnswers.push_back(ziel);
    durchlaufen({});
    // The second window was opened on the page already written. Writing the same page again leaves
    // it unchanged.
    EXPECT_FALSE(neu->geandert);
}
