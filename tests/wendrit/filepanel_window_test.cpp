/*
 * Tests the file panel: which files of a folder it lists and with which icons, what a click or a
 * pop-up item does with a page, a picture or a text file, and how its folder, width and picture
 * mode are kept in the settings file and follow the shown document. FilePanelTest wraps the
 * panel's list widget with helpers. They find an item by its exact text, click it with the left
 * button, or select it with the right button without running the click's action, and they trigger
 * a pop-up action by object name. StoredPanels and StartedWithAFile prepare a settings file or a
 * start argument in beforeStart, so their tests see the state the program starts in. Pictures come
 * from gifFile, jpegBytes and forgedJpeg, some of them cut short or altered so that each reported
 * reason can be checked.
 */
#include "fixture.h"
#include "pictures.h"

#include "fileicons.h"
#include "filepanel.h"
#include "folderbrowser.h"
#include "imageviewers.h"
#include "tgifform.h"
#include "tjpgform.h"

#include <QComboBox>
#include <QListWidget>
#include <QSplitter>
#include <QTreeWidget>

#include <cstdlib>
#include <iostream>

using wendrit_testing::gifFile;

namespace {

class FilePanelTest : public WendritTest {
protected:
    wendrit::FilePanel &panelOf() { return *tmain().filePanel(); }
    QListWidget *flist() { return panelOf().flist; }
    void showFolder(const QString &folder) { panelOf().setFolder(folder); }
    QStringList names() {
        QStringList out;
        for (int i = 0; i < flist()->count(); ++i)
            out << flist()->item(i)->text();
        return out;
    }
    // Returns the icon index kept in the item's Qt::UserRole, or -1 when no item has exactly that
    // name.
    int iconOf(const QString &name) {
        const auto found = flist()->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? -1 : found[0]->data(Qt::UserRole).toInt();
    }
    QRect rectOf(const QString &name) {
        const auto found = flist()->findItems(name, Qt::MatchExactly);
        // Records a failure when the name matches no item or several, so a wrong click is reported
        // with its name.
        EXPECT_EQ(found.size(), 1) << name.toStdString();
        return found.isEmpty() ? QRect() : flist()->visualItemRect(found[0]);
    }
    void clickFile(const QString &name) {
        // Scrolls the item into view first, so its visual rectangle lies inside the viewport the
        // click goes to.
        flist()->scrollToItem(flist()->findItems(name, Qt::MatchExactly).value(0));
        QTest::mouseClick(flist()->viewport(), Qt::LeftButton, {}, rectOf(name).center());
    }
    // The right button selects without the click's action, as before the pop-up menu.
    void selectFile(const QString &name) {
        flist()->scrollToItem(flist()->findItems(name, Qt::MatchExactly).value(0));
        QTest::mousePress(flist()->viewport(), Qt::RightButton, {}, rectOf(name).center());
        QTest::mouseRelease(flist()->viewport(), Qt::RightButton, {}, rectOf(name).center());
    }
    void popup(const char *item) {
        QAction *action = panelOf().FilePopup->findChild<QAction *>(item);
        // Stops the test when the pop-up menu has no child action of that object name.
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }
};

} // namespace

// With the "Internet Dateien" types, names are sorted without regard to case. Hidden files,
// folders and other extensions are left out, even a folder named like a page.
TEST_F(FilePanelTest, ListsTheFolderInNameOrderWithIconsByExtension) {
    for (const char *name : {"b.htm", "A.HTML", "Logo.JPG", "c.gif", "d.jpeg", "e.txt", "f.bef",
                             "g.css", "h.zip", "i.doc", ".versteckt.htm"})
        writeFile(name, "x");
    QDir(dir.path()).mkdir("Unterordner.htm");
    showFolder(dir.path());
    // "Internet Dateien": no .zip, no .doc, no hidden file, no folder.
    EXPECT_EQ(names(), QStringList({"A.HTML", "b.htm", "c.gif", "d.jpeg", "e.txt", "f.bef", "g.css",
                                    "Logo.JPG"}));
    const struct {
        const char *name;
        int icon;
    } icons[] = {{"A.HTML", 0},   {"b.htm", 0}, {"c.gif", 1}, {"d.jpeg", 2},
                 {"Logo.JPG", 2}, {"e.txt", 5}, {"f.bef", 6}, {"g.css", 4}};
    for (const auto &c : icons)
        EXPECT_EQ(iconOf(c.name), c.icon) << c.name;

    // Type index 2 lists only the pictures. Index 3 lists h.zip and i.doc as well, with icons 3
    // and 4.
    panelOf().browser->types->setCurrentIndex(2);
    EXPECT_EQ(panelOf().browser->types->currentText(), QString("Graphiken"));
    EXPECT_EQ(names(), QStringList({"c.gif", "d.jpeg", "Logo.JPG"}));
    panelOf().browser->types->setCurrentIndex(3);
    EXPECT_EQ(iconOf("h.zip"), 3);
    EXPECT_EQ(iconOf("i.doc"), 4);
    // FileList holds as many entries as flist but stays hidden.
    EXPECT_EQ(panelOf().FileList->count(), flist()->count());
    EXPECT_FALSE(panelOf().FileList->isVisible());
}

TEST_F(FilePanelTest, AClickOpensADocumentOrInsertsOrShowsAPicture) {
    const QString page = writeFile("seite.htm", "<p>Seite</p>");
    writeFile("a.gif", gifFile(640, 480));
    writeFile("Logo.JPG", wendrit_testing::jpegBytes(40, 30));
    showFolder(dir.path());

    clickFile("seite.htm");
    EXPECT_EQ(tmain().Dateiname(), page);
    EXPECT_EQ(text(), QString("<p>Seite</p>"));
    type("x");
    // A second click on an open document only switches to it: there is still one entry, and the
    // typed x stays in front.
    clickFile("seite.htm"); // open already: switches, keeps the edit
    EXPECT_EQ(entries(), QStringList({page}));
    EXPECT_EQ(text(), QString("x<p>Seite</p>"));

    tmain().Textbox()->setSelStart(0);
    // With picture mode off, clicking a GIF inserts its IMG tag with width and height at the
    // cursor instead of showing a viewer.
    clickFile("a.gif");
    EXPECT_TRUE(text().startsWith("<IMG SRC=\"a.gif\" border=0  width=640 height=480>"));
    EXPECT_FALSE(tmain().viewers()->gifform->isVisible());

    // Triggering imageMode sets IMAGEMODE. From then on, a click shows the picture in its viewer,
    // only one viewer is visible at a time, and the text stays as it was.
    panelOf().imageMode->trigger();
    EXPECT_TRUE(tmain().settings().IMAGEMODE);
    const QString before = text();
    clickFile("Logo.JPG");
    EXPECT_TRUE(tmain().viewers()->JPGFORM->isVisible());
    EXPECT_EQ(tmain().viewers()->JPGFORM->windowTitle(), QString("40/30 - Logo.JPG"));
    EXPECT_EQ(tmain().viewers()->JPGFORM->frameGeometry().size(), QSize(40, 30));
    clickFile("a.gif");
    EXPECT_FALSE(tmain().viewers()->JPGFORM->isVisible());
    ASSERT_TRUE(tmain().viewers()->gifform->isVisible());
    EXPECT_EQ(tmain().viewers()->gifform->windowTitle(), QString("640/480 - a.gif"));
    // The JPEG window's frame matches its 40x30 picture, while the window for the 640x480 GIF is
    // 660x510, 20 wider and 30 taller.
    EXPECT_EQ(tmain().viewers()->gifform->frameGeometry().size(), QSize(660, 510));
    clickFile("Logo.JPG");
    EXPECT_FALSE(tmain().viewers()->gifform->isVisible());
    EXPECT_TRUE(tmain().viewers()->JPGFORM->isVisible());
    EXPECT_EQ(text(), before);
    EXPECT_TRUE(d.dialogs->messages.empty());

    // The picture is drawn from client point (1, 1) on.
    const QImage drawn = tmain().viewers()->JPGFORM->grab().toImage();
    const QRgb blue = qRgb(0, 0, 255);
    // Colours count as near when their summed channel differences stay below 40, which allows for
    // JPEG's lossy coding.
    auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b)) <
               40;
    };
    EXPECT_TRUE(near(drawn.pixel(1, 1), blue));
    EXPECT_TRUE(near(drawn.pixel(20, 20), blue));
    EXPECT_FALSE(near(drawn.pixel(0, 0), blue));
}

TEST_F(FilePanelTest, ABrokenJpegIsReportedAndShowsNoViewer) {
    QByteArray bogusHuffman = wendrit_testing::jpegBytes(8, 8);
    // FF C4 is the JPEG marker of a Huffman table. After the marker, the length and the table
    // class, offsets 5 to 20 hold its sixteen code counts.
    const qsizetype table = bogusHuffman.indexOf(QByteArray("\xFF\xC4", 2));
    ASSERT_GT(table, 0);
    for (int i = 5; i < 21; ++i) // the code counts add up to more than 256
        bogusHuffman[table + i] = char(0xFF);
    // The reason is German whether the picture is shown or its tag inserted.
    const struct {
        const char *name;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"kaputt.jpg", wendrit_testing::jpegBytes(40, 30).left(150), "Die Datei endet vorzeitig"},
        {"leer.jpg", "", "Leere Datei"},
        {"falsch.jpg", gifFile(3, 2), "Keine JPEG-Datei"},
        {"huffman.jpg", bogusHuffman, "Fehlerhafte Tabelle im Bild"},
    };
    for (const auto &c : cases)
        writeFile(c.name, c.bytes);
    writeFile("gut.jpg", wendrit_testing::jpegBytes(8, 8));
    showFolder(dir.path());
    // Each broken picture is tried with picture mode on and off. The good JPEG first sets the
    // viewer's state; a broken one must then leave the viewer hidden and insert no tag.
    for (bool shown : {true, false}) {
        panelOf().setImageMode(shown);
        clickFile("gut.jpg");
        ASSERT_EQ(tmain().viewers()->JPGFORM->isVisible(), shown);
        tmain().Textbox()->setText("");
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (shown ? " shown" : " as a tag"));
            d.dialogs->messages.clear();
            clickFile(c.name);
            // There must be exactly one critical message, giving the path, then the reason after a
            // CR LF.
            ASSERT_EQ(d.dialogs->messages.size(), 1u);
            EXPECT_EQ(d.dialogs->messages[0].text,
                      QString("Das Bild %1 kann nicht geladen werden.\r\n%2")
                          .arg(dir.filePath(c.name), c.reason));
            EXPECT_TRUE(d.dialogs->messages[0].style & platform::mb::Critical);
            EXPECT_FALSE(tmain().viewers()->JPGFORM->isVisible());
            EXPECT_EQ(text(), QString());
        }
    }
    EXPECT_TRUE(main->isVisible());
}

TEST_F(FilePanelTest, APictureTooLargeToHoldIsRefusedAsBrokenBeforeDecoding) {
    writeFile("riesig.jpg", wendrit_testing::forgedJpeg(30000, 30000));
    writeFile("riesig.gif", gifFile(30000, 30000));
    writeFile("gut.jpg", wendrit_testing::jpegBytes(8, 8));
    writeFile("gut.gif", gifFile(3, 2));
    showFolder(dir.path());
    panelOf().setImageMode(true);
    // Each oversized picture is refused by its 30000x30000 size, whichever viewer was showing
    // before, and both viewers end up hidden.
    for (const char *shown : {"gut.jpg", "gut.gif"})
        for (const char *name : {"riesig.jpg", "riesig.gif"}) {
            clickFile(shown);
            d.dialogs->messages.clear();
            clickFile(name);
            ASSERT_EQ(d.dialogs->messages.size(), 1u) << name;
            EXPECT_EQ(d.dialogs->messages[0].text,
                      QString("Das Bild %1 kann nicht geladen werden.\r\nBild zu gross "
                              "(30000x30000)")
                          .arg(dir.filePath(name)));
            EXPECT_TRUE(d.dialogs->messages[0].style & platform::mb::Critical);
            EXPECT_FALSE(tmain().viewers()->JPGFORM->isVisible()) << name;
            EXPECT_FALSE(tmain().viewers()->gifform->isVisible()) << name;
        }

    // Without the picture shown, its tag still gets the size its header claims.
    panelOf().setImageMode(false);
    tmain().Textbox()->setText("");
    clickFile("riesig.jpg");
    // The inserted tag takes its width and height from the header, 30000 each.
    EXPECT_EQ(text(), QString("<IMG SRC=\"%1\" border=0  width=30000 height=30000>")
                          .arg(dir.filePath("riesig.jpg")));
}

TEST_F(FilePanelTest, AGifWithoutAScreenSizeIsShownAtItsPicturesEdge) {
    // This GIF claims no screen size and holds one 5x3 image at offset (2, 1), so its edge lies at
    // 7/4. The frame is 20 wider and 30 taller than that, 27x34, as for the 640x480 GIF.
    writeFile("ohne.gif", gifFile(0, 0, {2, 1, 5, 3}, true));
    showFolder(dir.path());
    panelOf().setImageMode(true);
    clickFile("ohne.gif");
    ASSERT_TRUE(tmain().viewers()->gifform->isVisible());
    EXPECT_EQ(tmain().viewers()->gifform->windowTitle(), QString("7/4 - ohne.gif"));
    EXPECT_EQ(tmain().viewers()->gifform->frameGeometry().size(), QSize(27, 34));
    EXPECT_TRUE(d.dialogs->messages.empty());
}

// Insertions are made relative to the open document in web/, so a file in web/img becomes
// "img/...". With UPPER on, the tags come out in upper case.
TEST_F(FilePanelTest, PopupItemsInsertTheirMarkup) {
    QDir(dir.path()).mkpath("web/img");
    const QString document = writeFile("web/index.htm", "");
    const QString target = writeFile("web/img/a.htm", "");
    writeFile("web/img/b.gif", gifFile(3, 2));
    writeFile("web/img/teil.txt", "x<b>y\ny");
    open(document);
    showFolder(dir.filePath("web/img"));
    tmain().settings().UPPER = true;

    // Reads the pop-up captions in menu order, with "-" for each separator.
    const QStringList captions = [this] {
        QStringList out;
        for (QAction *a : panelOf().FilePopup->actions())
            out << (a->isSeparator() ? QString("-") : a->text());
        return out;
    }();
    EXPECT_EQ(captions, QStringList({"&Anzeigen ( Browser bzw. Bildbetrachter )", "-",
                                     "&Link einfügen <A HREF=>", "&Bild einfügen <IMG SRC=>", "-",
                                     "Background=\"\" einfügen", "&Dateiname einfügen",
                                     "Lokalen Link einfügen", "-", "&Inhalt Einfügen",
                                     "&Umbenennen", "-", "Bild anzeigen beim anklicken ?"}));

    const struct {
        const char *file;
        const char *item;
        QString inserted;
    } cases[] = {
        {"a.htm", "Linkeinfgen1", "<A HREF=\"img/a.htm\">a.htm</A>"},
        {"a.htm", "Dateinameeinfgen1", "img/a.htm"},
        {"b.gif", "AlsBackgroundeinfgen1", " Background=\"img/b.gif\" "},
        {"a.htm", "LokalenLinkeinfgen1", "<A HREF=\"file://" + target + "\" ALT=\"\">a.htm</A>"},
        {"b.gif", "Bildeinfgen1", "<IMG SRC=\"img/b.gif\" border=0  width=3 height=2>"},
        {"teil.txt", "InhaltEinfgen1", "x<b>y\r\ny\r\n"},
    };
    // Each item is tried on a fresh empty text. The text file's contents come in with every LF
    // turned into CR LF, and the last line is ended too.
    for (const auto &c : cases) {
        tmain().Textbox()->setText("");
        selectFile(c.file);
        popup(c.item);
        EXPECT_EQ(text(), c.inserted) << c.item;
    }
    // Link text in lower case with UPPER off.
    tmain().settings().UPPER = false;
    tmain().Textbox()->setText("");
    selectFile("a.htm");
    popup("Linkeinfgen1");
    EXPECT_EQ(text(), QString("<a href=\"img/a.htm\">a.htm</a>"));

    // "&Anzeigen" on a page starts the browser with its address.
    tmain().settings().HTMLVIEWER = "/usr/bin/browser";
    popup("Anzeigen1");
    ASSERT_EQ(d.launcher->calls.size(), 1u);
    EXPECT_EQ(d.launcher->calls[0].arguments, QStringList({"file://" + target}));
    EXPECT_EQ(entries(), QStringList({document}));
}

// With nothing selected, FileName is empty and both items do nothing: no text, no file dialog and
// no message.
TEST_F(FilePanelTest, ContentsAndRenameDoNothingWithoutASelectedFile) {
    writeFile("a.txt", "abc");
    showFolder(dir.path());
    ASSERT_TRUE(panelOf().FileName().isEmpty());
    tmain().Textbox()->setText("vorher");
    popup("InhaltEinfgen1");
    popup("Umbenennen1");
    EXPECT_EQ(text(), QString("vorher"));
    EXPECT_TRUE(d.dialogs->fileCalls.empty());
    EXPECT_TRUE(d.dialogs->messages.empty());
}

TEST_F(FilePanelTest, ImageModeFolderAndWidthAreWrittenAtClosing) {
    QDir(dir.path()).mkdir("bilder");
    showFolder(dir.filePath("bilder"));
    panelOf().imageMode->trigger();
    ASSERT_TRUE(panelOf().imageMode->isChecked());
    auto *middle = qobject_cast<QSplitter *>(panelOf().parentWidget());
    ASSERT_NE(middle, nullptr);
    QList<int> sizes = middle->sizes();
    // The panel is set to 200 pixels and the splitter's next pane takes the rest, so the total
    // stays the same.
    sizes[1] += sizes[0] - 200;
    sizes[0] = 200;
    middle->setSizes(sizes);
    // The panel keeps its width when the window changes size.
    main->showNormal();
    main->resize(900, 600);
    QApplication::processEvents();
    EXPECT_EQ(panelOf().width(), 200);
    // Closing the program writes FILEPANEL, FDIR and IMAGEMODE as lines of the settings file ended
    // by CR LF.
    ASSERT_TRUE(closeProgram());
    const QByteArray written = readFile(wendrit::settingsFilePath());
    EXPECT_TRUE(written.contains("\r\nFILEPANEL=200\r\n")) << written.constData();
    EXPECT_TRUE(written.contains("\r\nFDIR=" + dir.filePath("bilder").toLocal8Bit() + "\r\n"));
    EXPECT_TRUE(written.contains("\r\nIMAGEMODE=TRUE\r\n"));
}

namespace {

class StoredPanels : public FilePanelTest {
protected:
    // Before the program starts, writes a settings file with width 180, a start folder holding
    // x.htm, picture mode on, and a VDIR.
    void beforeStart() override {
        QDir(dir.path()).mkdir("start");
        writeFile("start/x.htm", "");
        writeSettingsFile("FILEPANEL=180\r\nFDIR=" + dir.filePath("start").toLocal8Bit() +
                          "\r\nIMAGEMODE=TRUE\r\nVDIR=" + dir.path().toLocal8Bit() + "\r\n");
    }
};

} // namespace

TEST_F(StoredPanels, StartInTheStoredFolderWidthAndMode) {
    EXPECT_EQ(panelOf().folder(), dir.filePath("start"));
    EXPECT_EQ(names(), QStringList({"x.htm"}));
    EXPECT_TRUE(panelOf().imageMode->isChecked());
    EXPECT_EQ(panelOf().width(), 180);
}

// The panel shows the folder of the document just opened, saved under a new name or chosen in
// the list of open documents; the project-wide replace opens in that folder too.
TEST_F(FilePanelTest, TheFolderFollowsTheShownDocument) {
    for (const char *folder : {"a", "b", "c", "anders"})
        QDir(dir.path()).mkdir(folder);
    const QString f1 = writeFile("a/f1.htm", "eins");
    const QString f2 = writeFile("b/f2.htm", "zwei");
    writeFile("anders/y.htm", "");
    const QString neu = dir.filePath("c/neu.htm");
    // After each step, the panel's folder, the window title and the listed names must match. The
    // names must equal the folder's files in name order.
    const struct {
        const char *step;
        std::function<void()> act;
        QString folder; // relative to the test folder
        QString title;
    } steps[] = {
        {"open", [&] { open(f1); }, "a", "f1.htm"},
        {"open another", [&] { open(f2); }, "b", "f2.htm"},
        {"drop-down",
         [&] {
             tmain().dropdown()->setCurrentIndex(1);
             emit tmain().dropdown()->activated(1);
         },
         "a", "f1.htm"},
        {"next document", [&] { trigger("NchstesDokument1"); }, "b", "f2.htm"},
        {"save as",
         [&] {
             // Save as moves the document to c/neu.htm, and the panel follows it to c.
             d.dialogs->fileAnswers = {neu};
             trigger("Speichernals1");
         },
         "c", "neu.htm"},
        {"drop-down, own entry: nothing",
         [&] {
             // Choosing the shown document's own entry changes nothing, so the panel stays where
             // showFolder put it.
             showFolder(dir.filePath("anders"));
             tmain().dropdown()->setCurrentIndex(0);
             emit tmain().dropdown()->activated(0);
         },
         "anders", "neu.htm"},
        {"open a missing file: stays",
         [&] {
             // Opening a missing file and saving into a missing folder both fail, and the panel
             // does not move.
             d.dialogs->messageAnswers = {platform::mb::Ok};
             open(dir.filePath("b/fehlt.htm"));
         },
         "anders", "neu.htm"},
        {"save as into a missing folder: stays",
         [&] {
             d.dialogs->fileAnswers = {dir.filePath("fehlt/x.htm")};
             trigger("Speichernals1");
         },
         "anders", "neu.htm"},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        EXPECT_EQ(panelOf().folder(), dir.filePath(s.folder));
        EXPECT_EQ(main->windowTitle(), s.title + " - RERO Dudiru");
        EXPECT_EQ(names(), QDir(dir.filePath(s.folder)).entryList(QDir::Files, QDir::Name));
    }
    // neu.htm received f2's text with its last line ended by CR LF.
    EXPECT_EQ(readFile(neu), "zwei\r\n");

    // The project-wide replace opens in the folder of the document opened last.
    open(writeFile("b/drei.htm", ""));
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    // ErweitertesErsetzen1 opens the replace window. warten waits until its browser shows b, the
    // folder of drei.htm.
    trigger("ErweitertesErsetzen1");
    ASSERT_TRUE(testing_support::warten(
        [&] { return tmain().ersetzen()->browser->folder() == dir.filePath("b"); }));
}

namespace {

// Started with a file whose folder is not the one the settings keep for the panel.
class StartedWithAFile : public FilePanelTest {
protected:
    // FDIR names gespeichert, but the start argument is in seiten; the panel must take the file's
    // folder.
    void beforeStart() override {
        QDir(dir.path()).mkdir("gespeichert");
        QDir(dir.path()).mkdir("seiten");
        writeFile("seiten/start.htm", "Start");
        writeFile("seiten/nachbar.htm", "");
        writeSettingsFile("FDIR=" + dir.filePath("gespeichert").toLocal8Bit() + "\r\n");
        arguments = QStringList{dir.filePath("seiten/start.htm")};
    }
};

} // namespace

TEST_F(StartedWithAFile, ThePanelShowsItsFolder) {
    EXPECT_EQ(tmain().Dateiname(), dir.filePath("seiten/start.htm"));
    EXPECT_EQ(main->windowTitle(), QString("start.htm - RERO Dudiru"));
    EXPECT_EQ(panelOf().folder(), dir.filePath("seiten"));
    EXPECT_EQ(names(), QStringList({"nachbar.htm", "start.htm"}));
}

// Deleting, renaming and a file gone from the folder are seen in both panels at once.
TEST_F(FilePanelTest, TheListsFollowDeleteRenameAndAMissingFile) {
    const QString a = writeFile("a.htm", "a");
    const QString gone = writeFile("weg.htm", "");
    open(a);
    // vpanel shows the same folder as the file list, so every step is checked in both lists.
    tmain().vpanel()->setFolder(dir.path());
    const auto templates = [&] {
        QStringList out;
        for (int i = 0; i < tmain().vpanel()->vlist->topLevelItemCount(); ++i)
            out << tmain().vpanel()->vlist->topLevelItem(i)->text(0);
        return out;
    };
    const struct {
        const char *step;
        std::function<void()> act;
        QStringList files;
    } steps[] = {
        {"rename",
         [&] {
             d.dialogs->fileAnswers = {dir.filePath("b.htm")};
             main->RenameFileWithDialog(a);
         },
         {"b.htm", "weg.htm"}},
        {"a file gone before it is opened",
         [&] {
             // weg.htm is removed before it is opened. Opening it fails with a message answered
             // Ok, and both lists drop it.
             QFile::remove(gone);
             d.dialogs->messageAnswers = {platform::mb::Ok};
             open(gone);
         },
         {"b.htm"}},
        {"delete the shown file",
         [&] {
             open(dir.filePath("b.htm"));
             // Deleting asks twice and both are answered Ok. Once b.htm is gone, both lists are
             // empty.
             d.dialogs->messageAnswers = {platform::mb::Ok, platform::mb::Ok};
             trigger("Dateilschen1");
         },
         {}},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        EXPECT_EQ(names(), s.files);
        EXPECT_EQ(templates(), s.files);
    }
}

// A file that cannot be read is reported by name and both lists are read anew, as for a file
// gone from the folder; the text shown stays.
TEST_F(FilePanelTest, AnUnreadableFileReadsTheListsAnew) {
    const struct {
        const char *name;
        std::function<void(const QString &path)> make;
    } rows[] = {
        {"gesperrt.htm",
         [](const QString &path) {
             testing_support::writeFile(path, "geheim");
             // With no permissions at all, a normal user cannot read the file.
             QFile::setPermissions(path, {});
         }},
        // Reading a process's memory from its start fails for root too.
        {"kaputt.htm", [](const QString &path) { QFile::link("/proc/self/mem", path); }},
    };
    tmain().vpanel()->setFolder(dir.path());
    type("bleibt");
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.filePath(row.name);
        row.make(path);
        // Where this user can still read the file, as root ignores permissions, the row is skipped
        // with a note.
        if (QFile file(path); file.open(QIODevice::ReadOnly) && file.read(1).size() == 1) {
            std::cout << "(" << row.name << " not tried: this user reads it all the same)\n";
            continue;
        }
        showFolder(dir.path());
        const QString added = QString("neu-%1").arg(row.name);
        // A file written after the listing only appears once the lists are read anew, so its
        // presence shows that the failed open refreshed both.
        writeFile(added, "seen only once the lists are read anew");
        ASSERT_FALSE(names().contains(added));
        d.dialogs->messages.clear();
        clickFile(row.name);
        ASSERT_EQ(d.dialogs->messages.size(), 1u);
        EXPECT_TRUE(d.dialogs->messages[0].text.contains(path));
        EXPECT_TRUE(names().contains(added));
        EXPECT_FALSE(tmain().vpanel()->vlist->findItems(added, Qt::MatchExactly).isEmpty());
        // The typed text stays shown and changed, and no document is opened.
        EXPECT_EQ(text(), QString("bleibt"));
        EXPECT_EQ(panel(3), QString("Geändert"));
        EXPECT_TRUE(entries().isEmpty());
    }
}
