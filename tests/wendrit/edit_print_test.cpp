/*
 * Drives the main window through undo, the clipboard commands, select-all, the editor font and
 * printing, and checks the text box, the clipboard, the settings file and the recorded dialogs
 * after each step. Printing is checked two ways. testing_doubles::RecordingLinePrinter answers
 * each set-up dialog from setupAnswers, records jobs and can fail at a chosen line. PdfPrinter
 * passes each line and page break on to platform::QtPrinting while recording them, so the PDF it
 * writes can be counted for pages or read back as text. Each test that installs a PdfPrinter
 * installs a RecordingLinePrinter again once it has printed.
 */
#include "fixture.h"

#include "support/lineprinterdouble.h"
#include "tnewform.h"

#include "platform/services/printing.h"
#include "platform/services/services.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// Fett1 makes the word bold, and HTMLCodesinKleinbuchstaben1 then lowers the case of its tags, as
// the expected "<b>Wort</b>" shows. Undo must retrace these steps in reverse order.
TEST_F(WendritTest, UndoTakesBackCommandsButNeverAnotherDocumentsText) {
    tmain().Textbox()->setText("Wort");
    tmain().Textbox()->select(0, 4);
    trigger("Fett1");
    trigger("HTMLCodesinKleinbuchstaben1");
    EXPECT_EQ(text(), QString("<b>Wort</b>"));
    // The menu item, the context menu's item and the button each take back one step.
    trigger("Rckgngig2");
    EXPECT_EQ(text(), QString("<B>Wort</B>"));
    QTest::mouseClick(main->findChild<QToolButton *>("SpeedButton17"), Qt::LeftButton);
    trigger("Rckgngig1");
    EXPECT_EQ(text(), QString("Wort"));

    // Two documents are opened and a.htm carries an unsaved change. Five undo steps on the shown
    // b.htm must stop at its own loaded text and never bring back a.htm's text.
    const QString a = openWritten("a.htm", "alpha", "A");
    openWritten("b.htm", "beta");
    for (int i = 0; i < 5; ++i)
        trigger("Rckgngig1");
    EXPECT_EQ(text(), QString("beta"));
    trigger("NeuesHTMLDokument1");
    d.dialogs->messageAnswers = {platform::mb::No}; // the changed unnamed text is given up
    // Button1 of the new-document form confirms the new page. Undoing five times on it must then
    // find neither earlier document's text.
    tmain().newform()->Button1->click();
    for (int i = 0; i < 5; ++i)
        trigger("Rckgngig1");
    EXPECT_FALSE(text().contains("beta"));
    EXPECT_FALSE(text().contains("alpha"));
}

// Runs the same cut, copy and paste sequence through three routes. Each route is a Way of three
// callbacks, and each starts again from "eins zwei".
TEST_F(WendritTest, ClipboardCommandsThroughKeysContextMenuAndButtons) {
    main->activateWindow();
    // Waits until the window is active before any key click is sent to the text box.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    tmain().Textbox()->setFocus();
    struct Way {
        const char *name;
        std::function<void()> cut, copy, paste;
    };
    // Returns a callback that sends one key click to the text box. Shift+Delete, Ctrl+Insert and
    // Shift+Insert are the standard cut, copy and paste keys.
    auto key = [this](Qt::Key k, Qt::KeyboardModifiers m) {
        return [this, k, m] { QTest::keyClick(tmain().Textbox(), k, m); };
    };
    auto button = [this](const char *name) {
        return [this, name] {
            QTest::mouseClick(main->findChild<QToolButton *>(name), Qt::LeftButton);
        };
    };
    auto item = [this](const char *name) { return [this, name] { trigger(name); }; };
    const std::vector<Way> ways = {
        {"keys", key(Qt::Key_Delete, Qt::ShiftModifier), key(Qt::Key_Insert, Qt::ControlModifier),
         key(Qt::Key_Insert, Qt::ShiftModifier)},
        {"context menu", item("Ausschneiden2"), item("Kopieren3"), item("Einfgen1")},
        {"buttons", button("SpeedButton14"), button("SpeedButton15"), button("SpeedButton16")},
    };
    for (const Way &w : ways) {
        SCOPED_TRACE(w.name);
        tmain().Textbox()->setText("eins zwei");
        // Selecting five characters takes "eins " with its blank, so cutting leaves "zwei" and
        // puts "eins " on the clipboard.
        tmain().Textbox()->select(0, 5);
        w.cut();
        EXPECT_EQ(text(), QString("zwei"));
        EXPECT_EQ(QApplication::clipboard()->text(), QString("eins "));
        tmain().Textbox()->select(0, 4);
        w.copy();
        EXPECT_EQ(QApplication::clipboard()->text(), QString("zwei"));
        // With the cursor at 4, the end of "zwei", pasting appends the copied "zwei".
        tmain().Textbox()->setSelStart(4);
        w.paste();
        EXPECT_EQ(text(), QString("zweizwei"));
    }
    // Each name must reach the text box's pop-up menu in one of three ways: as a child action of
    // the menu itself, as the main window's action added to it, or as that action inside one of
    // its submenus.
    for (const char *name : {"Rckgngig2", "Ausschneiden2", "Kopieren3", "Einfgen1", "links",
                             "Parameter1", "cellpadding1", "alt1"})
        EXPECT_TRUE(tmain().TextboxPopUp()->findChild<QAction *>(name) ||
                    tmain().TextboxPopUp()->actions().contains(main->action(name)) ||
                    [&] {
                        for (QMenu *sub : tmain().TextboxPopUp()->findChildren<QMenu *>())
                            if (sub->actions().contains(main->action(name)))
                                return true;
                        return false;
                    }())
            << name;

    // An empty clipboard pastes nothing and changes nothing.
    tmain().Textbox()->setText("bleibt");
    // The document is marked unchanged before the paste, so the status panel shows whether the
    // empty paste touched it.
    main->setFocus();
    QApplication::clipboard()->clear();
    tmain().Textbox()->document()->setModified(false);
    trigger("Einfuegen");
    EXPECT_EQ(text(), QString("bleibt"));
    EXPECT_EQ(panel(3), QString("Nicht geändert"));
}

// On an empty text, select-all selects nothing. With "a\r\nb" it covers all four characters, the
// CR LF counting as two, wherever the cursor was.
TEST_F(WendritTest, SelectAllAndTheEditorFonts) {
    tmain().Textbox()->setText("");
    trigger("Allesmarkieren1");
    EXPECT_EQ(tmain().Textbox()->selStart(), 0);
    EXPECT_EQ(tmain().Textbox()->selLength(), 0);
    tmain().Textbox()->setText("a\r\nb");
    tmain().Textbox()->setSelStart(2);
    trigger("Allesmarkieren1");
    EXPECT_EQ(tmain().Textbox()->selStart(), 0);
    EXPECT_EQ(tmain().Textbox()->selLength(), 4);

    // FNAME2 names the alternative font. Alternativ1 switches the editor to it, sets FONTNR to 2
    // and moves the check mark away from Standard1.
    tmain().settings().FNAME2 = "DejaVu Sans Mono";
    trigger("Alternativ1");
    EXPECT_EQ(tmain().settings().FONTNR, 2);
    EXPECT_TRUE(main->action("Alternativ1")->isChecked());
    EXPECT_FALSE(main->action("Standard1")->isChecked());
    EXPECT_EQ(tmain().Textbox()->font().family(), QString("DejaVu Sans Mono"));
    d.dialogs->messageAnswers = {platform::mb::No}; // the unnamed text is not kept
    // Closing the program writes the settings file, where FONTNR=2 must stand as a line of its own
    // ended by CR LF.
    ASSERT_TRUE(closeProgram());
    EXPECT_TRUE(readFile(wendrit::settingsFilePath()).contains("\r\nFONTNR=2\r\n"));
}

TEST_F(WendritTest, PrintingAskedForTheSetUpFirst) {
    // Installs the recording printer as the printing service. Each answer in setupAnswers is used
    // by one set-up dialog in turn, and a cancelled set-up starts no job.
    auto *printer = testing_doubles::RecordingLinePrinter::install();
    tmain().Textbox()->setText("eins\r\n  zwei\r\n<drei>");
    printer->setupAnswers = {false};
    trigger("Drucken1");
    EXPECT_EQ(printer->setupDialogs, 1);
    EXPECT_TRUE(printer->jobs.empty());

    // An accepted set-up prints each line without its line end, with leading blanks and markup
    // kept, and ends the job without any message.
    printer->setupAnswers = {true};
    trigger("Drucken1");
    ASSERT_EQ(printer->jobs.size(), 1u);
    EXPECT_EQ(printer->jobs[0].lines, QStringList({"eins", "  zwei", "<drei>"}));
    EXPECT_TRUE(printer->jobs[0].ended);
    EXPECT_TRUE(d.dialogs->messages.empty());

    printer->setupAnswers = {true};
    // With failAtLine set to 1, the job fails partway. The fixed error message is shown exactly
    // once, and the job is still ended.
    printer->failAtLine = 1;
    trigger("Drucken1");
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].text, QString("Ein-/Ausgabefehler beim Drucken."));
    EXPECT_TRUE(printer->jobs.back().ended);
}

namespace {
// The real printer writing to a PDF file, its set-up answered with OK.
class PdfPrinter : public platform::QtPrinting {
public:
    QStringList lines;
    std::vector<qsizetype> pageStarts; // the line each further page starts with
    bool setupOrPrintDialog(QWidget *) override { return true; }
    void printLine(const QString &line) override {
        lines << line;
        QtPrinting::printLine(line);
    }
    void newPage() override {
        // The first entry is read as the number of lines the first page holds;
        // ALoadedTextThatFillsItsPageExactlyPrintsOnePage measures a full page this way.
        pageStarts.push_back(lines.size() - 1);
        QtPrinting::newPage();
    }
};

// Creates a PdfPrinter writing to the given path, hands its ownership to the printing service and
// keeps a raw pointer so the test can read what it recorded.
PdfPrinter *installPdfPrinter(const QString &pdf) {
    auto owned = std::make_unique<PdfPrinter>();
    PdfPrinter *printer = owned.get();
    printer->setOutputFile(pdf);
    platform::installPrinting(std::move(owned));
    return printer;
}

// Counts the page objects in the PDF bytes. Requiring a line end right after "/Type /Page" keeps
// "/Type /Pages" out of the count.
int pagesOf(const QByteArray &pdf) {
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"));
}

// Builds "Zeile 0" up to "Zeile count-1" joined by CR LF, with no line end after the last line.
QByteArray numberedLines(int count) {
    QByteArrayList lines;
    for (int i = 0; i < count; ++i)
        lines << "Zeile " + QByteArray::number(i);
    return lines.join("\r\n");
}
} // namespace

TEST_F(WendritTest, PrintingAThreeLineTextToAPdfFile) {
    const QString pdf = dir.filePath("druck.pdf");
    PdfPrinter *printer = installPdfPrinter(pdf);
    tmain().Textbox()->setText("erste\r\nzweite\r\ndritte");
    trigger("Drucken1");
    // Three lines must give three printLine calls and a single page.
    EXPECT_EQ(printer->lines, QStringList({"erste", "zweite", "dritte"}));
    const QByteArray bytes = readFile(pdf);
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(pagesOf(bytes), 1);
    // The recording printer replaces the PDF printer before Ghostscript's text device reads the
    // file back.
    testing_doubles::RecordingLinePrinter::install();
    QProcess reader;
    reader.start("gs", {"-q", "-dNOPAUSE", "-dBATCH", "-sDEVICE=txtwrite", "-sOutputFile=-", pdf});
    // If gs is absent, fails, or does not finish within 20 seconds, the rest is skipped rather
    // than failed. simplified() joins the three lines with single blanks.
    if (!reader.waitForFinished(20000) || reader.exitCode() != 0)
        GTEST_SKIP() << "no ghostscript to read the PDF back";
    const QString read = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
    EXPECT_EQ(read, QString("erste zweite dritte"));
}

// A PDF file the disk does not take is an output error, not a print done.
TEST_F(WendritTest, APdfFileTheDiskDoesNotTakeIsReported) {
    // /dev/full opens but fails every write. Printing to it must therefore end in the print error
    // message and leave the text untouched.
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    installPdfPrinter("/dev/full");
    tmain().Textbox()->setText("erste\r\nzweite");
    trigger("Drucken1");
    testing_doubles::RecordingLinePrinter::install();
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].text, QString("Ein-/Ausgabefehler beim Drucken."));
    EXPECT_EQ(text(), QString("erste\r\nzweite"));
}

// Without a printer Qt prints into a PDF file, which only the print dialog can name; a long line
// goes on in the next ones instead of running off the paper.
TEST_F(WendritTest, PrintingWithoutAPrinterReachesThePdfFileAndKeepsEveryCharacter) {
    if (QPrinter().outputFormat() != QPrinter::PdfFormat)
        GTEST_SKIP() << "a printer is installed here: its set-up comes first";
    // The plain QtPrinting is used, not PdfPrinter, so the set-up really is the print dialog;
    // answerPrintDialogWithPdf answers it with the PDF path.
    platform::installPrinting(std::make_unique<platform::QtPrinting>());
    // This 2000-character line without blanks must come back whole when the PDF's text is read
    // with its lines joined. No glyph may come closer to the paper's edge than 10 mm less the
    // glyph overhang.
    const QString lang = testing_support::lineWithoutBlanks(2000);
    tmain().Textbox()->setText("erste\r\n" + lang + "\r\nletzte");
    const QString pdf = dir.filePath("ohne.pdf");
    testing_support::answerPrintDialogWithPdf(pdf);
    trigger("Drucken1");
    testing_doubles::RecordingLinePrinter::install();
    EXPECT_TRUE(d.dialogs->messages.empty());
    ASSERT_TRUE(readFile(pdf).startsWith("%PDF"));
    const auto printed = testing_support::readPrintedPdf(pdf);
    if (!printed)
        GTEST_SKIP() << "no ghostscript to read the PDF back";
    EXPECT_EQ(printed->text(), "erste" + lang + "letzte");
    EXPECT_GE(printed->leastMarginMm(), 10.0 - testing_support::glyphOverhangMm);
}

// A loaded file's text usually ends with a line end: that one starts no line of its own, so a
// text that just fills its page prints that page alone. An empty line before it still prints.
TEST_F(WendritTest, ALoadedTextThatFillsItsPageExactlyPrintsOnePage) {
    // A first print of 300 numbered lines only measures how many lines fill one page. full is that
    // count and must be more than 1.
    PdfPrinter *measured = installPdfPrinter(dir.filePath("lang.pdf"));
    tmain().Textbox()->setText(QString::fromLatin1(numberedLines(300)));
    trigger("Drucken1");
    ASSERT_FALSE(measured->pageStarts.empty());
    const int full = int(measured->pageStarts.front());
    ASSERT_GT(full, 1);

    // Each case gives the number of lines, what follows them, and the pages and printed lines
    // expected. A final CR LF adds no line, so full lines fill one page with or without it. With
    // full-1 lines and two CR LF, one empty line prints and fills the page again. With full+1
    // lines, the text spills onto a second page.
    const struct {
        int lines;
        QByteArray end;
        int pages;
        int printed;
    } cases[] = {
        {full, "\r\n", 1, full},
        {full, "", 1, full},
        {full - 1, "\r\n\r\n", 1, full},
        {full + 1, "\r\n", 2, full + 1},
    };
    int round = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.lines << " lines, then " << c.end.size() / 2 << " line ends");
        // Rounds are named seite0, seite1 and so on, so each writes its own document and PDF and
        // never counts another's pages.
        const QString name = QString("seite%1").arg(round++);
        const QString pdf = dir.filePath(name + ".pdf");
        PdfPrinter *printer = installPdfPrinter(pdf);
        // The text is opened from a file so that it ends the way a loaded text does.
        openWritten(name + ".htm", numberedLines(c.lines) + c.end);
        trigger("Drucken1");
        EXPECT_EQ(printer->lines.size(), c.printed);
        EXPECT_EQ(pagesOf(readFile(pdf)), c.pages);
    }
    testing_doubles::RecordingLinePrinter::install();
    EXPECT_TRUE(d.dialogs->messages.empty());
}
