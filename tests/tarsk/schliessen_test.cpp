#include "fixture.h"

#include "gemeinsam/werkzeugfenster.h"
#include "support/warten.h"
#include "vorschau/quickview.h"
#include "vorschau/quickview1.h"

#include "platform/controls/htmlview.h"

#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <optional>

using namespace tarsk;
using platform::mb::Cancel;
using platform::mb::No;
using platform::mb::Yes;

// What closing a document or the program asks, writes and leaves open.

namespace {

// Closes the document or the program the way the user picks.
void schliessen(MDIForm1 &main, Form2 &doc, const std::string &weg) {
    if (weg == "Schliessen") {
        main.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(doc.parentWidget()));
        main.action("schliessen")->trigger();
    } else if (weg == "Schliessfeld") {
        qobject_cast<QMdiSubWindow *>(doc.parentWidget())->close();
    } else if (weg == "Beenden") {
        main.action("beenden")->trigger();
    } else {
        main.close();
    }
    QApplication::processEvents();
}

class Schliessen : public TarskTest {
protected:
    // A loaded document, changed by typing.
    Form2 *geaendert(const QByteArray &inhalt = "alt\r\n") {
        datei = writeFile("seite.htm", inhalt);
        Form2 *doc = open(datei);
        EXPECT_NE(doc, nullptr);
        main->activateWindow();
        doc->Text1->setFocus();
        doc->Text1->select(0, 0);
        QTest::keyClicks(doc->Text1, "neu");
        EXPECT_TRUE(doc->geandert);
        return doc;
    }

    int fragen() const {
        return int(std::count_if(
            d.dialogs->messages.begin(), d.dialogs->messages.end(), [](const auto &m) {
                return m.text.endsWith("Möchten Sie die Änderungen speichern?");
            }));
    }

    QString datei;
};

class FehlgeschlagenesSpeichern : public Schliessen,
                                  public ::testing::WithParamInterface<const char *> {};

} // namespace

// Answered "Ja", a save that fails keeps the document open and changed, the file as it was and
// the program running, whichever way the closing came; answered "Nein" next time, it closes.
TEST_P(FehlgeschlagenesSpeichern, LaesstDokumentUndProgrammOffen) {
    Form2 *doc = geaendert();
    const QString text = doc->Text1->text();
    // Its file has become a path no one can write: a regular file stands in the folder's place.
    const QString gesperrt = writeFile("ordner", "x") + "/seite.htm";
    doc->setCaption(gesperrt);
    d.dialogs->messageAnswers.push_back(Yes);
    schliessen(*main, *doc, GetParam());
    ASSERT_EQ(fragen(), 1);
    ASSERT_EQ(d.dialogs->messages.size(), 2u); // the question, then the failure
    EXPECT_EQ(d.dialogs->messages[1].style, platform::mb::Exclamation);
    EXPECT_EQ(d.dialogs->messages[1].title, QString("Pelmo"));
    ASSERT_EQ(main->dokumente().size(), 1u);
    EXPECT_EQ(active(), doc);
    EXPECT_EQ(doc->Text1->text(), text);
    EXPECT_TRUE(doc->geandert);
    EXPECT_EQ(doc->caption(), gesperrt);
    EXPECT_EQ(hm().offenedokumente, 1);
    EXPECT_TRUE(hm().speichernabgebrochen);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->leiste1->isVisible());
    EXPECT_EQ(readFile(datei), QByteArray("alt\r\n"));
    EXPECT_FALSE(QFileInfo::exists(gesperrt));

    d.dialogs->messageAnswers.push_back(No);
    schliessen(*main, *doc, GetParam());
    EXPECT_TRUE(main->dokumente().empty());
    EXPECT_EQ(readFile(datei), QByteArray("alt\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Wege, FehlgeschlagenesSpeichern,
                         ::testing::Values("Schliessen", "Schliessfeld", "Beenden", "Hauptfenster"),
                         [](const auto &info) { return std::string(info.param); });

namespace {

struct ZweitesFall {
    const char *name;
    const char *weg;            // "Schliessen" (made active first) or the window's close box
    bool aendern;               // typed into before
    std::optional<int> antwort; // to the question, when one comes
    std::optional<QString> speichername; // given in the name dialog after "Ja"
    bool geschlossen;
};

void PrintTo(const ZweitesFall &f, std::ostream *os) {
    *os << f.name;
}

class ZweitesVonDrei : public Schliessen, public ::testing::WithParamInterface<ZweitesFall> {};

} // namespace

// Closing the middle one of three documents, also while another is in front, touches only it:
// the others stay with their text and marks, the main window keeps its document state and the
// open tool window.
TEST_P(ZweitesVonDrei, SchliesstNurDiesesUndFragtNurDanach) {
    const ZweitesFall &f = GetParam();
    Form2 *eins = neu();
    Form2 *zwei = neu();
    Form2 *drei = neu();
    main->activateWindow();
    eins->Text1->setFocus();
    QTest::keyClicks(eins->Text1, "eins");
    if (f.aendern) {
        main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(zwei->parentWidget()));
        zwei->Text1->setFocus();
        QTest::keyClicks(zwei->Text1, "zwei");
    }
    main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(drei->parentWidget()));
    QPointer<QWidget> finden = werkzeugfensterOeffnen("finden");
    ASSERT_TRUE(finden);
    const QString einsText = eins->Text1->text();
    const QString zweiText = zwei->Text1->text();
    QPointer<Form2> zweiWache(zwei);
    if (f.antwort)
        d.dialogs->messageAnswers.push_back(*f.antwort);
    if (f.speichername)
        d.dialogs->fileAnswers.push_back(dir.filePath(*f.speichername));

    schliessen(*main, *zwei, f.weg);
    ASSERT_EQ(fragen(), f.aendern ? 1 : 0);
    if (f.aendern)
        EXPECT_EQ(d.dialogs->messages[0].text,
                  QString("unbenannt2 wurde geändert.\rMöchten Sie die Änderungen speichern?"));
    if (f.geschlossen) {
        EXPECT_EQ(captions(), (std::vector<QString>{"unbenannt1", "unbenannt3"}));
        EXPECT_EQ(hm().offenedokumente, 2);
        ASSERT_NE(active(), nullptr);
        EXPECT_NE(active()->caption(), QString("unbenannt2"));
    } else {
        ASSERT_FALSE(zweiWache.isNull());
        EXPECT_EQ(captions(), (std::vector<QString>{"unbenannt1", "unbenannt2", "unbenannt3"}));
        EXPECT_EQ(hm().offenedokumente, 3);
        EXPECT_EQ(zwei->Text1->text(), zweiText);
        EXPECT_TRUE(zwei->geandert);
    }
    if (f.speichername)
        EXPECT_EQ(readFile(dir.filePath(*f.speichername)), zweiText.toLatin1());
    EXPECT_EQ(eins->Text1->text(), einsText);
    EXPECT_TRUE(eins->geandert);
    EXPECT_FALSE(drei->geandert);
    EXPECT_TRUE(main->leiste1->isVisible());
    EXPECT_TRUE(main->menu("bearbeiten")->menuAction()->isVisible());
    EXPECT_TRUE(finden && finden->isVisible());
    EXPECT_TRUE(hm().offenFlag("finden"));

    // Quitting now asks for what is still changed, and for nothing else.
    d.dialogs->messages.clear();
    d.dialogs->messageAnswers.push_back(Cancel);
    d.dialogs->messageAnswers.push_back(Cancel);
    trigger("beenden");
    EXPECT_EQ(fragen(), 1);
    EXPECT_EQ(d.dialogs->messages[0].text,
              QString("unbenannt1 wurde geändert.\rMöchten Sie die Änderungen speichern?"));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZweitesVonDrei,
    ::testing::Values(
        ZweitesFall{"Unveraendert", "Schliessen", false, std::nullopt, std::nullopt, true},
        ZweitesFall{"UnveraendertImHintergrund", "Schliessfeld", false, std::nullopt, std::nullopt,
                    true},
        ZweitesFall{"Nein", "Schliessen", true, No, std::nullopt, true},
        ZweitesFall{"NeinImHintergrund", "Schliessfeld", true, No, std::nullopt, true},
        ZweitesFall{"AbbrechenImHintergrund", "Schliessfeld", true, Cancel, std::nullopt, false},
        ZweitesFall{"JaGespeichert", "Schliessen", true, Yes, QString("zwei.htm"), true},
        ZweitesFall{"JaImHintergrundGespeichert", "Schliessfeld", true, Yes, QString("zwei.htm"),
                    true}),
    [](const auto &info) { return std::string(info.param.name); });

namespace {

struct EndeFall {
    const char *name;
    const char *weg; // "Beenden" or "Hauptfenster"
    int antwort;
    bool speichernScheitert;
    bool endet;
};

void PrintTo(const EndeFall &f, std::ostream *os) {
    *os << f.name;
}

class Programmende : public Schliessen, public ::testing::WithParamInterface<EndeFall> {
protected:
    void TearDown() override {
        Schliessen::TearDown();
        QFile::remove(Quickview::tempPfad());
    }
};

} // namespace

// Three documents, one of them changed, a tool window, the Quickviewer and the HTML viewer open:
// only the changed one asks. Where the answer lets the program end, everything goes, the
// Quickviewer's copy too; where it does not, everything stays as it was.
TEST_P(Programmende, FragtNurDasGeaenderteUndEndetOderLaesstAllesOffen) {
    const EndeFall &f = GetParam();
    neu();
    Form2 *doc = geaendert();
    const QString text = doc->Text1->text();
    neu()->Text1->setText("<p>drei</p>");
    active()->geandert = false;
    QPointer<QWidget> finden = werkzeugfensterOeffnen("finden");
    ASSERT_TRUE(finden);
    trigger("vorschauquick");
    QPointer<Quickview> viewer = qobject_cast<Quickview *>(main->geladenesFenster("quickview"));
    ASSERT_TRUE(viewer);
    ASSERT_TRUE(testing_support::warten([&] { return !viewer->HTML1->retrieving(); }));
    ASSERT_TRUE(QFileInfo::exists(Quickview::tempPfad()));
    Quickview1::urlLaden("file:///" + writeFile("anders.htm", "<p>anders</p>"));
    QPointer<Quickview1> htmlViewer =
        qobject_cast<Quickview1 *>(main->geladenesFenster("quickview1"));
    ASSERT_TRUE(htmlViewer);
    ASSERT_TRUE(testing_support::warten([&] { return !htmlViewer->HTML1->retrieving(); }));
    if (f.speichernScheitert)
        doc->setCaption(writeFile("ordner", "x") + "/seite.htm");
    d.dialogs->messageAnswers.push_back(f.antwort);
    const QString caption = doc->caption();

    schliessen(*main, *doc, f.weg);
    ASSERT_EQ(fragen(), 1);
    EXPECT_EQ(d.dialogs->messages[0].text,
              caption + " wurde geändert.\rMöchten Sie die Änderungen speichern?");
    if (f.endet) {
        EXPECT_TRUE(main->dokumente().empty());
        EXPECT_EQ(hm().offenedokumente, 0);
        EXPECT_FALSE(main->isVisible());
        EXPECT_TRUE(finden.isNull() || !finden->isVisible());
        for (bool offen : hm().offen)
            EXPECT_FALSE(offen);
        EXPECT_TRUE(viewer.isNull() || !viewer->isVisible());
        EXPECT_TRUE(htmlViewer.isNull() || !htmlViewer->isVisible());
        EXPECT_FALSE(QFileInfo::exists(Quickview::tempPfad()));
        EXPECT_EQ(readFile(datei), f.antwort == Yes ? text.toLatin1() : QByteArray("alt\r\n"));
    } else {
        EXPECT_EQ(main->dokumente().size(), 3u);
        EXPECT_EQ(hm().offenedokumente, 3);
        EXPECT_TRUE(doc->geandert);
        EXPECT_EQ(doc->Text1->text(), text);
        EXPECT_TRUE(main->isVisible());
        ASSERT_TRUE(finden);
        EXPECT_TRUE(hm().offenFlag("finden"));
        EXPECT_TRUE(viewer);
        EXPECT_TRUE(htmlViewer && htmlViewer->isVisible());
        EXPECT_TRUE(QFileInfo::exists(Quickview::tempPfad()));
        EXPECT_EQ(readFile(datei), QByteArray("alt\r\n"));
        // The document that asked is in front; the tool window shows with it.
        EXPECT_EQ(active(), doc);
        EXPECT_TRUE(finden->isVisible());
        EXPECT_TRUE(main->leiste1->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Antworten, Programmende,
    ::testing::Values(EndeFall{"BeendenAbbrechen", "Beenden", Cancel, false, false},
                      EndeFall{"BeendenNein", "Beenden", No, false, true},
                      EndeFall{"BeendenJa", "Beenden", Yes, false, true},
                      EndeFall{"BeendenJaScheitert", "Beenden", Yes, true, false},
                      EndeFall{"HauptfensterAbbrechen", "Hauptfenster", Cancel, false, false},
                      EndeFall{"HauptfensterNein", "Hauptfenster", No, false, true},
                      EndeFall{"HauptfensterJa", "Hauptfenster", Yes, false, true},
                      EndeFall{"HauptfensterJaScheitert", "Hauptfenster", Yes, true, false}),
    [](const auto &info) { return std::string(info.param.name); });
