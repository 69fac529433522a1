/*
 * Tests the frame window itself. It covers which menus and speed buttons show and are enabled with
 * and without documents, how the menu bar follows the active document, and what the file dialog is
 * asked for. It also covers status hints, where every button sits in its panel row, reading and
 * writing the settings file, the about box and the help message, and the window menu's list and
 * arrangement. The settings tests delete the fixture's frame and build a new FrameForm, so that
 * the constructor reads the file written before it.
 */
#include "fixture.h"

#include "aboutbox.h"
#include "knopftafel.h"

#include "support/fifo.h"
#include "support/warten.h"

#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>

using namespace quorrel;

namespace {

// Menu bar titles with no document open.
const QStringList rahmenmenues = {"&Datei", "&Fenster", "&?"};
// Menu bar titles while a document is active; they begin and end with the same titles as the
// frame's own menus.
const QStringList dokumentmenues = {
    "&Datei",     "&Bearbeiten", "&Editoreinstellung", "&HTML-Tags",        "&Tabellen", "&Frames",
    "F&ormulare", "&Listen",     "&Schrift",           "Te&xtformatierung", "&Fenster",  "&?"};

class RahmenTest : public QuorrelTest {};

} // namespace

TEST_F(RahmenTest, WithoutASettingsFileOnlyOpenIsEnabledAndTheFrameMenusShow) {
    EXPECT_EQ(frame->windowTitle(), QString("Fenwyl ZerEvidodov"));
    EXPECT_TRUE(frame->BrowserPath.isEmpty());
    EXPECT_EQ(freigegeben(), QStringList{"bOpen"});
    EXPECT_EQ(menuTitel(), rahmenmenues);
    QStringList datei;
    for (QAction *a : frame->Datei->actions())
        datei << a->text();
    // The empty string is the separator's text.
    EXPECT_EQ(datei, QStringList({"&Neu", "&Öffnen...", "Testen...", "", "Browser einstellen",
                                  "Be&enden"}));
    // Testen... is disabled while no document is open.
    EXPECT_FALSE(eintrag("&Datei|Testen...")->isEnabled());
    for (const char *neu : {"&HTML Dokument", "&Frame Indexdatei", "&Quick Page"})
        EXPECT_NE(eintrag(QString("&Datei|&Neu|") + neu), nullptr) << neu;
    EXPECT_NE(eintrag("&Fenster|&Tile"), nullptr);
    EXPECT_NE(eintrag("&Fenster|&Cascade"), nullptr);
    EXPECT_NE(eintrag("&Fenster|&Arrange icons"), nullptr);
    EXPECT_NE(eintrag("&?|&über"), nullptr);
    EXPECT_NE(eintrag("&?|&Hilfe"), nullptr);
}

TEST_F(RahmenTest, ADocumentBringsItsMenusAndTheLastOneClosedTakesThemAway) {
    EditForm *erster = neu();
    EXPECT_EQ(menuTitel(), dokumentmenues);
    // An enabled count equal to the number of speed buttons means every button is enabled.
    EXPECT_EQ(freigegeben().size(), alleKnoepfe());
    EditForm *zweiter = neu();
    EXPECT_EQ(frame->aktivesDokument(), zweiter);
    // the window's own menus, not the first one's
    EXPECT_EQ(frame->menuBar()->actions().first(), zweiter->menues().front()->menuAction());

    zweiter->unterfenster()->close();
    // The flush lets the window's deletion and the activation change take effect before the
    // checks.
    flush();
    EXPECT_EQ(frame->aktivesDokument(), erster);
    EXPECT_EQ(freigegeben().size(), alleKnoepfe());
    EXPECT_EQ(frame->menuBar()->actions().first(), erster->menues().front()->menuAction());

    // Closing the last document through its menu brings back the frame's menus and leaves only
    // bOpen enabled.
    ausloesen("&Datei|&Schließen");
    flush();
    EXPECT_TRUE(frame->dokumente().empty());
    EXPECT_EQ(freigegeben(), QStringList{"bOpen"});
    EXPECT_EQ(menuTitel(), rahmenmenues);
}

TEST_F(RahmenTest, ACancelledOpenWithNoDocumentLeavesOnlyOpenEnabled) {
    // std::nullopt answers the file dialog as if it were cancelled. The recorded request shows the
    // filter as description|pattern pairs and the default extension.
    d.dialogs->fileAnswers.push_back(std::nullopt);
    klick("bOpen");
    EXPECT_TRUE(frame->dokumente().empty());
    EXPECT_EQ(freigegeben(), QStringList{"bOpen"});
    EXPECT_EQ(menuTitel(), rahmenmenues);
    ASSERT_EQ(d.dialogs->fileCalls.size(), 1u);
    EXPECT_EQ(d.dialogs->fileCalls[0].request.filter,
              QString("HTML Dokument|*.htm|Textdateien (*.txt)|*.txt|Alle Dateien|*.*"));
    EXPECT_EQ(d.dialogs->fileCalls[0].request.defaultExtension, QString("htm"));
}

TEST_F(RahmenTest, AModalDialogInFrontIsNoDeactivation) {
    EditForm *dokument = neu();
    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // What the client area does when the focus leaves for another window on a real display.
    frame->mdiArea()->setActiveSubWindow(nullptr);
    flush();
    EXPECT_EQ(frame->mdiArea()->activeSubWindow(), nullptr);
    EXPECT_EQ(frame->aktivesDokument(), dokument);
    EXPECT_EQ(freigegeben().size(), alleKnoepfe());
    EXPECT_EQ(menuTitel(), dokumentmenues);
    klick("H1");
    EXPECT_EQ(dokument->Editor->text(), QString("<H1>  </H1>\r\n"));
    dialog.close();
}

TEST_F(RahmenTest, TheOpenDialogKeepsTheLastChosenName) {
    const QString datei = writeFile("a.htm", "x");
    oeffnen(datei);
    d.dialogs->fileAnswers.push_back(std::nullopt);
    ausloesen("&Datei|&Öffnen..");
    ASSERT_EQ(d.dialogs->fileCalls.size(), 2u);
    // The second open request starts with the path that the first open chose.
    EXPECT_EQ(d.dialogs->fileCalls[1].request.initialName, datei);
}

TEST_F(RahmenTest, HintsShowInTheStatusBarAndNoButtonHasATooltip) {
    for (QToolButton *k : frame->speedButtons()) {
        EXPECT_TRUE(k->toolTip().isEmpty()) << k->objectName().toStdString();
        EXPECT_FALSE(k->statusTip().isEmpty()) << k->objectName().toStdString();
    }
    neu();
    // Hovering the button puts its status tip into the status bar; warten polls until the message
    // appears.
    QTest::mouseMove(knopf("SpeedButton43"));
    EXPECT_TRUE(testing_support::warten([&] {
        return frame->StatusBar->currentMessage() == QString("Nummerierungsart");
    })) << frame->StatusBar->currentMessage().toStdString();
    // a menu item has no hint and empties the bar
    QStatusTipEvent leer{QString()};
    QApplication::sendEvent(frame->menuBar(), &leer);
    EXPECT_EQ(frame->StatusBar->currentMessage(), QString());
    EXPECT_EQ(frame->StatusBar->height(), 28);
    EXPECT_TRUE(frame->StatusBar->font().bold());
}

TEST_F(RahmenTest, EachButtonStandsInItsPanelRowAndOrder) {
    // Each row lists its widgets left to right; Panel2 and Panel1 each have two rows.
    struct Reihe {
        Knopftafel *tafel;
        QStringList namen;
    } reihen[] = {
        {frame->Panel2,
         {"H1", "H2", "H3", "HTML", "SpeedButton3", "SpeedButton5", "SpeedButton2", "HR",
          "SpeedButton9", "SpeedButton8", "SpeedButton13", "SpeedButton14", "SpeedButton16",
          "SpeedButton19", "SpeedButton20", "SpeedButton21", "SpeedButton22", "SpeedButton27",
          "SpeedButton37"}},
        {frame->Panel2,
         {"H4", "H5", "H6", "SpeedButton1", "SpeedButton4", "SpeedButton7", "SpeedButton6",
          "SpeedButton10", "SpeedButton12", "SpeedButton11", "SpeedButton15", "SpeedButton17",
          "SpeedButton18", "SpeedButton38", "SpeedButton24", "SpeedButton25", "SpeedButton26"}},
        {frame->Panel1,
         {"bOpen", "bSave", "bPrint", "bCut", "bCopy", "bPaste", "bDelete", "Label1",
          "SpeedButton23", "SpeedButton28", "SpeedButton29", "SpeedButton30", "SpeedButton31",
          "SpeedButton32", "SpeedButton34", "SpeedButton35", "SpeedButton36", "SpeedButton33",
          "SpeedButton39"}},
        {frame->Panel1,
         {"SpeedButton49", "SpeedButton50", "SpeedButton51", "SpeedButton52", "SpeedButton53"}},
        {frame->Panel3,
         {"Label2", "SpeedButton40", "SpeedButton41", "SpeedButton42", "SpeedButton43",
          "SpeedButton44", "Label3", "SpeedButton45", "SpeedButton46", "SpeedButton47", "Label4",
          "SpeedButton48"}},
    };
    // panels from top: Panel2, Panel1, the documents, Panel3, the status bar
    EXPECT_LT(frame->Panel2->y(), frame->Panel1->y());
    EXPECT_LT(frame->Panel1->y(), frame->mdiArea()->y());
    EXPECT_LT(frame->mdiArea()->y(), frame->Panel3->y());
    EXPECT_EQ(frame->Panel2->height(), 61);
    EXPECT_EQ(frame->Panel1->height(), 65);
    EXPECT_EQ(frame->Panel3->height(), 45);
    int gezaehlt = 0;
    for (const Reihe &r : reihen) {
        QRect vorher;
        for (const QString &name : r.namen) {
            auto *w = r.tafel->findChild<QWidget *>(name);
            ASSERT_NE(w, nullptr) << name.toStdString();
            // The position is mapped into frame coordinates, so widgets in different nested
            // layouts can be compared.
            const QRect ort(w->mapTo(frame, QPoint(0, 0)), w->size());
            if (!vorher.isNull()) {
                // QRect::right() is left + width − 1, so widgets that touch pass and widgets that
                // overlap fail.
                EXPECT_GE(ort.left(), vorher.right()) << name.toStdString();
                // Two widgets share a row when either one's vertical centre lies within the
                // other's top and bottom. For example, a button spanning y 0–50 and one at y 0–24
                // share a row, because the second one's centre, 12, lies within the first.
                const bool inDerReihe =
                    (ort.top() <= vorher.center().y() && vorher.center().y() <= ort.bottom()) ||
                    (vorher.top() <= ort.center().y() && ort.center().y() <= vorher.bottom());
                EXPECT_TRUE(inDerReihe)
                    << name.toStdString() << " is not in the row of the one before";
            }
            vorher = ort;
            // Only tool buttons are counted, labels are skipped, and the total must equal the
            // number of speed buttons.
            gezaehlt += qobject_cast<QToolButton *>(w) != nullptr;
        }
    }
    EXPECT_EQ(gezaehlt, alleKnoepfe());
    // the attribute row below starts under the attributes, the form frame spans both rows
    EXPECT_GE(knopf("SpeedButton49")->mapTo(frame, QPoint()).x(),
              frame->Panel1->findChild<QLabel *>("Label1")->mapTo(frame, QPoint()).x() + 20);
    EXPECT_GT(knopf("SpeedButton19")->height(), 2 * knopf("H1")->height());
    EXPECT_EQ(knopf("SpeedButton37")->size(), QSize(51, 51));
    EXPECT_EQ(knopf("SpeedButton37")->text(), QString("Testen"));
    EXPECT_EQ(knopf("bOpen")->size(), QSize(25, 25));
}

TEST_F(RahmenTest, SettingsFileIsReadAtCreationAndWrittenOnClose) {
    // The file mixes LF and CR LF, has a comment and another section, and spells the section
    // "OPTIONEN" and the key "brs". The read value "/opt/alt" shows that section and key names are
    // matched regardless of case.
    const QByteArray andere = "; Notiz\n[Andere]\nx=1\r\n[OPTIONEN]\r\nbrs=/opt/alt\r\nY=2\n";
    testing_support::writeFile(iniPfad(), andere);
    delete frame.data();
    // A new frame is built so its constructor reads the file just written.
    frame = new FrameForm;
    EXPECT_EQ(frame->BrowserPath, QString("/opt/alt"));
    frame->BrowserPath = "/usr/bin/neu";
    // Changing BrowserPath writes nothing yet; the file is written when the frame closes.
    EXPECT_EQ(readFile(iniPfad()), andere) << "written before closing";
    ASSERT_TRUE(frame->close());
    // Only the value line changes, and its key is now written as "BRS". The comment, the other
    // section, the section's spelling and the line endings are kept byte for byte.
    EXPECT_EQ(readFile(iniPfad()),
              QByteArray("; Notiz\n[Andere]\nx=1\r\n[OPTIONEN]\r\nBRS=/usr/bin/neu\r\nY=2\n"));
}

TEST_F(RahmenTest, ClosingWithoutASettingsFileWritesOneWithAnEmptyBrowser) {
    ASSERT_TRUE(frame->close());
    // Without a file, close writes a new one with section "[Optionen]", an empty BRS value and CR
    // LF line ends.
    EXPECT_EQ(readFile(iniPfad()), QByteArray("[Optionen]\r\nBRS=\r\n"));
}

TEST_F(RahmenTest, ALongBrowserPathReadsBackAsItsFirst1023Characters) {
    // A path of 1100 characters reads back as its first 1023.
    const QString lang = "/" + QString(1099, u'b');
    testing_support::writeFile(iniPfad(), "[Optionen]\r\nBRS=" + lang.toLatin1() + "\r\n");
    delete frame.data();
    frame = new FrameForm;
    EXPECT_EQ(frame->BrowserPath, lang.left(1023));
}

// A settings file that is no plain file is left alone: a pipe would hold the start for ever.
// The program starts without a browser and closes, the pipe neither read nor replaced.
TEST_F(RahmenTest, ASettingsFileThatIsAPipeIsNeitherReadNorWritten) {
    // The frame is deleted before the pipe is made, so the pipe stands in the settings file's
    // place when the new frame starts.
    delete frame.data();
    testing_support::AnsweringFifo pipe(iniPfad(), "[Optionen]\r\nBRS=/bin/fremd\r\n");
    frame = new FrameForm;
    EXPECT_EQ(frame->BrowserPath, QString());
    frame->BrowserPath = "/usr/bin/neu";
    EXPECT_TRUE(frame->close());
    EXPECT_FALSE(pipe.opened());
    // After close the path still exists but is not a regular file: the pipe was not replaced.
    EXPECT_FALSE(QFileInfo(iniPfad()).isFile());
    EXPECT_TRUE(QFileInfo::exists(iniPfad()));
}

TEST_F(RahmenTest, AboutBoxAndHelp) {
    AboutBox box(frame);
    EXPECT_EQ(box.windowTitle(), QString("Info"));
    EXPECT_EQ(box.ProductName->text(), QString("FENWYL ZerEvidodov"));
    EXPECT_EQ(box.Version->text(), QString("Version 1.1"));
    EXPECT_EQ(box.ProductName->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(box.ProgramIcon->size(), QSize(143, 123));
    // Assigning the box makes the menu item show this stack object. The pointer is cleared before
    // the box goes out of scope.
    frame->aboutBox = &box;
    // The timer fires inside the box's modal loop, where Return accepts the box.
    QTimer::singleShot(0, &box, [&box] {
        EXPECT_TRUE(box.isVisible());
        QTest::keyClick(&box, Qt::Key_Return);
    });
    ausloesen("&?|&über");
    EXPECT_EQ(box.result(), QDialog::Accepted);
    frame->aboutBox = nullptr;

    ausloesen("&?|&Hilfe");
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_TRUE(d.dialogs->messages[0].text.contains("Fenwyl.hlp"));
    EXPECT_EQ(d.dialogs->messages[0].title, QString("FENWYL ZerEvidodov"));
}

TEST_F(RahmenTest, TheWindowMenuListsTheDocumentsAndTilesThemOneAboveTheOther) {
    writeFile("eins.htm", "1");
    writeFile("zwei.htm", "2");
    EditForm *eins = oeffnen(pfad("eins.htm"));
    EditForm *zwei = oeffnen(pfad("zwei.htm"));
    QMenu *fenster = frame->Fenster;
    // Emitting aboutToShow fills in the document entries, each numbered with its file name. Index
    // 4 is the first document.
    emit fenster->aboutToShow();
    QStringList liste;
    for (QAction *a : fenster->actions())
        liste << a->text();
    EXPECT_EQ(liste, QStringList({"&Tile", "&Cascade", "&Arrange icons", "", "&1 eins.htm",
                                  "&2 zwei.htm"}));
    fenster->actions().at(4)->trigger();
    EXPECT_EQ(frame->aktivesDokument(), eins);

    ausloesen("&Fenster|&Tile");
    const QRect a = eins->unterfenster()->geometry(), b = zwei->unterfenster()->geometry();
    // Tile stacks the windows at full viewport width with no gap: the second window's top is the
    // first one's bottom + 1.
    EXPECT_EQ(a.width(), frame->mdiArea()->viewport()->width());
    EXPECT_EQ(b.width(), a.width());
    EXPECT_EQ(b.top(), a.bottom() + 1);

    eins->unterfenster()->showMinimized();
    zwei->unterfenster()->showMinimized();
    // One icon is moved off its place, so arranging must line both icons up from the left along
    // the bottom edge, side by side.
    eins->unterfenster()->move(300, 10);
    ausloesen("&Fenster|&Arrange icons");
    const QRect e = eins->unterfenster()->geometry(), z = zwei->unterfenster()->geometry();
    const int unten = frame->mdiArea()->viewport()->height();
    EXPECT_EQ(e.bottom() + 1, unten);
    EXPECT_EQ(z.bottom() + 1, unten);
    EXPECT_EQ(e.left(), 0);
    EXPECT_EQ(z.left(), e.right() + 1);
}
