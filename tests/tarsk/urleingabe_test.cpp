/*
 * Drives the URL composer dialog the way a user would, with key and mouse clicks. It checks the
 * URL built from scheme, server, port and path, what OK or cancelling writes into the target
 * field, and what base1 and body1 leave in the shared Hauptmodul. Each test opens the dialog over
 * a fresh parent widget that owns the target line edit, which starts as "alt" so that any write
 * shows. The Joins cases pin down the joining rule; the other tests cover captions, scheme lists,
 * Enter, hand edits, the modal zeigen entry point and unknown names.
 */
#include "fixture.h"

#include "platform/runtime/runtimeerror.h"
#include "url/urleingabe.h"
#include "url/urlzeilen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace tarsk;

namespace {

// A stand-in for a tag dialog with its address field.
class UrlTest : public TarskTest {
protected:
    // Runs before the program loads, so each test starts with no remembered base URL, background
    // or body1 parts; the base1 and body1 tests read these fields back and would otherwise see
    // values left by an earlier test.
    void beforeLoad() override {
        Hauptmodul &g = hm();
        g.baseurl.clear();
        g.bodyhintergrundgrafik.clear();
        g.body1typ.clear();
        g.body1server.clear();
        g.body1port.clear();
        g.body1pfad.clear();
    }

    void SetUp() override {
        TarskTest::SetUp();
        opener = std::make_unique<QWidget>();
        // The target is a child of opener, so resetting opener in TearDown deletes it as well; its
        // text "alt" lets a test tell a write, even of an empty URL, from no write at all.
        ziel = new QLineEdit(QStringLiteral("alt"), opener.get());
    }

    void TearDown() override {
        opener.reset();
        TarskTest::TearDown();
    }

    std::unique_ptr<urleingabe> oeffnen(const char *name) {
        // Builds the composer for the named row over opener, with ziel as the field that OK writes
        // to; the caller owns the returned dialog.
        auto fenster = std::make_unique<urleingabe>(*urlZeile(name), ziel, opener.get());
        fenster->show();
        return fenster;
    }

    // Picks entry `index` of the Typ list with the arrow key, as the user can.
    static void waehlen(urleingabe &f, int index) {
        for (int i = 0; i <= index; ++i)
            QTest::keyClick(f.Combo1, Qt::Key_Down);
    }

    static void eingeben(urleingabe &f, const QString &typ, int liste, const QString &server,
                         const QString &port, const QString &pfad) {
        // A negative liste types the scheme into the editable combo instead, which is how schemes
        // outside the list, such as gopher+x:, get entered.
        if (liste >= 0)
            waehlen(f, liste);
        else
            QTest::keyClicks(f.Combo1, typ);
        // Each change to a part composes Text4 again, so the expected URL is compared only after
        // all three parts are in.
        QTest::keyClicks(f.Text1, server);
        QTest::keyClicks(f.Text2, port);
        QTest::keyClicks(f.Text3, pfad);
    }

    std::unique_ptr<QWidget> opener;
    QLineEdit *ziel = nullptr;
};

struct JoinCase {
    const char *name;
    const char *zeile;
    QString typ;
    int liste; // index picked from the Typ list, -1 when typed
    QString server, port, pfad;
    QString url;
};

class Joins : public UrlTest, public ::testing::WithParamInterface<JoinCase> {};

} // namespace

TEST_P(Joins, TypedPartsComposeAndOkWritesTheTarget) {
    const JoinCase &c = GetParam();
    auto f = oeffnen(c.zeile);
    eingeben(*f, c.typ, c.liste, c.server, c.port, c.pfad);
    EXPECT_EQ(f->Combo1->currentText(), c.typ);
    EXPECT_EQ(f->Text4->text(), c.url);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(ziel->text(), c.url);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Joins,
    ::testing::Values(
        JoinCase{"AllEmpty", "meta1", "", -1, "", "", "", ""},
        JoinCase{"FtpFull", "area1", "ftp://", -1, "host1", "21", "pub/a.txt",
                 "ftp://host1:21/pub/a.txt"},
        JoinCase{"FtpNoPort", "area1", "ftp://", 2, "host1", "", "pub/a.txt",
                 "ftp://host1/pub/a.txt"},
        JoinCase{"FileNoServer", "grafik1", "file://", 1, "", "", "c.html", "file:///c.html"},
        JoinCase{"HttpNoPath", "formular1", "http://", 0, "www.a.de", "8080", "",
                 "http://www.a.de:8080"},
        JoinCase{"SchemeOnly", "isindex1", "http://", 0, "", "", "", "http://"},
        JoinCase{"PortWithoutServer", "base1", "http://", 0, "", "81", "x", "http://:81/x"},
        JoinCase{"SchemeNotInList", "meta1", "gopher+x:", -1, "h", "", "", "gopher+x:h"},
        JoinCase{"NewsOutsideWeltweit", "meta1", "news:", -1, "", "", "de.test", "news:/de.test"},
        JoinCase{"PartsWithoutScheme", "body1", "", -1, "host", "", "b.gif", "host/b.gif"},
        JoinCase{"WeltweitHttp", "weltweit1", "http://", 0, "host", "", "i.htm",
                 "http://host/i.htm"},
        JoinCase{"WeltweitFile", "weltweit1", "file://", 1, "", "", "c.html", "file:///c.html"},
        JoinCase{"WeltweitFtp", "weltweit1", "ftp://", 2, "", "", "de.test", "ftp:///de.test"},
        JoinCase{"WeltweitMailtoPath", "weltweit1", "mailto:", 3, "", "", "a@b.de",
                 "mailto:a@b.de"},
        JoinCase{"WeltweitMailtoServer", "weltweit1", "mailto:", 3, "a@b.de", "", "",
                 "mailto:a@b.de"},
        JoinCase{"WeltweitTelnet", "weltweit1", "telnet://", 4, "host", "23", "",
                 "telnet://host:23"},
        JoinCase{"WeltweitGopher", "weltweit1", "gopher://", 5, "host", "70", "1/x",
                 "gopher://host:70/1/x"},
        JoinCase{"WeltweitNews", "weltweit1", "news:", 6, "", "", "de.test", "news:de.test"},
        JoinCase{"WeltweitNewsTyped", "weltweit1", "news:", -1, "", "", "de.test", "news:de.test"},
        JoinCase{"WeltweitNewsPortStillJoins", "weltweit1", "news:", 6, "", "119", "de.test",
                 "news::119de.test"},
        JoinCase{"WeltweitNotExactlyMailto", "weltweit1", "Mailto:", -1, "", "", "a@b.de",
                 "Mailto:/a@b.de"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(UrlTest, EveryComposerOpensEmptyWithItsCaptionAndSchemes) {
    const QStringList drei = {"http://", "file://", "ftp://"};
    const QStringList sieben = {
        "http://", "file://", "ftp://", "mailto:", "telnet://", "gopher://", "news:"};
    for (const UrlZeile &zeile : urlzeilen) {
        const std::string name(zeile.name);
        auto f = oeffnen(name.c_str());
        SCOPED_TRACE(name);
        EXPECT_EQ(f->objectName(), QString::fromStdString(name));
        // body1 alone is captioned Hintergrundgrafik; every other row is captioned URL.
        EXPECT_EQ(f->windowTitle(), name == "body1" ? "Hintergrundgrafik" : "URL");
        QStringList liste;
        for (int i = 0; i < f->Combo1->count(); ++i)
            liste << f->Combo1->itemText(i);
        // weltweit1 offers seven schemes and every other row the same three, in the order that the
        // indices in waehlen's cases rely on.
        EXPECT_EQ(liste, name == "weltweit1" ? sieben : drei);
        EXPECT_TRUE(f->Combo1->isEditable());
        EXPECT_EQ(f->Combo1->currentText(), QString());
        for (QLineEdit *feld : {f->Text1, f->Text2, f->Text3, f->Text4})
            EXPECT_EQ(feld->text(), QString());
        EXPECT_EQ(f->Command1->text(), QString("&OK"));
        EXPECT_EQ(f->Command2->text(), QString("&Abbrechen"));
        EXPECT_TRUE(f->Command1->isDefault());
    }
}

TEST_F(UrlTest, CancelInEveryWayLeavesTheTarget) {
    // Abbrechen, Escape and closing the window must each reject the dialog.
    const std::function<void(urleingabe &)> wege[] = {
        [](urleingabe &f) { QTest::mouseClick(f.Command2, Qt::LeftButton); },
        [](urleingabe &f) { QTest::keyClick(&f, Qt::Key_Escape); },
        [](urleingabe &f) { f.close(); },
    };
    for (const auto &weg : wege) {
        auto f = oeffnen("base1");
        // base1 is used because its OK stores the URL in hm().baseurl, so an empty baseurl
        // afterwards shows that no accept path ran.
        eingeben(*f, "http://", 0, "host", "", "a.htm");
        weg(*f);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(f->result(), QDialog::Rejected);
        EXPECT_EQ(ziel->text(), QString("alt"));
        EXPECT_EQ(hm().baseurl, QString());
    }
}

TEST_F(UrlTest, EmptyUrlEmptiesTheTarget) {
    auto f = oeffnen("grafik1");
    // OK with nothing entered still writes, replacing alt with an empty text.
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(ziel->text(), QString());
}

TEST_F(UrlTest, EnterIsOkAlsoInTheTypField) {
    auto f = oeffnen("area1");
    eingeben(*f, "http://", 0, "host", "", "");
    QTest::keyClick(f->Text3, Qt::Key_Return);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(ziel->text(), QString("http://host"));

    auto g = oeffnen("area1");
    QTest::keyClicks(g->Combo1, "ftp://x");
    // Return in the editable combo accepts the dialog and does not add the typed text as a list
    // entry.
    QTest::keyClick(g->Combo1, Qt::Key_Return);
    EXPECT_EQ(g->result(), QDialog::Accepted);
    EXPECT_EQ(g->Combo1->count(), 3); // nothing typed joins the list
    EXPECT_EQ(ziel->text(), QString("ftp://x"));
}

TEST_F(UrlTest, HandEditLastsUntilThePartsChange) {
    auto f = oeffnen("meta1");
    eingeben(*f, "http://", 0, "host", "", "");
    f->Text4->selectAll();
    QTest::keyClicks(f->Text4, "von Hand");
    EXPECT_EQ(f->Text4->text(), QString("von Hand"));
    QTest::keyClicks(f->Text3, "p");
    EXPECT_EQ(f->Text4->text(), QString("http://host/p"));
    f->Text4->selectAll();
    QTest::keyClicks(f->Text4, "von Hand");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(ziel->text(), QString("von Hand"));
}

TEST_F(UrlTest, ZeigenShowsTheNamedComposerModally) {
    // A main window closed by an earlier test has asked the application to quit, which makes
    // every later exec() return at once; one turn of the application loop clears that.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();

    QString gesehen;
    // The timer fires once zeigen's modal loop is running, so the composer is then the active
    // modal widget and is filled and accepted from inside that loop.
    QTimer::singleShot(0, [&] {
        auto *f = qobject_cast<urleingabe *>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        gesehen = f->objectName();
        eingeben(*f, "news:", 6, "", "", "de.test");
        QTest::mouseClick(f->Command1, Qt::LeftButton);
    });
    // zeigen returns true when accepted, and by the time it returns no modal widget is left.
    EXPECT_TRUE(urleingabe::zeigen(opener.get(), "weltweit1", ziel));
    EXPECT_EQ(gesehen, QString("weltweit1"));
    EXPECT_EQ(ziel->text(), QString("news:de.test"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    QTimer::singleShot(0, [] {
        if (auto *f = qobject_cast<urleingabe *>(QApplication::activeModalWidget()))
            QTest::mouseClick(f->Command2, Qt::LeftButton);
    });
    // A cancelled zeigen returns false and leaves the target as the first call wrote it.
    EXPECT_FALSE(urleingabe::zeigen(opener.get(), "meta1", ziel));
    EXPECT_EQ(ziel->text(), QString("news:de.test"));
}

TEST_F(UrlTest, UnknownComposerNameFails) {
    try {
        // An unknown row name raises RuntimeError number 5, and the target is not touched.
        urleingabe::zeigen(opener.get(), "nirgends1", ziel);
        FAIL() << "no error";
    } catch (const platform::RuntimeError &e) {
        EXPECT_EQ(e.number(), 5);
    }
    EXPECT_EQ(ziel->text(), QString("alt"));
}

TEST_F(UrlTest, Base1OkRemembersTheUrlOthersDoNot) {
    auto meta = oeffnen("meta1");
    eingeben(*meta, "http://", 0, "m", "", "");
    QTest::mouseClick(meta->Command1, Qt::LeftButton);
    EXPECT_EQ(hm().baseurl, QString());
    EXPECT_EQ(hm().bodyhintergrundgrafik, QString());

    auto f = oeffnen("base1");
    eingeben(*f, "ftp://", 2, "host1", "21", "pub/");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(hm().baseurl, QString("ftp://host1:21/pub/"));
    EXPECT_EQ(ziel->text(), QString("ftp://host1:21/pub/"));

    // The next base1 starts empty: only the URL is remembered, not the parts.
    auto wieder = oeffnen("base1");
    EXPECT_EQ(wieder->Text4->text(), QString());
    EXPECT_EQ(wieder->Text1->text(), QString());
}

TEST_F(UrlTest, Body1RemembersTheBackgroundAtEveryComposeAlsoWhenCancelled) {
    auto f = oeffnen("body1");
    // body1 writes the background at every compose, here after the scheme alone.
    QTest::keyClicks(f->Combo1, "http://");
    EXPECT_EQ(hm().bodyhintergrundgrafik, QString("http://"));
    QTest::keyClicks(f->Text1, "host");
    EXPECT_EQ(hm().bodyhintergrundgrafik, QString("http://host"));
    QTest::keyClicks(f->Text3, "b.gif");
    EXPECT_EQ(hm().bodyhintergrundgrafik, QString("http://host/b.gif"));
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(ziel->text(), QString("alt"));
    EXPECT_EQ(hm().bodyhintergrundgrafik, QString("http://host/b.gif"));
    // The parts are remembered only by OK.
    EXPECT_EQ(hm().body1server, QString());
    // Reopening after a cancel shows empty parts and does not change the stored background.
    auto wieder = oeffnen("body1");
    EXPECT_EQ(wieder->Text1->text(), QString());
    EXPECT_EQ(wieder->Text4->text(), QString());
    EXPECT_EQ(hm().bodyhintergrundgrafik, QString("http://host/b.gif"));
}

TEST_F(UrlTest, Body1OkRemembersItsFieldsAndTheNextOpeningRestoresThem) {
    auto f = oeffnen("body1");
    eingeben(*f, "ftp://", 2, "host1", "21", "pub/b.gif");
    // OK stores the URL and each of the four parts for the next body1.
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(ziel->text(), QString("ftp://host1:21/pub/b.gif"));
    EXPECT_EQ(hm().bodyhintergrundgrafik, QString("ftp://host1:21/pub/b.gif"));
    EXPECT_EQ(hm().body1typ, QString("ftp://"));
    EXPECT_EQ(hm().body1server, QString("host1"));
    EXPECT_EQ(hm().body1port, QString("21"));
    EXPECT_EQ(hm().body1pfad, QString("pub/b.gif"));

    // The body dialog's OK may store another background meanwhile; the restore composes again.
    hm().bodyhintergrundgrafik = QStringLiteral("anders.gif");
    ziel->setText(QStringLiteral("anders.gif"));
    // Opening restores the stored parts and composes them again, overwriting anders.gif in the
    // background.
    auto wieder = oeffnen("body1");
    EXPECT_EQ(wieder->Combo1->currentText(), QString("ftp://"));
    EXPECT_EQ(wieder->Text1->text(), QString("host1"));
    EXPECT_EQ(wieder->Text2->text(), QString("21"));
    EXPECT_EQ(wieder->Text3->text(), QString("pub/b.gif"));
    EXPECT_EQ(wieder->Text4->text(), QString("ftp://host1:21/pub/b.gif"));
    EXPECT_EQ(hm().bodyhintergrundgrafik, QString("ftp://host1:21/pub/b.gif"));

    // A hand edit goes into the background on OK.
    wieder->Text4->selectAll();
    QTest::keyClicks(wieder->Text4, "c.gif");
    // On OK the hand-edited Text4, not the stored parts, becomes both the background and the
    // target.
    QTest::mouseClick(wieder->Command1, Qt::LeftButton);
    EXPECT_EQ(hm().bodyhintergrundgrafik, QString("c.gif"));
    EXPECT_EQ(ziel->text(), QString("c.gif"));
}

// Typing into the focused Typ field completes nothing: the scheme stays as typed.
TEST_F(UrlTest, TypedSchemeIsNotCompletedFromTheList) {
    const struct {
        const char *zeile;
        QString typ;
        QString url;
    } cases[] = {
        {"meta1", "ftp:", "ftp:/x"},
        {"area1", "h", "h/x"},
        {"weltweit1", "mail", "mail/x"},
        {"weltweit1", "news:", "news:x"},
    };
    for (const auto &c : cases) {
        auto f = oeffnen(c.zeile);
        f->activateWindow();
        f->Combo1->setFocus();
        // Window activation and focus arrive through the event loop, so the test waits until the
        // combo's editor really has focus before typing.
        ASSERT_TRUE(QTest::qWaitFor([&] { return f->Combo1->lineEdit()->hasFocus(); }));
        QTest::keyClicks(f->Combo1->lineEdit(), c.typ);
        QTest::keyClick(f->Combo1->lineEdit(), Qt::Key_Tab);
        QTest::keyClicks(f->Text3, "x");
        EXPECT_EQ(f->Combo1->currentText(), c.typ) << c.zeile;
        // The URL carries the typed scheme: ftp: + /x in meta1 and news: + x in weltweit1.
        EXPECT_EQ(f->Text4->text(), c.url) << c.zeile;
    }
}
