/*
 * Exercises HtmlView loading pages from local files and from a local HTTP test server. Each test
 * checks the signals that announce a retrieval's start and end, the current address, the decoded
 * source and shown text, and the error left behind. One fixture view and temporary directory are
 * shared within a test. Pages are written to the directory or registered in the server's page
 * table, loaded, and checked only after endRetrieval arrives. The tests also cover how decode
 * chooses a character set, addresses that are refused at once, a newer load replacing a running
 * one, relative links, mouse reports, and the limits on size, redirects and idle time against
 * misbehaving servers.
 */
#include "platform/controls/htmlview.h"
#include "platform/runtime/runtimeerror.h"

#include "support/files.h"
#include "support/httpserver.h"
#include "support/qtgtest.h"

#include <algorithm>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using platform::HtmlView;

namespace {

// The view is declared after the directory, so it is destroyed first, before the directory and its
// files are removed.
class HtmlViewTest : public ::testing::Test {
protected:
    QString writeFile(const QString &name, const QByteArray &bytes) {
        return testing_support::writeFile(dir.filePath(name), bytes);
    }

    // Loads an address and waits for the end of its retrieval; 8 MB through a sanitised build on
    // a busy machine takes a while.
    void loadAndWait(const QString &address) {
        // The spy must exist before load is called, or an end emitted soon after the call could be
        // missed.
        QSignalSpy ends(&view, &HtmlView::endRetrieval);
        view.load(address);
        // wait returns false after 60 s without an end; the address is added to the failure
        // message.
        ASSERT_TRUE(ends.wait(60000)) << address.toStdString();
        EXPECT_FALSE(view.retrieving());
    }

    QTemporaryDir dir;
    HtmlView view;
};

// The page names no charset, so reading it correctly depends on the Windows-1252 fallback. The
// literal is split because a hex escape swallows every hex digit after it, and the following 'e'
// is one.
const QByteArray cp1252Page = "<html><body><p>Gr\xFC\xDF"
                              "e \x80 5</p></body></html>";
// Both the source and the rendered text must contain this once the page bytes are decoded.
const QString cp1252Text = QString::fromUtf8("Grüße € 5");

} // namespace

TEST_F(HtmlViewTest, LocalFileInEveryAddressFormIsShownAndDecodedAsWindows1252) {
    const QString path = writeFile("seite.htm", cp1252Page);
    // Triple slash, double slash, a localhost host, the bare scheme and an upper-case scheme must
    // all reach the same file.
    const QString forms[] = {"file:///" + path, "file://" + path, "file://localhost" + path,
                             "file:" + path, "FILE:///" + path};
    for (const QString &address : forms) {
        // Clearing between forms means each check sees only the text of the current load.
        view.clear();
        QSignalSpy begins(&view, &HtmlView::beginRetrieval);
        QSignalSpy ends(&view, &HtmlView::endRetrieval);
        view.load(address);
        // The start is announced at once, with the new address already current.
        EXPECT_EQ(begins.count(), 1);
        EXPECT_EQ(view.url(), address);
        // A local file is not finished inside load itself: retrieving stays true until
        // endRetrieval.
        EXPECT_TRUE(view.retrieving());
        ASSERT_TRUE(ends.wait(5000)) << address.toStdString();
        // Still one begin after the end shows that the retrieval did not start again.
        EXPECT_EQ(begins.count(), 1);
        EXPECT_EQ(view.url(), address);
        // An empty lastError marks success; a failed retrieval leaves a message here instead.
        EXPECT_EQ(view.lastError(), QString());
        EXPECT_TRUE(view.sourceText().contains(cp1252Text)) << address.toStdString();
        // Trimmed because rendering the paragraph may add surrounding whitespace.
        EXPECT_EQ(view.toPlainText().trimmed(), cp1252Text) << address.toStdString();
    }
}

TEST_F(HtmlViewTest, LocalNameWithBlanksOrEscapes) {
    const QString path = writeFile("mit blank.htm", "<p>blank</p>");
    loadAndWait("file:///" + path);
    EXPECT_EQ(view.toPlainText(), QString("blank"));
    // replace changes the string in place, so it works on a copy of path.
    QString escaped = path;
    // The blank is written as %20; the escaped address must still open the same file.
    loadAndWait("file:///" + escaped.replace(" ", "%20"));
    EXPECT_EQ(view.toPlainText(), QString("blank"));
}

// A .txt file is not interpreted: the tags appear literally in both the source and the shown text.
TEST_F(HtmlViewTest, TextFileIsShownAsPlainText) {
    const QString path = writeFile("notiz.txt", "<b>kein Tag</b>");
    loadAndWait("file:///" + path);
    EXPECT_EQ(view.toPlainText(), QString("<b>kein Tag</b>"));
    EXPECT_EQ(view.sourceText(), QString("<b>kein Tag</b>"));
}

TEST_F(HtmlViewTest, DecodingFollowsByteOrderMarkCharsetAndMetaTag) {
    const struct {
        QByteArray bytes;
        QByteArray charset;
        QString expected;
    } cases[] = {
        {"\xE4\x80", "", QString::fromUtf8("ä€")},
        {"\xE4\x80", "iso-8859-1", QString::fromUtf8("ä€")},
        {"\xE4\x80", "x-unbekannt", QString::fromUtf8("ä€")},
        {"\xC3\xA4", "utf-8", QString::fromUtf8("ä")},
        {"\xC3\xA4", "UTF-8", QString::fromUtf8("ä")},
        {"\xEF\xBB\xBF\xC3\xA4", "", QString::fromUtf8("ä")},
        {"\xEF\xBB\xBF\xC3\xA4", "windows-1252", QString::fromUtf8("ä")},
        {"<meta charset=\"utf-8\">\xC3\xA4", "", QString::fromUtf8("<meta charset=\"utf-8\">ä")},
        {"<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\xC3\xA4", "",
         QString::fromUtf8("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
                           "charset=UTF-8\">ä")},
        // The server's word counts before the page's.
        {"<meta charset=\"utf-8\">\xE4", "windows-1252",
         QString::fromUtf8("<meta charset=\"utf-8\">ä")},
    };
    // Rows show the order of precedence: a byte order mark outranks even a server's windows-1252,
    // and the server's charset outranks the page's meta tag. A meta charset or an http-equiv
    // Content-Type applies only when the server names none. Charset names match regardless of
    // case. No name, iso-8859-1 and an unknown name all give the same result.
    for (const auto &c : cases)
        EXPECT_EQ(HtmlView::decode(c.bytes, c.charset), c.expected) << c.bytes.toStdString();
}

TEST_F(HtmlViewTest, AddressesThatCannotStartAreRefusedAtOnce) {
    const QString path = writeFile("a.htm", "<p>a</p>");
    // A page is loaded first, so the loop can show that each refusal leaves it in place.
    loadAndWait("file:///" + path);
    const QString refused[] = {
        "",          "index.htm",           "c:\\seite.htm", "gopher://host/x",
        "file:///",  "file://andere/x.htm", "http://",       "http:///x.htm",
        "mailto:a@b"};
    QSignalSpy begins(&view, &HtmlView::beginRetrieval);
    for (const QString &address : refused) {
        // The refusal is synchronous: load throws RuntimeError before any retrieval starts.
        EXPECT_THROW(view.load(address), platform::RuntimeError) << address.toStdString();
        // The page shown stays, with its address.
        EXPECT_EQ(view.url(), "file:///" + path);
        EXPECT_EQ(view.toPlainText(), QString("a"));
    }
    // None of the nine refused addresses emitted beginRetrieval.
    EXPECT_EQ(begins.count(), 0);
}

TEST_F(HtmlViewTest, MissingFileEndsTheRetrievalWithAnEmptyPage) {
    const QString path = writeFile("a.htm", "<p>a</p>");
    loadAndWait("file:///" + path);
    const QString missing = "file:///" + dir.filePath("fehlt.htm");
    // A missing file is not refused up front: the retrieval runs, takes over the address, and
    // replaces the old page with an empty one plus an error.
    loadAndWait(missing);
    EXPECT_EQ(view.url(), missing);
    EXPECT_FALSE(view.lastError().isEmpty());
    EXPECT_EQ(view.sourceText(), QString());
    EXPECT_EQ(view.toPlainText(), QString());
}

TEST_F(HtmlViewTest, HttpPagesAreFetchedAndDecodedAsTheServerSays) {
    testing_doubles::HttpServer server;
    ASSERT_TRUE(server.listening());
    server.pages["/utf8.htm"] = {"text/html; charset=utf-8", "<p>Gr\xC3\xBC\xC3\x9F"
                                                             "e</p>"};
    // Covers a declared utf-8 charset, text/html with no charset, no content type at all, and
    // text/plain with iso-8859-1.
    server.pages["/ohne.htm"] = {"text/html", cp1252Page};
    server.pages["/kein-typ.htm"] = {"", cp1252Page};
    server.pages["/text.txt"] = {"text/plain; charset=iso-8859-1", "<b>\xFC</b>"};
    const struct {
        const char *path;
        QString shown;
        QString source;
    } cases[] = {
        {"/utf8.htm", QString::fromUtf8("Grüße"), QString::fromUtf8("<p>Grüße</p>")},
        {"/ohne.htm", cp1252Text, QString()},
        {"/kein-typ.htm", cp1252Text, QString()},
        {"/text.txt", QString::fromUtf8("<b>ü</b>"), QString::fromUtf8("<b>ü</b>")},
    };
    for (const auto &c : cases) {
        const QString address = server.url(c.path);
        QSignalSpy begins(&view, &HtmlView::beginRetrieval);
        loadAndWait(address);
        EXPECT_EQ(begins.count(), 1);
        EXPECT_EQ(view.url(), address);
        EXPECT_EQ(view.lastError(), QString()) << c.path;
        EXPECT_EQ(view.toPlainText().trimmed(), c.shown) << c.path;
        EXPECT_EQ(view.sourceText(),
                  c.source.isEmpty()
                      ? QString::fromLatin1(cp1252Page).replace(QChar(0x80), QChar(0x20AC))
                      : c.source)
            << c.path;
    }
    // One request per case: no load fetched its page twice.
    EXPECT_EQ(server.requested.size(), std::size(cases));
}

TEST_F(HtmlViewTest, ErrorPageOfTheServerIsShown) {
    testing_doubles::HttpServer server;
    // The double answers an unknown path with an error body, and the view shows that body as the
    // page.
    loadAndWait(server.url("/gibtsnicht.htm"));
    EXPECT_EQ(view.toPlainText(), QString("nicht da"));
}

TEST_F(HtmlViewTest, ServerThatIsNotThereEndsWithAnEmptyPage) {
    quint16 port = 0;
    {
        // The server is created only to obtain a port and is destroyed at the end of the block, so
        // nothing listens there when the view connects.
        testing_doubles::HttpServer closed;
        port = QUrl(closed.url("/")).port();
    }
    loadAndWait(QStringLiteral("http://127.0.0.1:%1/a.htm").arg(port));
    // A refused connection still ends the retrieval, with an error and no source.
    EXPECT_FALSE(view.lastError().isEmpty());
    EXPECT_EQ(view.sourceText(), QString());
}

TEST_F(HtmlViewTest, NewerRetrievalReplacesOneStillRunning) {
    testing_doubles::HttpServer server;
    server.pages["/a.htm"] = {"text/html", "<p>a</p>"};
    const QString b = writeFile("b.htm", "<p>b</p>");
    QSignalSpy begins(&view, &HtmlView::beginRetrieval);
    QSignalSpy ends(&view, &HtmlView::endRetrieval);
    view.load(server.url("/a.htm"));
    // The file load is issued while the HTTP retrieval is still under way and replaces it.
    view.load("file:///" + b);
    ASSERT_TRUE(ends.wait(5000));
    // The extra wait gives a late end from the abandoned retrieval time to arrive, so the count of
    // one is meaningful.
    QTest::qWait(200);
    EXPECT_EQ(begins.count(), 2);
    EXPECT_EQ(ends.count(), 1);
    EXPECT_EQ(view.url(), "file:///" + b);
    EXPECT_EQ(view.toPlainText(), QString("b"));
}

TEST_F(HtmlViewTest, LinksAreFollowedRelativeToThePageShown) {
    const QString a = writeFile("a.htm", "<a href=\"b.htm\">weiter</a>");
    writeFile("b.htm", "<p>b</p>");
    loadAndWait("file:///" + a);
    QSignalSpy begins(&view, &HtmlView::beginRetrieval);
    QSignalSpy ends(&view, &HtmlView::endRetrieval);
    // The signal is emitted directly, as a click on the link would emit it; "b.htm" is resolved
    // against the page shown.
    emit view.anchorClicked(QUrl("b.htm"));
    EXPECT_EQ(begins.count(), 1);
    ASSERT_TRUE(ends.wait(5000));
    EXPECT_EQ(view.url(), "file://" + dir.filePath("b.htm"));
    EXPECT_EQ(view.toPlainText(), QString("b"));

    testing_doubles::HttpServer server;
    server.pages["/dir/a.htm"] = {"text/html", "<a href=\"c.htm\">c</a>"};
    server.pages["/dir/c.htm"] = {"text/html", "<p>c</p>"};
    loadAndWait(server.url("/dir/a.htm"));
    // Over HTTP, "c.htm" resolves inside /dir/, the folder of the page shown.
    emit view.anchorClicked(QUrl("c.htm"));
    ASSERT_TRUE(ends.wait(5000));
    EXPECT_EQ(view.url(), server.url("/dir/c.htm"));
    EXPECT_EQ(view.toPlainText(), QString("c"));
}

TEST_F(HtmlViewTest, MouseMovementOverThePageIsReported) {
    view.resize(200, 100);
    view.show();
    QSignalSpy moves(&view, &HtmlView::mouseMoved);
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), QPointF(20, 20), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // Mouse events of the view arrive at its viewport, so the move is sent there; one move gives
    // one mouseMoved.
    QApplication::sendEvent(view.viewport(), &move);
    EXPECT_EQ(moves.count(), 1);
}

// Hostile servers: each retrieval ends, with a German failure and nothing held beyond the bound.
TEST_F(HtmlViewTest, EndlessLoopingAndSilentServersEndWithAGermanFailure) {
    using Mode = testing_doubles::HttpServer::Mode;
    testing_doubles::HttpServer server;
    ASSERT_TRUE(server.listening());
    // 3 + (65536 - 7) + 5 bytes, which is 65,537 bytes of plain ASCII per body.
    const QByteArray lot = "<p>" + QByteArray(64 * 1024 - 7, 'x') + "</p>\n";
    server.pages["/endlos.htm"] = {"text/html", lot, 200, {}, Mode::Endless};
    // a.htm and b.htm redirect to each other with 302, a loop with no end.
    server.pages["/a.htm"] = {"text/html", {}, 302, server.url("/b.htm").toLatin1()};
    server.pages["/b.htm"] = {"text/html", {}, 302, server.url("/a.htm").toLatin1()};
    server.pages["/still.htm"] = {"text/html", {}, 200, {}, Mode::Silent};
    // With a 300 ms idle limit, the silent server ends the retrieval quickly.
    view.setIdleTimeout(300);
    const struct {
        const char *path;
        QString error;
        bool pageShown;
    } cases[] = {
        {"/endlos.htm", "Die Seite ist größer als 8 MB; nur ihr Anfang wird angezeigt.", true},
        {"/a.htm", "Die Seite leitet zu oft weiter und kann nicht geladen werden.", false},
        {"/still.htm", "Der Server antwortet nicht (Zeitüberschreitung).", false},
    };
    for (const auto &c : cases) {
        loadAndWait(server.url(c.path));
        EXPECT_EQ(view.lastError(), c.error) << c.path;
        if (c.pageShown) {
            // Because the body is ASCII, characters and bytes count the same, so the source is cut
            // at exactly maxPageBytes.
            EXPECT_EQ(view.sourceText().size(), HtmlView::maxPageBytes);
            EXPECT_TRUE(view.sourceText().startsWith(QString::fromLatin1(lot))) << c.path;
            EXPECT_TRUE(view.toPlainText().startsWith("xxxx")) << c.path;
        } else {
            EXPECT_EQ(view.sourceText(), QString()) << c.path;
            EXPECT_EQ(view.toPlainText(), QString()) << c.path;
        }
    }
    // The endless page stopped flowing: the view let go of the connection once it had enough,
    // however much a loaded machine let pass meanwhile.
    EXPECT_GE(server.sent, HtmlView::maxPageBytes);
    // The count is taken and compared again 200 ms later; an unchanged value shows that data
    // stopped flowing.
    const qint64 sent = server.sent;
    QTest::qWait(200);
    EXPECT_EQ(server.sent, sent);
    // The loop was followed a bounded number of times: 20 redirects, not Qt's default of 50. Qt
    // sends a request again where the server dropped its connection, which a loaded machine
    // makes more likely: at most once each.
    const auto loop =
        std::count_if(server.requested.begin(), server.requested.end(),
                      [](const QByteArray &p) { return p == "/a.htm" || p == "/b.htm"; });
    // The first request plus 20 redirects makes 21 requests; the upper bound allows one resend for
    // each of them.
    EXPECT_GE(loop, 21);
    EXPECT_LE(loop, 2 * 21);
}
