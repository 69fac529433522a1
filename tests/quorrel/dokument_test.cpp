/*
 * Drives the document window through the QuorrelTest fixture: opening, saving, closing, printing,
 * editor settings and the edit commands. Dialogs and the printer are scripted doubles. Their
 * queued answers (fileAnswers, messageAnswers, fontAnswers, printAnswers) are used up in call
 * order, and their recorded calls and messages are checked afterwards. Commands are reached by
 * menu path through ausloesen or by toolbar button name through klick. Files are written with
 * writeFile and read back byte for byte with readFile, so each test checks both the widget state
 * and the bytes on disk. flush is called before counting windows or buttons after steps whose
 * effects land later.
 */
#include "fixture.h"

#include "dokumenttext.h"

#include "platform/runtime/paths.h"
#include "platform/services/printing.h"
#include "platform/services/services.h"
#include "support/limits.h"

#include <QClipboard>
#include <QFileInfo>
#include <QMimeData>
#include <QScrollBar>

using namespace quorrel;

namespace {

// Adds nothing to QuorrelTest; it only gives these tests their own group name.
class DokumentTest : public QuorrelTest {};

// Returns the 254 byte values other than CR and LF in ascending order. A file made of them shows
// whether opening and saving leave every byte except the line ends as it was.
QByteArray alleAnderenBytes() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            bytes.append(char(b));
    return bytes;
}

} // namespace

// A new document is not empty: its text is one CR LF, yet it counts as unmodified. Its window
// starts at a fixed size with word wrap on and left alignment ticked.
TEST_F(DokumentTest, ANewWindowHoldsOneLineBreakAndIsUntitled) {
    EditForm *dokument = neu();
    EXPECT_EQ(dokument->Editor->text(), QString("\r\n"));
    EXPECT_EQ(dokument->FileName, QString("Untitled"));
    EXPECT_EQ(dokument->unterfenster()->windowTitle(), QString("Untitled"));
    EXPECT_FALSE(dokument->Editor->modified());
    EXPECT_EQ(dokument->unterfenster()->size(), QSize(435, 341));
    EXPECT_TRUE(dokument->Editor->wordWrap());
    EXPECT_TRUE(dokument->Linksbuendig1->isChecked());
    EXPECT_TRUE(dokument->Zeilenumbruch1->isChecked());
}

TEST_F(DokumentTest, OpeningMakesEveryLineEndCrLfAndKeepsEveryOtherByte) {
    // Each case pairs the bytes on disk with the editor text expected after opening: every lone
    // CR, lone LF and CR LF becomes one CR LF. For example "\n\r\r\n\n" reads as LF, CR, CR LF,
    // LF, which is four line ends and so four CR LF.
    struct Fall {
        QByteArray datei, text;
    } faelle[] = {
        {"a\rb\nc", "a\r\nb\r\nc"},
        {"\n\r\r\n\n", "\r\n\r\n\r\n\r\n"},
        {"x\r\n", "x\r\n"},
        {"", ""},
    };
    for (const Fall &f : faelle) {
        EditForm *dokument = oeffnen(writeFile("zeilen.htm", f.datei));
        ASSERT_NE(dokument, nullptr);
        EXPECT_EQ(dokument->Editor->text(), QString::fromLatin1(f.text)) << f.datei.toStdString();
        EXPECT_FALSE(dokument->Editor->modified());
        // Opening puts the caret at the very start of the text.
        EXPECT_EQ(dokument->Editor->selStart(), 0);
        // Closing without the question adds no message and leaves no window behind before the next
        // case reopens the same file name.
        dokument->ohneFrageSchliessen();
    }

    // The lone CR before "ende" is this file's only line end. On saving it comes back as CR LF,
    // while all 254 other bytes are written as they were read.
    const QString pfad = writeFile("bytes.htm", alleAnderenBytes() + "\rende");
    EditForm *dokument = oeffnen(pfad);
    ASSERT_NE(dokument, nullptr);
    EXPECT_EQ(dokument->FileName, pfad);
    EXPECT_EQ(dokument->unterfenster()->windowTitle(), QString("bytes.htm"));
    // Typing x at the start makes the document modified, so the save button has something to
    // write.
    dokument->Editor->select(0, 0);
    dokument->Editor->setSelText("x");
    klick("bSave");
    EXPECT_EQ(readFile(pfad), "x" + alleAnderenBytes() + "\r\nende");
    EXPECT_FALSE(dokument->Editor->modified());
    // Saving the full byte range raises no message.
    EXPECT_TRUE(d.dialogs->messages.empty());
}

TEST_F(DokumentTest, TheCaptionIsThePartAfterTheLastSlashOfEitherKind) {
    struct Fall {
        const char *pfad, *titel;
    } faelle[] = {{"/a/b/c.htm", "c.htm"},
                  {"C:\\Web\\seite.htm", "seite.htm"},
                  {"/a\\b/c:d.htm", "c:d.htm"},
                  {"name.htm", "name.htm"}};
    // The caption is cut after the last slash or backslash, whichever comes later, and a colon
    // stays in place. In "/a\\b/c:d.htm" the last separator is the slash before c, which gives
    // "c:d.htm"; a name without a separator comes back whole.
    for (const Fall &f : faelle)
        EXPECT_EQ(platform::fileNamePart(f.pfad), QString(f.titel)) << f.pfad;
    // A colon is an ordinary file name character here, and the window caption keeps it.
    EditForm *dokument = oeffnen(writeFile("b:c.htm", "x"));
    ASSERT_NE(dokument, nullptr);
    EXPECT_EQ(dokument->unterfenster()->windowTitle(), QString("b:c.htm"));
}

TEST_F(DokumentTest, AFileThatCannotBeReadLeavesNoWindow) {
    const QString fehlt = pfad("fehlt.htm");
    const QString ordner = pfad("ordner.htm");
    // A folder with a .htm name exists but cannot be read as a file, just as a missing path
    // cannot.
    QDir().mkpath(ordner);
    for (const QString &datei : {fehlt, ordner}) {
        d.dialogs->messages.clear();
        EXPECT_EQ(oeffnen(datei), nullptr);
        ASSERT_EQ(d.dialogs->messages.size(), 1u);
        EXPECT_EQ(d.dialogs->messages[0].text, "Kann Datei " + datei + " nicht öffnen");
        EXPECT_EQ(d.dialogs->messages[0].title, QString("FENWYL ZerEvidodov"));
        flush();
        EXPECT_TRUE(frame->dokumente().empty());
        // With no document open, only the open button stays enabled and the menu bar shrinks to
        // the three menus that need no document.
        EXPECT_EQ(freigegeben(), QStringList{"bOpen"});
        EXPECT_EQ(menuTitel(), QStringList({"&Datei", "&Fenster", "&?"}));
    }
    // beside an open document, that one stays current and every button enabled
    EditForm *offen = oeffnen(writeFile("da.htm", "da"));
    // When a document is already open, a failed open returns that document instead of null.
    EXPECT_EQ(oeffnen(fehlt), offen);
    flush();
    EXPECT_EQ(frame->dokumente().size(), 1u);
    // Every button stays enabled because the current document did not change.
    EXPECT_EQ(freigegeben().size(), alleKnoepfe());
}

TEST_F(DokumentTest, AFileLargerThanTheMemoIsRefused) {
    QFile gross(pfad("gross.htm"));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    // One byte over memoKapazitaet on disk is already refused.
    ASSERT_TRUE(gross.resize(memoKapazitaet + 1));
    gross.close();
    // small enough on disk, but its lone line feeds become twice as many characters
    const QString zeilen = writeFile("zeilen.htm", QByteArray(memoKapazitaet / 2 + 1, '\n'));
    for (const QString &datei : {gross.fileName(), zeilen}) {
        d.dialogs->messages.clear();
        EXPECT_EQ(oeffnen(datei), nullptr);
        ASSERT_EQ(d.dialogs->messages.size(), 1u);
        EXPECT_EQ(d.dialogs->messages[0].text, QString("Text überschreitet Memo-Kapazität"));
        flush();
        EXPECT_TRUE(frame->dokumente().empty());
    }
}

TEST_F(DokumentTest, SaveOfAnUntitledDocumentAsksForANameAndSaveAsRenames) {
    EditForm *dokument = neu();
    dokument->Editor->setSelText("neu");
    const QString ziel = pfad("ziel.htm");
    // The answer is used by the save dialog that Speichern opens, because the document is still
    // Untitled.
    d.dialogs->fileAnswers.push_back(ziel);
    ausloesen("&Datei|&Speichern");
    ASSERT_EQ(d.dialogs->fileCalls.size(), 1u);
    const auto &anfrage = d.dialogs->fileCalls[0].request;
    EXPECT_TRUE(d.dialogs->fileCalls[0].save);
    // The dialog proposes the caption as the name and offers htm as the default extension, with
    // the three filters in pipe-separated form.
    EXPECT_EQ(anfrage.initialName, QString("Untitled"));
    EXPECT_EQ(anfrage.defaultExtension, QString("htm"));
    EXPECT_EQ(anfrage.filter,
              QString("HTML Dokument|*.htm|Textdatei (*.txt)|*.txt|Alle Dateien|*.*"));
    // "neu" was typed in front of the new document's single CR LF, so that line end is saved with
    // it.
    EXPECT_EQ(readFile(ziel), QByteArray("neu\r\n"));
    EXPECT_EQ(dokument->FileName, ziel);
    EXPECT_EQ(dokument->unterfenster()->windowTitle(), QString("ziel.htm"));
    EXPECT_FALSE(dokument->Editor->modified());

    // Save As proposes the current path; cancelled, nothing changes
    d.dialogs->fileAnswers.push_back(std::nullopt);
    ausloesen("&Datei|Speichern &als...");
    // The proposal is now the full path, not only the caption.
    EXPECT_EQ(d.dialogs->fileCalls.back().request.initialName, ziel);
    EXPECT_EQ(dokument->FileName, ziel);
    // a character the code page cannot hold is kept as a reference
    dokument->Editor->setSelText(QString::fromUtf8("∞"));
    ausloesen("&Datei|&Speichern");
    // A document with a name saves without asking, so the dialog count stays at two.
    EXPECT_EQ(d.dialogs->fileCalls.size(), 2u);
    // ∞ is U+221E, 8734 in decimal, so it is written as the numeric reference &#8734; in place of
    // the character.
    EXPECT_EQ(readFile(ziel), QByteArray("neu&#8734;\r\n"));
}

// The memo knows one line break: with Shift or from the keypad, Return starts a line as it does
// alone, CR LF in the file, never a lone LF.
TEST_F(DokumentTest, EveryReturnKeyStartsALineOfCrLf) {
    const struct {
        const char *name;
        Qt::Key taste;
        Qt::KeyboardModifiers umschalter;
    } tasten[] = {{"Return", Qt::Key_Return, Qt::NoModifier},
                  {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
                  {"Umschalt+Return", Qt::Key_Return, Qt::ShiftModifier},
                  {"Umschalt+Enter", Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier}};
    for (const auto &t : tasten) {
        SCOPED_TRACE(t.name);
        EditForm *dokument = oeffnen(writeFile("zeilen.htm", "ab"));
        ASSERT_NE(dokument, nullptr);
        // select(1, 0) puts the caret between a and b with nothing selected.
        dokument->Editor->select(1, 0);
        QTest::keyClick(dokument->Editor, t.taste, t.umschalter);
        EXPECT_EQ(dokument->Editor->text(), QString("a\r\nb"));
        // Every key variant inserts the same CR LF, so the caret lands at 3: one for a and two for
        // the line break.
        EXPECT_EQ(dokument->Editor->selStart(), 3);
        klick("bSave");
        EXPECT_EQ(readFile(pfad("zeilen.htm")), QByteArray("a\r\nb"));
        // Closing without the question lets the next key case reopen the same file fresh.
        dokument->ohneFrageSchliessen();
        flush();
    }
}

TEST_F(DokumentTest, AFailedSaveKeepsTheOldFileAndTheDocumentModified) {
    const QString alt = writeFile("alt.htm", "alter Inhalt");
    EditForm *dokument = oeffnen(alt);
    dokument->Editor->setSelText("neu ");
    // a file that cannot be created beside it makes the atomic write fail
    dokument->FileName = pfad("alt.htm/unter.htm");
    // The document has a name, so saving writes to the changed FileName without a dialog.
    klick("bSave");
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].text, "Kann Datei " + dokument->FileName + " nicht erstellen");
    EXPECT_TRUE(dokument->Editor->modified());
    // The file that was opened keeps its old bytes, because the write never replaced it.
    EXPECT_EQ(readFile(alt), QByteArray("alter Inhalt"));

    // Save As onto a path that cannot be written: the new name is kept, the text still modified
    d.dialogs->fileAnswers.push_back("/dev/full");
    // /dev/full can be opened but fails on writing, so the save after the dialog adds a second
    // message.
    dokument->Saveas1Click();
    // The name from the dialog is kept even though writing to it failed.
    EXPECT_EQ(dokument->FileName, QString("/dev/full"));
    EXPECT_TRUE(dokument->Editor->modified());
    EXPECT_EQ(d.dialogs->messages.size(), 2u);
}

// An unchanged document given a name that cannot be written: that file does not hold its text,
// so it counts as changed and closing it asks.
TEST_F(DokumentTest, AFailedSaveAsOfAnUnchangedDocumentCountsAsChanged) {
    const QString alt = writeFile("alt.htm", "alter Inhalt");
    EditForm *dokument = oeffnen(alt);
    ASSERT_FALSE(dokument->Editor->modified());
    const QString gesperrt = pfad("alt.htm/unter.htm");
    // Assigning replaces the whole queue, so this path is the only file answer.
    d.dialogs->fileAnswers = {gesperrt};
    ausloesen("&Datei|Speichern &als...");
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].text, "Kann Datei " + gesperrt + " nicht erstellen");
    EXPECT_EQ(dokument->FileName, gesperrt);
    // The failed write sets modified even though the text itself was never edited.
    EXPECT_TRUE(dokument->Editor->modified());
    d.dialogs->messages.clear();
    // Cancel in the close question keeps the window open, so both the window and the untouched old
    // file can be checked.
    d.dialogs->messageAnswers = {platform::mb::Cancel};
    ausloesen("&Datei|&Schließen");
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].text, "Save changes to " + gesperrt + "?");
    EXPECT_EQ(frame->dokumente().size(), 1u);
    EXPECT_EQ(readFile(alt), QByteArray("alter Inhalt"));
}

TEST_F(DokumentTest, TheCloseQuestionAndItsAnswers) {
    const QString datei = writeFile("frage.htm", "x");
    // geladen picks an opened file or a new Untitled one. antworten answers the close question,
    // and speichername answers a save dialog, where nullopt means cancelled. bleibtOffen and
    // dateiDanach give the expected window state and file bytes.
    struct Fall {
        bool geladen;
        std::vector<int> antworten;
        std::optional<QString> speichername;
        bool bleibtOffen;
        const char *dateiDanach;
    } faelle[] = {
        {true, {platform::mb::Cancel}, std::nullopt, true, "x"},
        {true, {platform::mb::No}, std::nullopt, false, "x"},
        {true, {platform::mb::Yes}, std::nullopt, false, "yx"},
        // Ja, then the save dialog cancelled: the window and its text stay
        {false, {platform::mb::Yes}, std::nullopt, true, "x"},
        {false, {platform::mb::Yes}, pfad("neu.htm"), false, "x"},
    };
    for (const Fall &f : faelle) {
        // The file is rewritten to x in every case, so text saved by an earlier Yes cannot leak
        // into the next case.
        testing_support::writeFile(datei, "x");
        EditForm *dokument = f.geladen ? oeffnen(datei) : neu();
        // Typing y in front makes the document modified, so closing has something to ask about.
        dokument->Editor->setSelText("y");
        d.dialogs->messages.clear();
        d.dialogs->messageAnswers.assign(f.antworten.begin(), f.antworten.end());
        // A file answer is queued even where no save dialog opens; it is cleared at the end of the
        // loop so an unused answer cannot carry over.
        d.dialogs->fileAnswers.push_back(f.speichername);
        // The QPointer turns null once the window is deleted, which shows whether the close went
        // through.
        QPointer<EditForm> wache(dokument);
        ausloesen("&Datei|&Schließen");
        flush();
        ASSERT_EQ(d.dialogs->messages.size(), 1u);
        EXPECT_EQ(d.dialogs->messages[0].text,
                  QString("Save changes to %1?").arg(f.geladen ? datei : "Untitled"));
        EXPECT_EQ(d.dialogs->messages[0].title, QString("Bestätigen"));
        EXPECT_EQ(d.dialogs->messages[0].style, platform::mb::YesNoCancel | platform::mb::Question);
        // Only Cancel, or Yes followed by a cancelled save dialog, leaves the window open.
        EXPECT_EQ(!wache.isNull(), f.bleibtOffen);
        if (wache) {
            EXPECT_TRUE(wache->Editor->modified());
            EXPECT_TRUE(wache->Editor->text().contains("y"));
            wache->ohneFrageSchliessen();
            flush();
        }
        // Yes on the loaded file saves "yx", the typed y before the original x; the Untitled cases
        // never touch this file.
        EXPECT_EQ(readFile(datei), QByteArray(f.dateiDanach));
        d.dialogs->fileAnswers.clear();
    }
    // The last case saved its new document under neu.htm: y followed by the starting CR LF.
    EXPECT_EQ(readFile(pfad("neu.htm")), QByteArray("y\r\n"));
    // an unchanged document closes without a question
    d.dialogs->messages.clear();
    // An untouched new document closes without a question.
    neu();
    ausloesen("&Datei|&Schließen");
    EXPECT_TRUE(d.dialogs->messages.empty());
}

TEST_F(DokumentTest, PrintingSendsEachLineBehindSeventeenBlanks) {
    struct Fall {
        QByteArray datei;
        QStringList zeilen;
    } faelle[] = {{"a\r\nb\r\nc\r\n", {"a", "b", "c"}}, {"", {}}, {"x\r\n\r\ny", {"x", "", "y"}}};
    // Every printed line is preceded by these 17 blanks.
    const QString einzug(17, u' ');
    for (const Fall &f : faelle) {
        // Jobs are cleared per case, so index 0 is always this case's job.
        drucker->jobs.clear();
        EditForm *dokument = oeffnen(writeFile("druck.htm", f.datei));
        // true answers the print dialog with OK.
        drucker->printAnswers.push_back(true);
        klick("bPrint");
        ASSERT_EQ(drucker->jobs.size(), 1u) << f.datei.toStdString();
        QStringList erwartet;
        // A final CR LF adds no empty line, an empty file prints no line at all, and an empty line
        // between two others prints as the indent alone.
        for (const QString &z : f.zeilen)
            erwartet << einzug + z;
        EXPECT_EQ(drucker->jobs[0].lines, erwartet);
        EXPECT_TRUE(drucker->jobs[0].ended);
        dokument->ohneFrageSchliessen();
    }
    // the print dialog cancelled: no job
    neu();
    drucker->printAnswers.push_back(false);
    ausloesen("&Datei|D&rucken");
    // Four print dialogs: three from the cases above and this cancelled one, which added no job.
    EXPECT_EQ(drucker->printDialogs, 4);
    // The one job is the last case's, since jobs are only cleared at the start of each case.
    EXPECT_EQ(drucker->jobs.size(), 1u);
    EXPECT_TRUE(d.dialogs->messages.empty());
    drucker->setupAnswers.push_back(true);
    ausloesen("&Datei|Drucker eins&tellen..");
    EXPECT_EQ(drucker->setupDialogs, 1);
}

TEST_F(DokumentTest, ALineWiderThanThePageGoesOnAtTheSameIndentAndNothingIsCutOff) {
    drucker->width = 97; // 80 characters after the indent
    // The line begins with markup that is printed as plain characters and then runs on to 300
    // characters.
    QString lang = "<CENTER>mitte<MARQUEE direction=right>";
    while (lang.size() < 300)
        lang += QChar(char16_t(u'a' + lang.size() % 26));
    oeffnen(writeFile("lang.htm", lang.toLatin1() + "\r\nkurz\r\n"));
    drucker->printAnswers.push_back(true);
    klick("bPrint");
    ASSERT_EQ(drucker->jobs.size(), 1u);
    const QString einzug(17, u' ');
    // The 300 characters break into pieces at 0, 80, 160 and 240, the last 60 long, each behind
    // the same indent; the short line after them prints whole.
    const QStringList erwartet = {einzug + lang.mid(0, 80), einzug + lang.mid(80, 80),
                                  einzug + lang.mid(160, 80), einzug + lang.mid(240),
                                  einzug + "kurz"};
    EXPECT_EQ(drucker->jobs[0].lines, erwartet);
}

// A character of two UTF-16 units (an emoji) where a printed line ends goes whole on that line.
TEST_F(DokumentTest, APrintedLineIsNeverCutInsideACharacter) {
    drucker->width = 97; // 80 characters after the indent
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // x takes UTF-16 unit 0 and the emoji take units 1 to 100. A cut after 80 units would fall
    // inside the 40th emoji (units 79 and 80), so that emoji stays whole on the first line, which
    // holds 81 units; the remaining 10 go on the second.
    const QString zeile = "x" + emoji.repeated(50);
    EditForm *dokument = neu();
    dokument->Editor->setText(zeile);
    drucker->printAnswers.push_back(true);
    klick("bPrint");
    ASSERT_EQ(drucker->jobs.size(), 1u);
    const QString einzug(17, u' ');
    EXPECT_EQ(drucker->jobs[0].lines,
              QStringList({einzug + "x" + emoji.repeated(40), einzug + emoji.repeated(10)}));
}

// The real print dialog offers a PDF file, also where no printer is installed; a long line on
// the paper keeps every character, each piece behind the seventeen blanks.
TEST_F(DokumentTest, ALongLinePrintedToAPdfFileKeepsEveryCharacterAtTheSameIndent) {
    // The real Qt printing service replaces the recording printer for this test only.
    platform::installPrinting(std::make_unique<platform::QtPrinting>());
    // A 2000-character line without a blank, so it can only be broken between characters.
    const QString lang = testing_support::lineWithoutBlanks(2000);
    oeffnen(writeFile("lang.htm", "kurz\r\n" + lang.toLatin1()));
    const QString pdf = pfad("lang.pdf");
    testing_support::answerPrintDialogWithPdf(pdf);
    klick("bPrint");
    // drucker points at a recording printer again right after the print, before any assertion can
    // end the test.
    drucker = testing_doubles::RecordingLinePrinter::install();
    EXPECT_TRUE(d.dialogs->messages.empty());
    const auto gedruckt = testing_support::readPrintedPdf(pdf);
    // The PDF text can only be read back with ghostscript; without it the test is skipped.
    if (!gedruckt)
        GTEST_SKIP() << "no ghostscript to read the PDF back";
    // The text read back equals the two lines joined, so no character was dropped when the long
    // line was broken.
    EXPECT_EQ(gedruckt->text(), "kurz" + lang);
    ASSERT_GT(gedruckt->lines.size(), 2u);
    for (const auto &zeile : gedruckt->lines)
        EXPECT_NEAR(zeile.left, gedruckt->lines[0].left, 0.5) << zeile.text.toStdString();
    // The smallest margin is at least 10 mm, less the allowance for glyph overhang.
    EXPECT_GE(gedruckt->leastMarginMm(), 10.0 - testing_support::glyphOverhangMm);
}

TEST_F(DokumentTest, APrinterFailureIsReportedAndTheJobClosed) {
    EditForm *dokument = oeffnen(writeFile("druck.htm", "a\r\nb\r\nc"));
    ASSERT_NE(dokument, nullptr);
    for (int versuch = 0; versuch < 2; ++versuch) {
        drucker->failToBegin = versuch == 0;
        drucker->failAtLine = versuch == 1 ? 1 : -1;
        drucker->printAnswers.push_back(true);
        d.dialogs->messages.clear();
        klick("bPrint");
        ASSERT_EQ(d.dialogs->messages.size(), 1u) << versuch;
        EXPECT_EQ(d.dialogs->messages[0].text, QString("Fehler beim Drucken."));
        EXPECT_EQ(d.dialogs->messages[0].title, QString("Fehler"));
        EXPECT_EQ(d.dialogs->messages[0].style, platform::mb::OkOnly | platform::mb::Critical);
    }
    // Only the second try opened a job, and that job was ended despite the failure.
    ASSERT_EQ(drucker->jobs.size(), 1u);
    EXPECT_TRUE(drucker->jobs[0].ended);
}

TEST_F(DokumentTest, EditorSettingsAlignmentWordWrapAndFont) {
    EditForm *dokument = neu();
    struct Fall {
        const char *eintrag;
        Qt::Alignment ausrichtung;
    } faelle[] = {{"&Rechtsbündig", Qt::AlignRight},
                  {"&zentriert", Qt::AlignHCenter},
                  {"&Linksbündig", Qt::AlignLeft}};
    for (const Fall &f : faelle) {
        ausloesen(QString("&Editoreinstellung|") + f.eintrag);
        EXPECT_EQ(dokument->Editor->textAlignment(), f.ausrichtung) << f.eintrag;
        // Exactly one of the three alignment items is ticked after each choice.
        int tick = 0;
        for (QAction *a : {dokument->Linksbuendig1, dokument->Rechtsbuendig1, dokument->Zentriert1})
            tick += a->isChecked();
        EXPECT_EQ(tick, 1);
        EXPECT_TRUE(eintrag(QString("&Editoreinstellung|") + f.eintrag)->isChecked());
    }
    // 400 w's on one line are wider than the window, so once wrapping is off the horizontal scroll
    // bar has to show.
    dokument->Editor->setText(QString(400, u'w'));
    ausloesen("&Editoreinstellung|autom. Zei&lenumbruch");
    flush();
    EXPECT_FALSE(dokument->Zeilenumbruch1->isChecked());
    EXPECT_TRUE(dokument->Editor->horizontalScrollBar()->isVisible());
    ausloesen("&Editoreinstellung|autom. Zei&lenumbruch");
    flush();
    EXPECT_TRUE(dokument->Zeilenumbruch1->isChecked());
    EXPECT_FALSE(dokument->Editor->horizontalScrollBar()->isVisible());

    QFont gewaehlt("Liberation Mono", 14);
    // The first Font dialog returns the font and the second is cancelled, which must leave the
    // font as it is.
    d.dialogs->fontAnswers.push_back(gewaehlt);
    d.dialogs->fontAnswers.push_back(std::nullopt);
    ausloesen("&Editoreinstellung|&Font...");
    EXPECT_EQ(dokument->Editor->font().family(), QString("Liberation Mono"));
    ausloesen("&Editoreinstellung|&Font...");
    EXPECT_EQ(dokument->Editor->font().pointSize(), 14);
}

TEST_F(DokumentTest, EditItemsAreEnabledAfreshEachTimeTheMenuOpens) {
    EditForm *dokument = oeffnen(writeFile("b.htm", "abc"));
    QMenu *bearbeiten = eintrag("&Bearbeiten")->menu();
    // zustand fires aboutToShow as opening the menu would, then lists the enabled items that are
    // not separators, so enabling is checked as it is worked out at that moment.
    auto zustand = [&](QMenu *menue) {
        emit menue->aboutToShow();
        QStringList an;
        for (QAction *a : menue->actions())
            if (a->isEnabled() && !a->isSeparator())
                an << a->text();
        return an;
    };
    // With an empty clipboard and no selection, only select all is enabled in the edit menu and
    // nothing in the popup.
    QApplication::clipboard()->clear();
    EXPECT_EQ(zustand(bearbeiten), QStringList{"&Alles markieren"});
    EXPECT_EQ(zustand(dokument->PopupMenu1), QStringList());
    // select(1, 1) selects the b.
    dokument->Editor->select(1, 1);
    EXPECT_EQ(zustand(bearbeiten),
              QStringList({"&Ausschneiden", "&Kopieren", "&Löschen", "&Alles markieren"}));
    // The popup offers only cut and copy for a selection, with neither delete nor select all.
    EXPECT_EQ(zustand(dokument->PopupMenu1), QStringList({"Cu&t", "&Copy"}));
    ausloesen("&Bearbeiten|&Ausschneiden");
    EXPECT_EQ(QApplication::clipboard()->text(), QString("b"));
    EXPECT_EQ(dokument->Editor->text(), QString("ac"));
    // After the cut there is a clipboard text but no selection, so only paste and select all
    // remain.
    EXPECT_EQ(zustand(bearbeiten), QStringList({"&Einfügen", "&Alles markieren"}));
    EXPECT_EQ(zustand(dokument->PopupMenu1), QStringList{"&Paste"});
    // select(2, 0) puts the caret at the end of "ac", where the paste lands.
    dokument->Editor->select(2, 0);
    dokument->Paste1->trigger();
    EXPECT_EQ(dokument->Editor->text(), QString("acb"));
    ausloesen("&Bearbeiten|&Alles markieren");
    EXPECT_EQ(dokument->Editor->selText(), QString("acb"));
    // The clipboard is cleared so later tests start from an empty one.
    QApplication::clipboard()->clear();
}

TEST_F(DokumentTest, TheFrameButtonsCutCopyPasteAndDeleteInTheActiveDocument) {
    EditForm *dokument = oeffnen(writeFile("k.htm", "eins zwei"));
    // select takes start and length: 0 and 4 cover "eins".
    dokument->Editor->select(0, 4);
    klick("bCopy");
    EXPECT_EQ(QApplication::clipboard()->text(), QString("eins"));
    // 4 and 5 cover the blank together with "zwei".
    dokument->Editor->select(4, 5);
    klick("bCut");
    EXPECT_EQ(dokument->Editor->text(), QString("eins"));
    EXPECT_EQ(QApplication::clipboard()->text(), QString(" zwei"));
    dokument->Editor->select(0, 0);
    klick("bPaste");
    EXPECT_EQ(dokument->Editor->text(), QString(" zweieins"));
    dokument->Editor->select(0, 1);
    // Deletes the leading blank that the paste brought in.
    klick("bDelete");
    EXPECT_EQ(dokument->Editor->text(), QString("zweieins"));
    EXPECT_TRUE(dokument->Editor->modified());
    QApplication::clipboard()->clear();
}

// A file its owner made read-only is not replaced, though its folder takes new files; root
// would write through it.
TEST_F(DokumentTest, SavingAReadOnlyFileIsRefused) {
    // The checks run through asOrdinaryUser with the test folder and must pass there; the string
    // is the reason reported when no unprivileged user is available.
    EXPECT_CHILD_PASSED(testing_support::asOrdinaryUser(
                            dir.path(),
                            [&] {
                                const QString alt = writeFile("geschuetzt.htm", "alter Inhalt");
                                // Only read bits are left, so the owner may not write the file.
                                QFile::setPermissions(alt, QFile::ReadOwner | QFile::ReadOther);
                                EditForm *dokument = oeffnen(alt);
                                dokument->Editor->setSelText("neu ");
                                d.dialogs->messages.clear();
                                klick("bSave");
                                ASSERT_EQ(d.dialogs->messages.size(), 1u);
                                EXPECT_EQ(d.dialogs->messages[0].text,
                                          "Kann Datei " + alt + " nicht erstellen");
                                EXPECT_TRUE(dokument->Editor->modified());
                                EXPECT_EQ(readFile(alt), QByteArray("alter Inhalt"));
                            }),
                        "no unprivileged user to run as");
}

// The name the save dialog gives is the file written, double quotes and all; the file a quoted
// part of it names stays as it was, and the next "Speichern als" offers the name as it is.
TEST_F(DokumentTest, SaveAsWritesANameWithDoubleQuotesAsItIs) {
    const QString entwurf = writeFile("Entwurf.htm", "alt");
    EditForm *dokument = neu();
    dokument->Editor->setSelText("neu");
    const QString ziel = pfad("mein \"Entwurf\".htm");
    // The second answer cancels the next Save As, whose proposed name is checked.
    d.dialogs->fileAnswers = {ziel, std::nullopt};
    ausloesen("&Datei|Speichern &als...");
    EXPECT_EQ(readFile(ziel), QByteArray("neu\r\n"));
    // The quoted part of the name is not treated as a separate file.
    EXPECT_EQ(readFile(entwurf), QByteArray("alt"));
    EXPECT_EQ(dokument->unterfenster()->windowTitle(), QString("mein \"Entwurf\".htm"));
    ausloesen("&Datei|Speichern &als...");
    EXPECT_EQ(d.dialogs->fileCalls.back().request.initialName, ziel);
}

// The editor settings change the view, not the document: a loaded text stays unchanged and
// closes without a question.
TEST_F(DokumentTest, EditorSettingsLeaveTheDocumentUnchanged) {
    const QString datei = writeFile("ansicht.htm", "<p>Text</p>\r\n");
    // The single font answer is for "&Font...", the last item in the list.
    d.dialogs->fontAnswers.push_back(QFont("Liberation Mono", 14));
    for (const char *eintrag : {"&Rechtsbündig", "&zentriert", "&Linksbündig",
                                "autom. Zei&lenumbruch", "autom. Zei&lenumbruch", "&Font..."}) {
        EditForm *dokument = oeffnen(datei);
        ASSERT_NE(dokument, nullptr);
        QPointer<EditForm> wache(dokument);
        ausloesen(QString("&Editoreinstellung|") + eintrag);
        flush();
        EXPECT_FALSE(dokument->Editor->modified()) << eintrag;
        ausloesen("&Datei|&Schließen");
        flush();
        // A window that is gone means no question held it open.
        EXPECT_TRUE(wache.isNull()) << eintrag;
    }
    // None of the six closes raised any message.
    EXPECT_TRUE(d.dialogs->messages.empty());
    EXPECT_EQ(readFile(datei), QByteArray("<p>Text</p>\r\n"));
}
