// Ending the program with several documents open, by "&Beenden", its toolbar button or the main
// window's close box: what each way asks, what it writes, and when it stops.
#include "fixture.h"

#include "platform/services/dialogs.h"

#include <QDir>

#include <functional>

namespace {

using namespace platform;

const QString frageEnde = " wurden noch nicht gespeichert. Soll die Datei nun gesichert werden? ";

class BeendenTest : public KodrinTest {
protected:
    struct Weg {
        const char *name;
        std::function<void(BeendenTest &)> beenden;
        bool frage; // "Wollen Sie den RERO-Dudiru wirklich beenden?" comes first
    };
    static const std::vector<Weg> &wege() {
        static const std::vector<Weg> alle = {
            {"&Beenden", [](BeendenTest &t) { t.trigger("mnu_ende"); }, true},
            {"toolbar Beenden", [](BeendenTest &t) { t.toolbar(1, 12); }, true},
            {"close box of the main window", [](BeendenTest &t) { t.main->close(); }, false},
        };
        return alle;
    }

    // Ends the program the given way, the answers after the exit question (answered Ja) given.
    void beenden(const Weg &weg, std::deque<int> antworten) {
        if (weg.frage)
            antworten.push_front(mb::Yes);
        d.dialogs->messageAnswers = antworten;
        d.dialogs->messages.clear();
        weg.beenden(*this);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(d.dialogs->messageAnswers.empty()) << "every answer was asked for";
    }

    // The texts of the boxes shown, the exit question left out.
    QStringList gefragt(const Weg &weg) const {
        QStringList texte;
        for (const auto &m : d.dialogs->messages)
            texte << m.text;
        if (weg.frage && !texte.isEmpty()) {
            EXPECT_EQ(texte.front(), "Wollen Sie den RERO-Dudiru wirklich beenden?");
            texte.pop_front();
        }
        return texte;
    }

    // A fresh folder for each way, with a.htm and b.htm in it.
    QString ordner() {
        const QString name = QString::number(++ordnerNummer);
        QDir(dir.path()).mkdir(name);
        writeFile(name + "/a.htm", "a");
        writeFile(name + "/b.htm", "b");
        return path(name);
    }

    void neuerHauptfenster() {
        delete main;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main = new kodrin::frmEdit;
        main->starten();
        main->activateWindow();
        testing_support::warten([this] { return QApplication::activeWindow() == main; });
        d.dialogs->messages.clear();
    }

    int ordnerNummer = 0;
};

// Each changed document is asked about in turn, in the order opened; Nein drops its changes, Ja
// writes it, a new one under the name asked; documents left unchanged are not asked about; then
// the program ends.
TEST_F(BeendenTest, EveryWayAsksForEachChangedDocumentThenEnds) {
    for (const Weg &weg : wege()) {
        SCOPED_TRACE(weg.name);
        const QString o = ordner();
        open(o + "/a.htm"); // loading counts as a change
        open(o + "/b.htm")->Text1->setSelText("mehr ");
        kodrin::frmChild *unveraendert = neu();
        unveraendert->Text1->setText("nicht geändert");
        unveraendert->Changed = false;
        neu()->Text1->setText("neu");
        d.dialogs->fileAnswers = {o + "/neu.htm"};
        d.dialogs->fileCalls.clear();
        beenden(weg, {mb::No, mb::Yes, mb::Yes});
        EXPECT_EQ(gefragt(weg),
                  QStringList({"Die Änderungen an der Datei " + o + "/a.htm" + frageEnde,
                               "Die Änderungen an der Datei " + o + "/b.htm" + frageEnde,
                               "Die Änderungen an der Datei Keinname.HTM" + frageEnde}));
        ASSERT_EQ(d.dialogs->fileCalls.size(), 1u);
        EXPECT_EQ(d.dialogs->fileCalls[0].request.initialName, "Keinname.HTM");
        EXPECT_EQ(readFile(o + "/a.htm"), "a");
        EXPECT_EQ(readFile(o + "/b.htm"), "mehr b");
        EXPECT_EQ(readFile(o + "/neu.htm"), "neu");
        EXPECT_EQ(QDir(o).entryList(QDir::Files), QStringList({"a.htm", "b.htm", "neu.htm"}));
        EXPECT_FALSE(main->isVisible());
        EXPECT_TRUE(main->dokumente().isEmpty());
        neuerHauptfenster();
    }
}

// With nothing changed, the close box ends the program without a word and "&Beenden" asks only
// whether to end.
TEST_F(BeendenTest, NothingChangedAsksNothingMore) {
    for (const Weg &weg : wege()) {
        SCOPED_TRACE(weg.name);
        const QString o = ordner();
        kodrin::frmChild *a = open(o + "/a.htm");
        a->Changed = false;
        neu();
        beenden(weg, {});
        EXPECT_TRUE(gefragt(weg).isEmpty());
        EXPECT_FALSE(main->isVisible());
        EXPECT_EQ(readFile(o + "/a.htm"), "a");
        neuerHauptfenster();
    }
}

// A save that fails on the way out says so and stops there: the documents before it are closed as
// answered, it stays open with its text and changes, and the ones after it are not asked about;
// the program keeps running with its document commands.
TEST_F(BeendenTest, AFailedSaveStopsTheEndAtItsDocument) {
    for (const Weg &weg : wege()) {
        SCOPED_TRACE(weg.name);
        const QString o = ordner();
        kodrin::frmChild *a = open(o + "/a.htm");
        a->Text1->setText("A");
        kodrin::frmChild *b = open(o + "/b.htm");
        b->Text1->setText("B");
        kodrin::frmChild *c = neu();
        c->Text1->setText("C");
        // b.htm turns into a folder: its file cannot be written any more.
        QFile::remove(o + "/b.htm");
        QDir(o).mkdir("b.htm");
        beenden(weg, {mb::Yes, mb::Yes});
        const QStringList texte = gefragt(weg);
        ASSERT_EQ(texte.size(), 3);
        EXPECT_EQ(texte[0], "Die Änderungen an der Datei " + o + "/a.htm" + frageEnde);
        EXPECT_EQ(texte[1], "Die Änderungen an der Datei " + o + "/b.htm" + frageEnde);
        EXPECT_TRUE(texte[2].startsWith("Die Datei " + o + "/b.htm konnte nicht gespeichert"))
            << texte[2].toStdString();
        EXPECT_EQ(readFile(o + "/a.htm"), "A");
        EXPECT_TRUE(main->isVisible());
        ASSERT_EQ(main->dokumente(), QList<kodrin::frmChild *>({b, c}));
        EXPECT_EQ(b->Text1->text(), "B");
        EXPECT_TRUE(b->Changed);
        EXPECT_EQ(c->Text1->text(), "C");
        EXPECT_TRUE(c->Changed);
        EXPECT_TRUE(main->Toolbar2->isVisible());
        EXPECT_TRUE(main->action("mnu_Save")->isEnabled());
        for (kodrin::frmChild *doc : main->dokumente())
            doc->Changed = false;
        main->close();
        neuerHauptfenster();
    }
}

} // namespace
