/*
 * Drives the HTML viewer through its URL loader dialog. The loader is opened from the urlladen
 * menu item, and test steps run from a zero-delay timer while the modal loader is up. The tests
 * then inspect the viewer window that OK opens: its history combo box, its address labels and the
 * text it shows. Pages come from files made with writeFile or from a local HttpServer, whose
 * request count shows when a page was fetched again. Cases cover how the loader composes its
 * fields and enables OK, history de-duplication, copying the page source into a new coloured
 * document, the viewer's layout between its strips, and failed retrievals.
 */
#include "fixture.h"

#include "dokument/tagengine.h"
#include "support/warten.h"
#include "vorschau/quickview1.h"
#include "vorschau/urlquick.h"

#include "platform/controls/htmlview.h"
#include "support/httpserver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace tarsk;

namespace {

using testing_support::warten;

class HtmlViewerTest : public TarskTest {
protected:
    // An earlier test's shut-down called QCoreApplication::exit(), which makes every event loop
    // (QDialog::exec too) return at once until the application's own loop has run again.
    static void erlaubeEreignisschleifen() {
        // The queued exit ends the exec below right after it starts. One full run of the
        // application's loop clears the pending quit, so the next exec can block normally.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    // Opens the loader through its menu item and runs the steps while it is shown.
    void mitDialog(const std::function<void(Urlquick &)> &schritte) {
        // This has to come before the timer is queued. Otherwise the exec inside it would fire the
        // dialog steps before the loader is open.
        erlaubeEreignisschleifen();
        // The flag is shared rather than captured by reference because the timer is tied to main,
        // not to this call, and could fire after mitDialog has returned.
        auto gelaufen = std::make_shared<bool>(false);
        // Bound to the main window: a timer left over from a failed test dies with it.
        QTimer::singleShot(0, main, [gelaufen, schritte] {
            auto *dialog = qobject_cast<Urlquick *>(QApplication::activeModalWidget());
            // A failing ASSERT here only leaves the lambda. The missing flag then fails the EXPECT
            // after trigger returns.
            ASSERT_NE(dialog, nullptr);
            schritte(*dialog);
            *gelaufen = true;
            // The steps are expected to close the loader themselves. If they do not, reject ends
            // its modal loop so that trigger can return.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the loader is still open";
                dialog->reject();
            }
        });
        // trigger does not return while the loader is open, so the timer's steps run inside it.
        trigger("urlladen");
        EXPECT_TRUE(*gelaufen);
    }

    // Types an address into the URL field by hand and presses OK.
    void laden(const QString &url) {
        mitDialog([&](Urlquick &dialog) {
            dialog.Text4->selectAll();
            QTest::keyClicks(dialog.Text4, url);
            dialog.Command1->click();
        });
        ASSERT_NE(viewer(), nullptr);
        // Loading is asynchronous, so the page is only inspected once HTML1 no longer reports
        // retrieving.
        ASSERT_TRUE(warten([&] { return !viewer()->HTML1->retrieving(); }));
    }

    Quickview1 *viewer() {
        // The tests expect this to be null before the viewer is opened, after it is closed, and
        // after the loader is cancelled.
        return qobject_cast<Quickview1 *>(main->geladenesFenster("quickview1"));
    }

    QStringList verlauf() {
        QStringList eintraege;
        for (int i = 0; i < viewer()->Combo1->count(); ++i)
            eintraege << viewer()->Combo1->itemText(i);
        return eintraege;
    }

    // The shown page is compared as plain text with surrounding whitespace trimmed.
    QString gezeigt() { return viewer()->HTML1->toPlainText().trimmed(); }
};

} // namespace

TEST_F(HtmlViewerTest, LoaderStartsWithOkDisabledAndComposesAFileAddress) {
    mitDialog([&](Urlquick &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QString("URL laden"));
        EXPECT_EQ(dialog.size(), QSize(322, 181));
        EXPECT_EQ(dialog.Text4->text(), QString("file://"));
        EXPECT_FALSE(dialog.Command1->isEnabled());
        EXPECT_TRUE(dialog.Command1->isDefault());
        for (QWidget *w :
             std::initializer_list<QWidget *>{dialog.combo1, dialog.Text1, dialog.Text2,
                                              dialog.Label1, dialog.Label2, dialog.Label3})
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_TRUE(dialog.Text3->isVisible());
        EXPECT_EQ(dialog.Label4->text(), QString("Verzeichnis/Dateiname"));
        EXPECT_EQ(dialog.Label5->text(), QString("URL"));

        // Enter at once does nothing.
        QTest::keyClick(dialog.Text3, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());

        QTest::keyClicks(dialog.Text3, "index.htm");
        EXPECT_EQ(dialog.Text4->text(), QString("file:///index.htm"));
        EXPECT_TRUE(dialog.Command1->isEnabled());
        QTest::keyClicks(dialog.Text3, " x\\y.htm");
        EXPECT_EQ(dialog.Text4->text(), QString("file:///index.htm x\\y.htm"));

        // An absolute path brings its own slash.
        dialog.Text3->selectAll();
        QTest::keyClicks(dialog.Text3, "/srv/web/a.html");
        EXPECT_EQ(dialog.Text4->text(), QString("file:///srv/web/a.html"));

        // Clearing the path gives "file://", which keeps OK enabled.
        dialog.Text3->selectAll();
        QTest::keyClick(dialog.Text3, Qt::Key_Backspace);
        EXPECT_EQ(dialog.Text4->text(), QString("file://"));
        EXPECT_TRUE(dialog.Command1->isEnabled());

        // An empty URL field disables it.
        dialog.Text4->selectAll();
        QTest::keyClick(dialog.Text4, Qt::Key_Backspace);
        EXPECT_FALSE(dialog.Command1->isEnabled());
        // With OK disabled, Return does not close the loader.
        QTest::keyClick(dialog.Text4, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());

        dialog.Command2->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    // Cancelling opens no viewer and shows no message.
    EXPECT_EQ(viewer(), nullptr);
    EXPECT_TRUE(d.dialogs->messages.empty());
}

TEST_F(HtmlViewerTest, FileButtonFillsThePathAndOkShowsThePageInTheViewer) {
    const QString seite = writeFile("seite.htm", "<p>lokal \xE4</p>");
    // The first file dialog call returns the page and the second returns nothing, which is a
    // cancelled dialog.
    d.dialogs->fileAnswers.push_back(seite);
    d.dialogs->fileAnswers.push_back(std::nullopt);
    ASSERT_TRUE(seite.startsWith('/'));
    const QString adresse = "file://" + seite;
    mitDialog([&](Urlquick &dialog) {
        dialog.Command3->click();
        EXPECT_EQ(dialog.Text3->text(), seite);
        EXPECT_EQ(dialog.Text4->text(), adresse);
        // Cancelled: the name the file dialog held stays.
        dialog.Command3->click();
        EXPECT_EQ(dialog.Text3->text(), seite);
        EXPECT_TRUE(dialog.Command1->isEnabled());
        QTest::keyClick(dialog.Text3, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
    ASSERT_EQ(d.dialogs->fileCalls.size(), 2u);
    for (const auto &call : d.dialogs->fileCalls) {
        EXPECT_FALSE(call.save);
        EXPECT_EQ(call.request.filter, QString("Html-Dateien|*.htm;*.html;*.ht3"));
        EXPECT_EQ(call.request.flags, 3078);
        EXPECT_EQ(call.request.defaultExtension, QString("*.htm;*.html;*.ht3"));
    }
    // The second file dialog opens on the name the first one returned.
    EXPECT_EQ(d.dialogs->fileCalls[1].request.initialName, seite);

    ASSERT_NE(viewer(), nullptr);
    EXPECT_TRUE(viewer()->isVisible());
    EXPECT_TRUE(viewer()->isWindow());
    EXPECT_EQ(viewer()->windowTitle(), QString("HTML-Viewer"));
    // The viewer is a top-level window, not an MDI subwindow.
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
    ASSERT_TRUE(warten([&] { return !viewer()->HTML1->retrieving(); }));
    // The file holds the single byte 0xE4, which the viewer shows as ä.
    EXPECT_EQ(gezeigt(), QString::fromUtf8("lokal ä"));
    EXPECT_EQ(viewer()->Label1->text(), adresse);
    EXPECT_EQ(viewer()->Label2->text(), QString());
    EXPECT_EQ(verlauf(), QStringList{adresse});
    EXPECT_EQ(viewer()->Combo1->currentText(), adresse);
    EXPECT_TRUE(d.dialogs->messages.empty());
}

TEST_F(HtmlViewerTest, HistoryKeepsEachAddressOnceCaseCountingAndPicksReload) {
    testing_doubles::HttpServer server;
    ASSERT_TRUE(server.listening());
    server.pages["/seite.htm"] = {"text/html; charset=utf-8", "<p>vom Server \xC3\xBC</p>"};
    const QString lokal = "file:///" + writeFile("lokal.htm", "<p>lokal</p>");
    const QString http = server.url("/seite.htm");
    QString httpGross = http;
    // httpGross differs from http only in the case of its scheme.
    httpGross.replace("http://", "HTTP://");

    laden(http);
    EXPECT_EQ(gezeigt(), QString::fromUtf8("vom Server ü"));
    EXPECT_EQ(viewer()->Label1->text(), http);
    // Loading the same address again leaves a single history entry.
    laden(http);
    EXPECT_EQ(verlauf(), QStringList{http});
    laden(httpGross);
    EXPECT_EQ(gezeigt(), QString::fromUtf8("vom Server ü"));
    laden(lokal);
    // The history compares addresses case-sensitively, so the upper-case variant gets its own
    // entry. Entries stay in the order they were first loaded.
    EXPECT_EQ(verlauf(), (QStringList{http, httpGross, lokal}));
    EXPECT_EQ(viewer()->Combo1->currentText(), lokal);
    EXPECT_EQ(gezeigt(), QString("lokal"));
    EXPECT_EQ(server.requested.size(), 3u);

    // Picking the first entry loads it again and adds nothing.
    QTest::keyClick(viewer()->Combo1, Qt::Key_Home);
    // Choosing an entry in the combo box starts the reload at once.
    EXPECT_TRUE(viewer()->HTML1->retrieving());
    ASSERT_TRUE(warten([&] { return !viewer()->HTML1->retrieving(); }));
    EXPECT_EQ(gezeigt(), QString::fromUtf8("vom Server ü"));
    EXPECT_EQ(viewer()->Label1->text(), http);
    EXPECT_EQ(viewer()->Combo1->currentText(), http);
    EXPECT_EQ(verlauf(), (QStringList{http, httpGross, lokal}));
    // The reload goes to the server again, giving four requests, without adding a history entry.
    EXPECT_EQ(server.requested.size(), 4u);
    EXPECT_TRUE(d.dialogs->messages.empty());
}

TEST_F(HtmlViewerTest, SchliessenLosesTheHistory) {
    const QString lokal = "file:///" + writeFile("lokal.htm", "<p>lokal</p>");
    const QString andere = "file:///" + writeFile("andere.htm", "<p>andere</p>");
    laden(lokal);
    laden(andere);
    EXPECT_EQ(verlauf().size(), 2);
    // Command1 closes the viewer. It is then gone, not just hidden, so a new one starts with an
    // empty history.
    viewer()->Command1->click();
    ASSERT_TRUE(warten([&] { return viewer() == nullptr; }));
    laden(andere);
    EXPECT_EQ(verlauf(), QStringList{andere});
}

TEST_F(HtmlViewerTest, AddressTheViewerRefusesGivesFehlerBeimLaden) {
    mitDialog([&](Urlquick &dialog) {
        dialog.Text4->selectAll();
        QTest::keyClicks(dialog.Text4, "gopher://server/x");
        dialog.Command1->click();
    });
    // An unsupported scheme produces exactly one message box. Its style value is checked as given.
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].text, QString("Fehler beim Laden"));
    EXPECT_EQ(d.dialogs->messages[0].style, 48);
    EXPECT_EQ(d.dialogs->messages[0].title, QString("Pelmo"));
    ASSERT_NE(viewer(), nullptr);
    // The viewer is opened anyway, but the refused address is not added to the history.
    EXPECT_TRUE(viewer()->Combo1->count() == 0);
}

TEST_F(HtmlViewerTest, SourceGoesIntoANewDocumentColouredWithTheCaretAtTheStart) {
    testing_doubles::HttpServer server;
    // The source contains CRLF line ends and two single bytes that are shown as ü and ß.
    const QByteArray quelle = "<html>\r\n<body bgcolor=\"#FFFFFF\">\r\n<p>Gr\xFC\xDF"
                              "e &amp; mehr</p>\r\n</body>\r\n</html>";
    server.pages["/quelle.htm"] = {"text/html", quelle};
    laden(server.url("/quelle.htm"));
    // Before the transfer, no document is open.
    ASSERT_TRUE(main->dokumente().empty());

    viewer()->Command2->click();
    ASSERT_EQ(main->dokumente().size(), 1u);
    Form2 *doc = active();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->caption(), QString("unbenannt1"));
    const QString text = QString::fromUtf8("<html>\r\n<body bgcolor=\"#FFFFFF\">\r\n<p>Grüße &amp; "
                                           "mehr</p>\r\n</body>\r\n</html>");
    EXPECT_EQ(doc->Text1->text(), text);
    bool imTag = false;
    // imTag is set on < and cleared only after >, so both angle brackets count as tag characters.
    // For example, positions 0 to 5 ("<html>") must have the tag colour, while "Grüße" is in the
    // window text colour. CR and LF are skipped.
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        imTag = imTag || c == u'<';
        if (c != u'\r' && c != u'\n') {
            const QColor erwartet = imTag ? tagfarbe : platform::windowTextColor();
            EXPECT_EQ(doc->Text1->colorAt(i), erwartet) << i;
        }
        imTag = imTag && c != u'>';
    }
    // The caret is at the start with nothing selected.
    EXPECT_EQ(doc->Text1->selStart(), 0);
    EXPECT_EQ(doc->Text1->selLength(), 0);
    // The new document counts as changed, and it has dateispeichernunter set.
    EXPECT_TRUE(doc->geandert);
    EXPECT_TRUE(doc->dateispeichernunter);
    EXPECT_EQ(main->Text2->text(), QString());
    // The main window is in the state with a document; the viewer stays open.
    EXPECT_TRUE(main->leiste1->isVisible());
    EXPECT_TRUE(main->menu("bearbeiten")->menuAction()->isVisible());
    EXPECT_TRUE(viewer()->isVisible());
    EXPECT_TRUE(main->isEnabled());
    EXPECT_TRUE(d.dialogs->messages.empty());

    // A second transfer makes another document.
    viewer()->Command2->click();
    EXPECT_EQ(captions(), (std::vector<QString>{"unbenannt1", "unbenannt2"}));
    EXPECT_EQ(active()->Text1->text(), text);
}

TEST_F(HtmlViewerTest, ViewerTakesTheSpaceBetweenTheStrips) {
    laden("file:///" + writeFile("a.htm", "<p>a</p>"));
    EXPECT_EQ(viewer()->size(), QSize(556, 386));
    viewer()->resize(600, 400);
    // HTML1 starts at y 32 and gets the window height minus 17, 25 and 16. At a height of 400 that
    // is 342.
    EXPECT_EQ(viewer()->HTML1->geometry(), QRect(0, 32, 600, 400 - 17 - 25 - 16));
    // Picture1 is the 17-pixel strip at the bottom, here at y 383.
    EXPECT_EQ(viewer()->Picture1->geometry(), QRect(0, 400 - 17, 600, 17));
    EXPECT_EQ(viewer()->Picture2->geometry(), QRect(0, 0, 600, 25));
    viewer()->resize(120, 40);
    // At a height of 40, the strips need 58 pixels, so the viewer's height is clamped to 0 instead
    // of going negative.
    EXPECT_EQ(viewer()->HTML1->height(), 0);
}

TEST_F(HtmlViewerTest, LoopingAndSilentServersEndTheRetrievalWithTheViewersGermanFailure) {
    testing_doubles::HttpServer server;
    ASSERT_TRUE(server.listening());
    // a.htm and b.htm redirect to each other, so a retrieval never reaches a page.
    server.pages["/a.htm"] = {"text/html", {}, 302, server.url("/b.htm").toLatin1()};
    server.pages["/b.htm"] = {"text/html", {}, 302, server.url("/a.htm").toLatin1()};
    server.pages["/still.htm"] = {
        "text/html", {}, 200, {}, testing_doubles::HttpServer::Mode::Silent};
    server.pages["/gut.htm"] = {"text/html", "<p>gut</p>"};

    // A good page loads first so that the next failure can show that its content does not stay on
    // screen.
    laden(server.url("/gut.htm"));
    laden(server.url("/a.htm"));
    EXPECT_EQ(viewer()->HTML1->lastError(),
              QString("Die Seite leitet zu oft weiter und kann nicht geladen werden."));
    EXPECT_TRUE(gezeigt().isEmpty()); // nothing stale under the new address
    EXPECT_EQ(viewer()->Label1->text(), server.url("/a.htm"));

    // setIdleTimeout(300) lowers the idle timeout so the silent server makes the retrieval fail
    // within the test.
    viewer()->HTML1->setIdleTimeout(300);
    laden(server.url("/still.htm"));
    EXPECT_EQ(viewer()->HTML1->lastError(),
              QString("Der Server antwortet nicht (Zeitüberschreitung)."));
    EXPECT_TRUE(d.dialogs->messages.empty()); // failures reported later get no box
}
