/*
 * Tests the program's start and the settings file around it: how command-line words become one
 * file name, what shows with no arguments, the exact bytes written on close after a fresh start,
 * and how a stored file is read back. Further cases cover a missing template folder, an unwritable
 * settings folder and a file named nil. Each fixture prepares files in beforeStart, before the
 * program is created. The Stored* subclasses change a member first and then call the base, so the
 * base writes the settings file with the changed value.
 */
#include "fixture.h"

#include <QListWidget>
#include <QPushButton>
#include <QScreen>

using platform::mb::OkOnly;

namespace {

// One start from the command line. failed means the test expects the open-error message and an
// empty editor instead of a shown file.
struct Start {
    const char *name;
    QStringList arguments; // "%d" stands for the test folder
    QString shown;         // the file the editor shows, relative to the folder; empty: none
    bool failed;
};

class CommandLine : public WendritTest, public ::testing::WithParamInterface<Start> {
protected:
    // Makes the three target files, including one with blanks and one with quotes in its name,
    // then puts the test folder in place of %d in each argument.
    void beforeStart() override {
        writeFile("Meine Seiten a.htm", "mit Blank");
        writeFile("b.htm", "ohne");
        writeFile("a \"b\".htm", "Anführungszeichen im Namen");
        for (const QString &a : GetParam().arguments)
            arguments << QString(a).replace("%d", dir.path());
    }
};

} // namespace

// The words "Meine", "Seiten", "a.htm" are joined with one blank each into a single path. A joined
// name that exists opens as it is, quotes included, as with a "b".htm. b".htm, which does not
// exist, opens b.htm once the quote is gone. "Meine " followed by "Seiten a.htm" joins to two
// blanks and fails.
TEST_P(CommandLine, JoinsArgumentsAndDropsQuotes) {
    const Start &s = GetParam();
    if (s.failed) {
        ASSERT_EQ(d.dialogs->messages.size(), 1u);
        EXPECT_EQ(d.dialogs->messages[0].text, QString("Kann Datei nicht öffnen !"));
        EXPECT_EQ(d.dialogs->messages[0].title, QString("Fehler"));
        EXPECT_EQ(d.dialogs->messages[0].style, OkOnly);
        EXPECT_TRUE(tmain().Dateiname().isEmpty());
        EXPECT_TRUE(text().isEmpty());
        EXPECT_EQ(entries().size(), 0);
        return;
    }
    EXPECT_TRUE(d.dialogs->messages.empty());
    EXPECT_EQ(tmain().Dateiname(), dir.filePath(s.shown));
    EXPECT_EQ(entries(), QStringList{dir.filePath(s.shown)});
    EXPECT_EQ(panel(3), QString("Nicht geändert"));
    EXPECT_EQ(panel(0), QString("Offene Dateien :1"));
    // The title shows the name relative to the folder, not the full path.
    EXPECT_EQ(main->windowTitle(), s.shown + " - RERO Dudiru");
}

INSTANTIATE_TEST_SUITE_P(
    Starts, CommandLine,
    ::testing::Values(Start{"blank", {"%d/Meine", "Seiten", "a.htm"}, "Meine Seiten a.htm", false},
                      Start{"quoted", {"\"%d/Meine Seiten a.htm\""}, "Meine Seiten a.htm", false},
                      Start{"quote inside", {"%d/b\".htm"}, "b.htm", false},
                      Start{"quotes in the name", {"%d/a", "\"b\".htm"}, "a \"b\".htm", false},
                      Start{"missing", {"%d/fehlt.htm"}, "", true},
                      Start{"two blanks lost", {"%d/Meine ", "Seiten a.htm"}, "", true}));

TEST_F(WendritTest, WithoutArgumentsTheUnnamedTextIsShown) {
    EXPECT_EQ(main->windowTitle(), QString("RERO Dudiru - Release : 14.09.1997"));
    EXPECT_EQ(tmain().list().size(), 1u);
    // With nothing opened, the list still holds one entry, recorded under the name "nil", while
    // the open-files panel counts 0.
    EXPECT_EQ(tmain().list().current().fileName, QString("nil"));
    EXPECT_EQ(panel(0), QString("Offene Dateien :0"));
    EXPECT_EQ(panel(1), QString("Bytes : 0"));
    EXPECT_EQ(panel(2), QString("Position : 0"));
    EXPECT_EQ(panel(3), QString("Nicht geändert"));
    EXPECT_EQ(tmain().status()[4]->text(), QString());
    EXPECT_TRUE(main->isMaximized()); // no settings file yet
    // The user menu holds 12 actions; u0 shows the placeholder name that a fresh settings set
    // gives.
    EXPECT_EQ(tmain().user()->actions().size(), 12);
    EXPECT_EQ(main->action("u0")->text(), QString("-leer-"));
}

TEST_F(WendritTest, TheFileAfterAFreshStartByteForByte) {
    // Taken before closing: VDIR and FDIR default to the working folder and are written in the
    // local 8-bit encoding.
    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(closeProgram());
    QByteArray expected = "HTMLDOK=\r\nHTMLVIEWER=\r\nAUTOR=\r\nEMAIL=\r\nHOMEPAGE=\r\n"
                          "TEXT=000000\r\nBGCOLOR=FFFFFF\r\nLINK=FF0000\r\nVLINK=FF0000\r\n"
                          "ALINK=FF0000\r\nMAX=TRUE\r\n";
    // WX and WY depend on the screen, so they come from the settings; WXS 646 and WYS 485 are
    // fixed.
    expected += QString("WX=%1\r\nWY=%2\r\nWXS=646\r\nWYS=485\r\n")
                    .arg(tmain().settings().WX)
                    .arg(tmain().settings().WY)
                    .toLatin1();
    expected += "FILEPANEL=145\r\nVDIR=" + cwd.toLocal8Bit() + "\r\nFDIR=" + cwd.toLocal8Bit() +
                "\r\nHR=<hr>\r\nIMAGEMODE=FALSE\r\nP=FALSE\r\nALT=FALSE\r\nSAVEUML=TRUE\r\n"
                "LOADUML=TRUE\r\nUPPER=TRUE\r\nSAVEONVIEW=TRUE\r\nTABPANEL=TRUE\r\nZPANEL=TRUE\r\n"
                "FONTNR=1\r\nFNAME1=Liberation Sans\r\nFSIZE1=8\r\nFNAME2=Liberation Sans\r\n"
                "FSIZE2=8\r\n";
    for (int i = 0; i < 10; ++i)
        expected += QString("CN%1=-leer-\r\nCB%1=\r\n").arg(i).toLatin1();
    expected += "VERSION=1\r\n";
    EXPECT_EQ(readFile(wendrit::settingsFilePath()), expected);
    // The window was centred on the screen as designed.
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    // 646/2 = 323 and 485/2 = 242.5, about 243, so the corner sits half the window size up and
    // left of the screen centre. Two pixels of slack cover rounding and frame offsets.
    EXPECT_NEAR(tmain().settings().WX, screen.center().x() - 323, 2);
    EXPECT_NEAR(tmain().settings().WY, screen.center().y() - 243, 2);
}

namespace {

// Stores a file with an unknown key, a padded lower-case key, a line without = and FONTNR 0. It
// also notes whether the main window was already visible when any message box appeared.
class StoredSettings : public WendritTest {
protected:
    void beforeStart() override {
        writeSettingsFile(
            "foo=bar\r\nautor = Anna \r\nWX=40\r\nWY=30\r\nWXS=600\r\nWYS=400\r\n"
            "MAX=" +
            max + "\r\nLOADUML=false\r\nVDIR=" + vdir.toLocal8Bit() +
            "\r\nCN2=Zwei\r\nHR\r\nFONTNR=0\r\nFNAME2=DejaVu Sans Mono\r\nFSIZE2=11\r\n");
        // Called for each message shown; it looks through the top-level widgets for a visible main
        // window.
        d.dialogs->onMessage = [this](const testing_doubles::MessageCall &) {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (qobject_cast<wendrit::TMain *>(w))
                    windowShownAtMessage = windowShownAtMessage || w->isVisible();
        };
    }
    // Subclasses set max and vdir before calling the base beforeStart, which writes them into the
    // file.
    QByteArray max = "FALSE";
    QString vdir = QDir::currentPath();
    bool windowShownAtMessage = false;
};

class StoredMaximised : public StoredSettings {
    void beforeStart() override {
        max = "true";
        StoredSettings::beforeStart();
    }
};

class StoredMissingTemplates : public StoredSettings {
    void beforeStart() override {
        vdir = dir.filePath("weg");
        StoredSettings::beforeStart();
    }
};

class StoredRootTemplates : public StoredSettings {
    void beforeStart() override {
        vdir = "/";
        StoredSettings::beforeStart();
    }
};

} // namespace

TEST_F(StoredSettings, AreReadAndUnknownKeysDropped) {
    EXPECT_FALSE(main->isMaximized());
    EXPECT_EQ(main->geometry().size(), QSize(600, 400));
    EXPECT_EQ(tmain().settings().AUTOR, QString("Anna"));
    EXPECT_FALSE(tmain().settings().LOADUML);
    EXPECT_EQ(tmain().settings().HR, QString("<hr>")); // a line without "=" is no key
    EXPECT_EQ(main->action("u2")->text(), QString("Zwei"));
    // Only CN2 is stored, so u0 gets an empty name rather than the placeholder.
    EXPECT_EQ(main->action("u0")->text(), QString());
    // FONTNR 0 selects the second font.
    EXPECT_EQ(tmain().Textbox()->font().family(), QString("DejaVu Sans Mono"));
    EXPECT_EQ(tmain().Textbox()->font().pointSize(), 11);
    EXPECT_TRUE(main->action("Alternativ1")->isChecked());
    EXPECT_EQ(main->action("Alternativ1")->text(), QString("&Alternativ = DejaVu Sans Mono"));
    EXPECT_TRUE(d.dialogs->messages.empty());

    // The frame's corner and the inner size, as reading puts them back.
    main->move(60, 70);
    // The corner is given to move and the inner size to resize, matching how reading puts the
    // window back.
    main->resize(620, 410);
    ASSERT_TRUE(closeProgram());
    const QByteArray written = readFile(wendrit::settingsFilePath());
    EXPECT_FALSE(written.contains("FOO")) << written.constData();
    EXPECT_TRUE(written.contains("\r\nAUTOR=Anna\r\n"));
    // MAX=FALSE because the window is not maximised. WX and WY hold the corner 60,70; WXS and WYS
    // hold the inner size 620,410.
    EXPECT_TRUE(written.contains("\r\nMAX=FALSE\r\nWX=60\r\nWY=70\r\nWXS=620\r\nWYS=410\r\n"))
        << written.constData();
    // 54 CR LF pairs: the full key table and nothing else, so foo is dropped.
    EXPECT_EQ(written.count("\r\n"), 54);
}

TEST_F(StoredMaximised, StartsMaximisedAndKeepsTheRectangle) {
    EXPECT_TRUE(main->isMaximized());
    ASSERT_TRUE(closeProgram());
    const QByteArray written = readFile(wendrit::settingsFilePath());
    // While maximised, closing writes the stored rectangle 40,30,600,400 back instead of the
    // maximised geometry.
    EXPECT_TRUE(written.contains("\r\nMAX=TRUE\r\nWX=40\r\nWY=30\r\nWXS=600\r\nWYS=400\r\n"));
}

TEST_F(StoredMissingTemplates, MessageComesBeforeTheWindow) {
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(
        d.dialogs->messages[0].text,
        QString("Das Vorlagenverzeichnis existiert nicht mehr !\r\nWählen sie ein neues aus."));
    EXPECT_EQ(d.dialogs->messages[0].title, QString("Fehler !"));
    // The missing template folder is reported before the main window is visible.
    EXPECT_FALSE(windowShownAtMessage);
    // After the message, VDIR falls back to the working folder.
    EXPECT_EQ(tmain().settings().VDIR, QDir::currentPath());
}

TEST_F(StoredRootTemplates, ARootWithItsSeparatorFailsTheTest) {
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    // "/" fails directoryEntryExists, as in the settings test, so a root template folder gets the
    // same error.
    EXPECT_EQ(d.dialogs->messages[0].title, QString("Fehler !"));
}

TEST_F(WendritTest, AnUnwritableSettingsFileIsReported) {
    // The settings folder is a regular file: nothing below it can be written.
    const QString folder = wendrit::WindowsDirectory();
    QDir(folder).removeRecursively();
    // A regular file stands at the folder's place, so the settings file below it cannot be created
    // when closing.
    testing_support::writeFile(folder.chopped(1), "kein Ordner");
    ASSERT_TRUE(closeProgram());
    // Removed only after closing, so the write has already failed by then.
    QFile::remove(folder.chopped(1));
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].title, QString("RERO Dudiru PRO"));
    // The report names the settings file in its text.
    EXPECT_TRUE(d.dialogs->messages[0].text.contains("wendritor.ini"));
}

namespace {

// A file in the working folder named like the unnamed text's record, given as it is.
class StartedWithAFileNamedNil : public StartedInItsFolder {
protected:
    StartedWithAFileNamedNil() : StartedInItsFolder("nil", "Datei nil") {}
};

} // namespace

// The file is a document like any other: neither a new page nor quitting takes its record for
// the unnamed text's.
TEST_F(StartedWithAFileNamedNil, IsNeverTakenForTheUnnamedText) {
    ASSERT_EQ(entries(), QStringList{"nil"});
    ASSERT_EQ(text(), QString("Datei nil"));
    typeAtStart("X");
    trigger("NeuesHTMLDokument1");
    tmain().newform()->Button1->click();
    ASSERT_TRUE(text().startsWith("<HTML>"));
    // Emitting activated as a user choice would switches back to entry 0 and shows the nil file
    // with its typed X.
    tmain().dropdown()->setCurrentIndex(0);
    emit tmain().dropdown()->activated(0);
    EXPECT_EQ(text(), QString("XDatei nil"));
    EXPECT_EQ(panel(3), QString("Geändert"));

    // Saved, it is asked about no more; the new page is, and nothing else.
    trigger("Speichern1");
    // Saving ends each line with CR LF, including the last one.
    EXPECT_EQ(readFile(dir.filePath("nil")), "XDatei nil\r\n");
    QStringList listed;
    // Polled every 5 ms while closing. If the exit dialog ever shows, its entries are recorded and
    // Button2 is clicked, so the close cannot hang on it.
    QTimer exitWindow;
    QObject::connect(&exitWindow, &QTimer::timeout, [&] {
        if (!tmain().exitform()->isVisible())
            return;
        for (int i = 0; i < tmain().exitform()->list->count(); ++i)
            listed << tmain().exitform()->list->item(i)->text();
        tmain().exitform()->Button2->click();
    });
    exitWindow.start(5);
    d.dialogs->messages.clear();
    // The one message expected, for the unsaved new page, is answered No.
    d.dialogs->messageAnswers = {platform::mb::No};
    EXPECT_TRUE(closeProgram());
    EXPECT_EQ(d.dialogs->messages.size(), 1u);
    // The saved nil file must never appear in the exit list.
    EXPECT_TRUE(listed.isEmpty()) << listed.join(' ').toStdString();
}
