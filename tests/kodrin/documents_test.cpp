#include "fixture.h"

#include "support/fifo.h"
#include "support/lineprinterdouble.h"

#include "platform/services/dialogs.h"
#include "platform/services/printing.h"
#include "platform/text/cp1252.h"

#include "support/limits.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QTextCursor>
#include <QTimer>
#include <QWindow>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

class DocumentsTest : public KodrinTest {
protected:
    // Closes the document's window, quits through "&Beenden" (menu and toolbar) and closes the
    // main window, each answered "Ja" and the save dialog then cancelled; the dialog proposed
    // `vorschlag`, and the window is still open with its text.
    void jaUndAbbrechen(kodrin::frmChild *doc, const QString &vorschlag, const QString &text) {
        const struct {
            const char *weg;
            std::function<void()> schliessen;
            bool beendenFrage; // "Wollen Sie den RERO-Dudiru wirklich beenden?" comes first
        } wege[] = {
            {"close box", [&] { closeDocument(doc); }, false},
            {"&Beenden", [&] { trigger("mnu_ende"); }, true},
            {"toolbar Beenden", [&] { toolbar(1, 12); }, true},
            {"main window", [&] { main->close(); }, false},
        };
        for (const auto &[weg, schliessen, beendenFrage] : wege) {
            d.dialogs->messages.clear();
            d.dialogs->fileCalls.clear();
            d.dialogs->messageAnswers = {mb::Yes};
            if (beendenFrage)
                d.dialogs->messageAnswers.push_back(mb::Yes);
            d.dialogs->fileAnswers = {std::nullopt};
            schliessen();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_EQ(main->dokumente(), QList<kodrin::frmChild *>{doc}) << weg;
            EXPECT_EQ(doc->Text1->text(), text) << weg;
            EXPECT_TRUE(doc->Changed) << weg;
            EXPECT_TRUE(main->isVisible()) << weg;
            EXPECT_TRUE(d.dialogs->messageAnswers.empty()) << weg;
            ASSERT_EQ(d.dialogs->fileCalls.size(), 1u) << weg;
            const auto &anfrage = d.dialogs->fileCalls[0];
            EXPECT_TRUE(anfrage.save) << weg;
            EXPECT_EQ(anfrage.request.title, "Datei speichern") << weg;
            EXPECT_EQ(anfrage.request.initialName, vorschlag) << weg;
            EXPECT_TRUE(anfrage.request.flags & ofn::OverwritePrompt) << weg;
        }
    }
};

const QString documentFilter =
    "HTM-Textdateien (*.HTM)|*.HTM|Textdateien (*.TXT)|*.txt|alle Dateien (*.*)|*.*";

// In either format of "E&xtra".
TEST_F(DocumentsTest, EveryByteSurvivesOpenAndSave) {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    bytes += "lone\rcr, lone\nlf, pair\r\n, cr at the end\r";
    const QString file = writeFile("bytes.htm", bytes);
    for (const char *format : {"mnu_HTM", "mnu_noHtm"}) {
        SCOPED_TRACE(format);
        trigger(format);
        kodrin::frmChild *doc = open(file);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->windowTitle(), file);
        EXPECT_TRUE(doc->Changed) << "loading counts as a change";

        const QString copy = path(QString("copy_%1.htm").arg(format));
        d.dialogs->fileAnswers.push_back(copy);
        trigger("mnu_Save");
        EXPECT_EQ(readFile(copy), bytes);
        EXPECT_EQ(doc->windowTitle(), copy);
        EXPECT_FALSE(doc->Changed);
    }
}

// Save and Save As left by a cancel or with no name, from the menu and the toolbar: nothing is
// written, and the document keeps its caption and its changes.
TEST_F(DocumentsTest, ASaveDialogCancelledOrLeftEmptyWritesNothing) {
    const QString a = writeFile("a.htm", "a");
    kodrin::frmChild *doc = open(a);
    ASSERT_NE(doc, nullptr);
    QTest::keyClicks(doc->Text1, "x");
    ASSERT_TRUE(undoOn());
    const std::function<void()> befehle[] = {
        [&] { trigger("mnu_Save"); }, [&] { trigger("mnu_SaveAs"); }, [&] { toolbar(1, 3); }};
    for (const auto &befehl : befehle) {
        for (const std::optional<QString> &antwort : {std::optional<QString>(), {QString()}}) {
            d.dialogs->fileCalls.clear();
            d.dialogs->fileAnswers = {antwort};
            befehl();
            ASSERT_EQ(d.dialogs->fileCalls.size(), 1u);
            EXPECT_EQ(readFile(a), "a");
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.htm"});
            EXPECT_FALSE(QFileInfo::exists("Keinname.HTM"));
            EXPECT_EQ(doc->windowTitle(), a);
            EXPECT_TRUE(doc->Changed);
            EXPECT_TRUE(undoOn());
            EXPECT_TRUE(d.dialogs->messages.empty());
        }
    }
}

// A page of many pieces with lone CRs and LFs and characters outside the code page: the file
// holds what encoding the whole text gave.
TEST_F(DocumentsTest, ALongPageIsSavedAsItsWholeTextEncoded) {
    const QString line = QString::fromUtf8("<td>Größe ∞ 😀</td>\r<p>µm²\n</p>\r\n");
    const QString page = line.repeated(5000) + "\r";
    kodrin::frmChild *doc = open(writeFile("lang.htm", "alt"));
    ASSERT_NE(doc, nullptr);
    doc->Text1->setText(page);
    d.dialogs->fileAnswers.push_back(path("lang.htm"));
    trigger("mnu_Save");
    EXPECT_TRUE(doc->Text1->text() == page);
    EXPECT_EQ(readFile(path("lang.htm")), cp1252::encode(page));
    EXPECT_FALSE(doc->Changed);
    EXPECT_TRUE(d.dialogs->messages.empty());
}

TEST_F(DocumentsTest, NewDocumentsAreSavedUnderANameAsked) {
    kodrin::frmChild *first = neu();
    kodrin::frmChild *second = neu();
    EXPECT_NE(first, second);
    EXPECT_EQ(first->windowTitle(), "Keinname.HTM");
    EXPECT_EQ(second->windowTitle(), "Keinname.HTM");

    second->Text1->setText("<P>");
    QTest::keyClicks(second->Text1, "x");
    EXPECT_TRUE(undoOn());
    d.dialogs->fileAnswers.push_back(path("b.htm"));
    trigger("mnu_Save");
    ASSERT_EQ(d.dialogs->fileCalls.size(), 1u);
    const auto &call = d.dialogs->fileCalls[0];
    EXPECT_TRUE(call.save);
    EXPECT_EQ(call.request.title, "Datei speichern");
    EXPECT_EQ(call.request.initialName, "Keinname.HTM");
    EXPECT_EQ(call.request.filter, documentFilter);
    EXPECT_TRUE(call.request.flags & ofn::OverwritePrompt) << "replacing a file is asked first";
    EXPECT_EQ(readFile(path("b.htm")), "x<P>");
    EXPECT_EQ(second->windowTitle(), path("b.htm"));
    EXPECT_FALSE(second->Changed);
    EXPECT_FALSE(undoOn());

    // A second save proposes the name the document now has.
    d.dialogs->fileAnswers.push_back(std::nullopt);
    trigger("mnu_Save");
    EXPECT_EQ(d.dialogs->fileCalls[1].request.initialName, path("b.htm"));
}

TEST_F(DocumentsTest, SaveAsStartsWithTheNameTheDialogLastHeld) {
    const QString a = writeFile("a.htm", "a");
    open(a);
    d.dialogs->fileAnswers.push_back(std::nullopt);
    trigger("mnu_SaveAs");
    ASSERT_EQ(d.dialogs->fileCalls.size(), 2u);
    EXPECT_EQ(d.dialogs->fileCalls[1].request.initialName, a);
    EXPECT_EQ(d.dialogs->fileCalls[1].request.title, "Datei speichern");
}

TEST_F(DocumentsTest, OpenTakesExistingFilesOnly) {
    const std::optional<QString> answers[] = {std::nullopt, QString(), path("missing.htm"),
                                              dir.path()};
    for (const auto &answer : answers) {
        d.dialogs->fileAnswers.push_back(answer);
        trigger("mnu_Load");
        EXPECT_TRUE(main->dokumente().isEmpty()) << (answer ? answer->toStdString() : "cancel");
    }
    const auto &request = d.dialogs->fileCalls.front().request;
    EXPECT_EQ(request.title, "Datei öffnen");
    EXPECT_EQ(request.filter, documentFilter);
    EXPECT_TRUE(request.flags & ofn::FileMustExist);
    EXPECT_FALSE(main->Toolbar2->isVisible());
    EXPECT_TRUE(d.dialogs->messages.empty());
}

TEST_F(DocumentsTest, FailedSaveLeavesFileAndDocumentAsTheyWere) {
    const QString a = writeFile("a.htm", "old");
    kodrin::frmChild *doc = open(a);
    doc->Text1->setText("new text");
    const QString fifo = path("fifo.htm");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const auto refused = [&](const QString &target) {
        d.dialogs->messages.clear();
        d.dialogs->fileAnswers.push_back(target);
        trigger("mnu_Save");
        EXPECT_EQ(doc->windowTitle(), a);
        EXPECT_TRUE(doc->Changed);
        ASSERT_EQ(d.dialogs->messages.size(), 1u) << target.toStdString();
        EXPECT_TRUE(d.dialogs->messages[0].text.startsWith("Die Datei " + target +
                                                           " konnte nicht gespeichert werden"))
            << d.dialogs->messages[0].text.toStdString();
        EXPECT_EQ(d.dialogs->messages[0].style, mb::OkOnly | mb::Exclamation);
    };
    for (const QString &target : {path("a.htm/x.htm"), QString("/dev/full/x.htm"), fifo})
        refused(target);
    EXPECT_EQ(readFile(a), "old");

    // What the user took the write permission from, in a folder the user may write, and a folder
    // the user may not write: root would write through both.
    EXPECT_CHILD_PASSED(
        testing_support::asOrdinaryUser(
            dir.path(),
            [&] {
                const QString readOnly = writeFile("ro.htm", "ro");
                QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadOther);
                QDir(dir.path()).mkdir("rodir");
                QFile::setPermissions(path("rodir"), QFile::ReadOwner | QFile::ExeOwner);
                for (const QString &target : {readOnly, path("rodir/x.htm")})
                    refused(target);
                EXPECT_EQ(readFile(readOnly), "ro");
                EXPECT_EQ(QFileInfo(readOnly).permissions() & 0x7777,
                          QFile::ReadOwner | QFile::ReadUser | QFile::ReadOther)
                    << "the file keeps its permissions";
                QFile::setPermissions(path("rodir"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            }),
        "no unprivileged user to run as");
    d.dialogs->messages.clear();

    // Ja on closing with a failing write keeps the window and its text.
    QFile::remove(a);
    QDir(dir.path()).mkdir("a.htm");
    d.dialogs->messageAnswers.push_back(mb::Yes);
    closeDocument(doc);
    EXPECT_EQ(main->dokumente().size(), 1);
    EXPECT_EQ(doc->Text1->text(), "new text");
    ASSERT_EQ(d.dialogs->messages.size(), 2u) << "the question, then the failure";
    EXPECT_TRUE(d.dialogs->messages[1].text.startsWith("Die Datei " + a + " konnte nicht"));
}

TEST_F(DocumentsTest, ClosingAChangedDocumentAsks) {
    kodrin::frmChild *doc = neu();
    doc->Text1->setText("text");
    d.dialogs->messageAnswers.push_back(mb::No);
    closeDocument(doc);
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].text,
              "Die Änderungen an der Datei Keinname.HTM wurden noch nicht gespeichert. Soll die "
              "Datei nun gesichert werden? ");
    EXPECT_TRUE(main->dokumente().isEmpty());
    EXPECT_TRUE(d.dialogs->fileCalls.empty());
    EXPECT_FALSE(QFileInfo::exists("Keinname.HTM"));

    // Unchanged documents close without a question.
    neu();
    closeDocument(main->aktivesDokument());
    EXPECT_EQ(d.dialogs->messages.size(), 1u);

    // Ja for an opened file writes it under its name.
    const QString a = writeFile("a.htm", "a");
    kodrin::frmChild *opened = open(a);
    opened->Text1->setText("b");
    d.dialogs->messageAnswers.push_back(mb::Yes);
    closeDocument(opened);
    EXPECT_EQ(readFile(a), "b");
    EXPECT_TRUE(main->dokumente().isEmpty());

    // Ja for a new document writes it under the name asked for, never into the current folder.
    neu()->Text1->setText("neu");
    d.dialogs->fileCalls.clear();
    d.dialogs->messageAnswers.push_back(mb::Yes);
    d.dialogs->fileAnswers.push_back(path("neu.htm"));
    closeDocument(main->aktivesDokument());
    ASSERT_EQ(d.dialogs->fileCalls.size(), 1u);
    EXPECT_EQ(d.dialogs->fileCalls[0].request.initialName, "Keinname.HTM");
    EXPECT_EQ(readFile(path("neu.htm")), "neu");
    EXPECT_FALSE(QFileInfo::exists("Keinname.HTM"));
    EXPECT_TRUE(main->dokumente().isEmpty());
}

// Every way of closing a changed document answered "Ja", then the save dialog cancelled: the
// window stays with its text and the program keeps running.
TEST_F(DocumentsTest, ACancelledSaveDialogKeepsTheWindowAndItsText) {
    kodrin::frmChild *doc = neu();
    QTest::keyClicks(doc->Text1, "getippt");
    jaUndAbbrechen(doc, "Keinname.HTM", "getippt");
    EXPECT_FALSE(QFileInfo::exists("Keinname.HTM"));
}

// A file that cannot be read leaves its window open, empty and bound to the file. What is typed
// there must not replace the file's content, which the user never saw, unasked: "Ja" on closing
// shows the save dialog as "&Speichern" does, the file proposed and its replacement to be
// confirmed.
TEST_F(DocumentsTest, ClosingAWindowOnAnUnreadableFileAsksBeforeReplacingIt) {
    EXPECT_CHILD_PASSED(testing_support::asOrdinaryUser(
                            dir.path(),
                            [&] {
                                const QString datei = writeFile("geheim.htm", "nie gesehen");
                                QFile::setPermissions(datei, QFile::WriteOwner);
                                kodrin::frmChild *doc = open(datei);
                                ASSERT_NE(doc, nullptr);
                                ASSERT_EQ(doc->windowTitle(), datei);
                                ASSERT_TRUE(doc->Text1->text().isEmpty())
                                    << "the file was read after all";
                                QTest::keyClicks(doc->Text1, "getippt");
                                jaUndAbbrechen(doc, datei, "getippt");
                                if (HasFatalFailure())
                                    return;
                                // Confirmed in the dialog, the file takes the text and the window
                                // closes.
                                d.dialogs->messageAnswers = {mb::Yes};
                                d.dialogs->fileAnswers = {datei};
                                closeDocument(doc);
                                EXPECT_TRUE(main->dokumente().isEmpty());
                                QFile::setPermissions(datei, QFile::ReadOwner | QFile::WriteOwner);
                                EXPECT_EQ(readFile(datei), "getippt");
                            }),
                        "no unprivileged user to run as");
}

// A file the user may not read opens its window empty, the document commands still off and no
// message; a file of the system that tells no length (its content made as it is read, maybe
// without end) is read as long as it says it is. Neither counts as changed, and each closes
// without a question, its file untouched.
TEST_F(DocumentsTest, AFileThatCannotBeReadOpensAnEmptyWindowThatClosesUnasked) {
    EXPECT_CHILD_PASSED(testing_support::asOrdinaryUser(
                            dir.path(),
                            [&] {
                                const QString gesperrt = writeFile("gesperrt.htm", "geheim");
                                QFile::setPermissions(gesperrt, QFile::WriteOwner);
                                const std::pair<QString, bool> faelle[] = {
                                    {gesperrt, false},
                                    {"/proc/self/status", true},
                                };
                                for (const auto &[datei, gelesen] : faelle) {
                                    SCOPED_TRACE(datei.toStdString());
                                    d.dialogs->messages.clear();
                                    kodrin::frmChild *doc = open(datei);
                                    ASSERT_NE(doc, nullptr);
                                    EXPECT_EQ(doc->windowTitle(), datei);
                                    EXPECT_TRUE(doc->Text1->text().isEmpty());
                                    EXPECT_FALSE(doc->Changed);
                                    EXPECT_EQ(main->Toolbar2->isVisible(), gelesen);
                                    EXPECT_EQ(main->action("mnu_Save")->isEnabled(), gelesen);
                                    EXPECT_TRUE(d.dialogs->messages.empty());
                                    closeDocument(doc);
                                    EXPECT_TRUE(main->dokumente().isEmpty());
                                    EXPECT_TRUE(d.dialogs->messages.empty());
                                }
                                QFile::setPermissions(gesperrt,
                                                      QFile::ReadOwner | QFile::WriteOwner);
                                EXPECT_EQ(readFile(gesperrt), "geheim");
                            }),
                        "no unprivileged user to run as");
}

// A FIFO or a device chosen in the open dialog opens an empty window, as a file of the system
// that tells no length does; it is never opened, so nothing waits for a writer and nothing is read.
TEST_F(DocumentsTest, AFifoOrADeviceOpensAnEmptyWindowWithoutBeingRead) {
    testing_support::AnsweringFifo fifo(path("fifo.htm"), "vom Schreiber");
    for (const QString &datei : {path("fifo.htm"), QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(datei.toStdString());
        d.dialogs->messages.clear();
        kodrin::frmChild *doc = open(datei);
        ASSERT_NE(doc, nullptr) << "no window";
        EXPECT_EQ(doc->windowTitle(), datei);
        EXPECT_TRUE(doc->Text1->text().isEmpty());
        EXPECT_FALSE(doc->Changed);
        EXPECT_TRUE(main->Toolbar2->isVisible());
        EXPECT_TRUE(main->action("mnu_Save")->isEnabled());
        EXPECT_TRUE(d.dialogs->messages.empty());
        closeDocument(doc);
        EXPECT_TRUE(main->dokumente().isEmpty());
        EXPECT_TRUE(d.dialogs->messages.empty());
    }
    EXPECT_FALSE(fifo.opened()) << "the FIFO was read";
}

// A window whose file another window has written since no longer holds what the file does, typed
// into or not: closing it asks, and "Ja" shows the save dialog, the file proposed and its
// replacement to be confirmed, instead of writing over the other window's text unasked.
TEST_F(DocumentsTest, AWindowWhoseFileAnotherWroteAsksBeforeWritingIt) {
    const QString a = writeFile("a.htm", "alt");
    for (const bool getippt : {false, true}) {
        SCOPED_TRACE(getippt ? "typed into" : "as saved");
        kodrin::frmChild *erster = open(a);
        d.dialogs->fileAnswers = {a};
        trigger("mnu_Save");
        ASSERT_FALSE(erster->Changed);
        if (getippt)
            QTest::keyClicks(erster->Text1, "x");
        kodrin::frmChild *zweiter = neu();
        QTest::keyClicks(zweiter->Text1, "neu");
        d.dialogs->fileAnswers = {a};
        trigger("mnu_SaveAs");
        ASSERT_EQ(readFile(a), "neu");
        EXPECT_TRUE(erster->Changed);
        EXPECT_FALSE(zweiter->Changed);
        d.dialogs->messages.clear();
        closeDocument(zweiter);
        EXPECT_TRUE(d.dialogs->messages.empty()) << "the file holds its text";

        d.dialogs->fileCalls.clear();
        d.dialogs->messageAnswers = {mb::Yes};
        d.dialogs->fileAnswers = {std::nullopt};
        closeDocument(erster);
        ASSERT_EQ(d.dialogs->messages.size(), 1u);
        ASSERT_EQ(d.dialogs->fileCalls.size(), 1u) << "written unasked";
        EXPECT_TRUE(d.dialogs->fileCalls[0].save);
        EXPECT_EQ(d.dialogs->fileCalls[0].request.initialName, a);
        EXPECT_TRUE(d.dialogs->fileCalls[0].request.flags & ofn::OverwritePrompt);
        EXPECT_EQ(readFile(a), "neu");
        ASSERT_EQ(main->dokumente(), QList<kodrin::frmChild *>{erster});

        d.dialogs->messageAnswers = {mb::No};
        closeDocument(erster);
        EXPECT_TRUE(main->dokumente().isEmpty());
        EXPECT_EQ(readFile(a), "neu");
        writeFile("a.htm", "alt");
    }
}

TEST_F(DocumentsTest, NewWindowsNeverReuseAnOpenOne) {
    kodrin::frmChild *first = neu();
    kodrin::frmChild *second = neu();
    second->Text1->setText("keep");
    second->Changed = false;
    closeDocument(first);
    kodrin::frmChild *third = neu();
    EXPECT_NE(third, second);
    EXPECT_EQ(second->Text1->text(), "keep");
    EXPECT_TRUE(third->Text1->text().isEmpty());
    EXPECT_EQ(main->dokumente(), QList<kodrin::frmChild *>({second, third}));
}

TEST_F(DocumentsTest, ActivationSetsTheUndoItemFromChanged) {
    const QString a = writeFile("a.htm", "a");
    kodrin::frmChild *saved = open(a);
    d.dialogs->fileAnswers.push_back(a);
    trigger("mnu_Save");
    kodrin::frmChild *changed = neu();
    changed->Text1->setText("x");
    main->DokumentAktivieren(saved);
    EXPECT_FALSE(undoOn());
    EXPECT_EQ(saved->DateiName, a);
    main->DokumentAktivieren(changed);
    EXPECT_TRUE(undoOn());
    EXPECT_EQ(changed->DateiName, "Keinname.HTM");
}

TEST_F(DocumentsTest, PrintsTheSelectionOrTheWholeTextAsSeparateJobs) {
    kodrin::frmChild *doc = neu();
    doc->Text1->setText("one\r\ntwo three");
    doc->Text1->select(5, 3);

    printer->choices.push_back(PrintChoice{1, true});
    trigger("mnu_PrintDialog");
    ASSERT_EQ(printer->jobs.size(), 1u);
    EXPECT_EQ(printer->jobs[0].text, "two");
    EXPECT_EQ(printer->presets.back(), true);

    printer->choices.push_back(PrintChoice{3, false});
    trigger("mnu_PrintDialog");
    ASSERT_EQ(printer->jobs.size(), 4u);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(printer->jobs[i].text, "one\r\ntwo three");
        EXPECT_EQ(printer->jobs[i].copies, 1);
    }
    EXPECT_EQ(doc->Text1->selLength(), 0);

    printer->choices.push_back(std::nullopt);
    trigger("mnu_PrintDialog");
    EXPECT_EQ(printer->presets.back(), false) << "nothing selected any more";
    EXPECT_EQ(printer->jobs.size(), 4u);

    trigger("mnu_PrinterConfig");
    EXPECT_EQ(printer->setupDialogs, 1);
}

TEST_F(DocumentsTest, PreviewStartsThePickedBrowserWithThePathAsOneArgument) {
    QDir(dir.path()).mkdir("mit blank");
    const QString file = writeFile("mit blank/a.htm", "<P>");
    open(file);
    d.dialogs->fileAnswers = {QString("/opt/browser/run"), std::nullopt, QString("/bin/b2")};
    for (int i = 0; i < 3; ++i)
        trigger("mnu_doku");
    ASSERT_EQ(d.dialogs->fileCalls.size(), 4u) << "the browser is asked every time";
    const auto &request = d.dialogs->fileCalls[1].request;
    EXPECT_EQ(request.title, "Datei öffnen");
    EXPECT_EQ(request.filter, "Browser (*.exe)|*.exe|Alle Dateien (*.*)|*.*");
    ASSERT_EQ(d.launcher->calls.size(), 2u);
    EXPECT_EQ(d.launcher->calls[0].program, "/opt/browser/run");
    EXPECT_EQ(d.launcher->calls[0].arguments, QStringList({file}));
    EXPECT_EQ(d.launcher->calls[1].program, "/bin/b2");
}

TEST_F(DocumentsTest, CommandsWithoutADocumentDoNothing) {
    for (const char *name : {"mnu_doku", "mnu_PrintDialog", "mnu_Save", "mnu_SaveAs"})
        main->action(name)->trigger();
    toolbar(1, 3);
    toolbar(1, 4);
    EXPECT_TRUE(d.dialogs->fileCalls.empty());
    EXPECT_EQ(printer->printDialogs, 0);
    EXPECT_TRUE(d.launcher->calls.empty());
}

TEST_F(DocumentsTest, ExtraKeepsExactlyOneFormatChecked) {
    neu();
    trigger("mnu_noHtm");
    EXPECT_FALSE(main->action("mnu_HTM")->isChecked());
    EXPECT_TRUE(main->action("mnu_noHtm")->isChecked());
    trigger("mnu_noHtm");
    EXPECT_TRUE(main->action("mnu_noHtm")->isChecked());
    trigger("mnu_HTM");
    EXPECT_TRUE(main->action("mnu_HTM")->isChecked());
    EXPECT_FALSE(main->action("mnu_noHtm")->isChecked());
}

TEST_F(DocumentsTest, RightButtonOpensTheEditMenu) {
    kodrin::frmChild *doc = neu();
    QMenu *edit = main->menu("mnu_Edit");
    QTest::mousePress(doc->Text1->viewport(), Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_TRUE(testing_support::warten([&] { return edit->isVisible(); }));
    edit->close();
}

// The right button pressed on the window as a user does, with the context menu event the
// windowing system sends after it: only the edit menu may come, and its items work.
TEST_F(DocumentsTest, RightClickShowsTheEditMenuWithWorkingItems) {
    kodrin::frmChild *doc = neu();
    doc->Text1->setText("abc def");
    doc->Text1->select(0, 4);
    trigger("mnu_Cut");
    ASSERT_EQ(doc->Text1->text(), "def");
    QStringList shown;
    QTimer spaeher;
    QObject::connect(&spaeher, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        shown << (menu->objectName().isEmpty() ? QString("other") : menu->objectName());
        QAction *undo = main->action("mnu_Undo");
        if (menu == main->menu("mnu_Edit") && menu->actions().contains(undo))
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(undo).center());
        else
            menu->close();
    });
    spaeher.start(10);
    QWindow *fenster = main->windowHandle();
    const QPoint stelle = doc->Text1->viewport()->mapTo(main, QPoint(20, 5));
    QTest::mousePress(fenster, Qt::RightButton, {}, stelle);
    QTest::mouseRelease(fenster, Qt::RightButton, {}, stelle);
    testing_support::warten([&] { return !shown.isEmpty() && !QApplication::activePopupWidget(); });
    QTest::qWait(100);
    EXPECT_EQ(shown, QStringList{"mnu_Edit"});
    EXPECT_EQ(doc->Text1->text(), "abc def") << "the clipboard's text is back";
    EXPECT_TRUE(clipboard().isEmpty());
}

// The real print dialog on a machine without a printer: its PDF target prints the text; a long
// line goes on in the next ones instead of running off the paper.
TEST_F(DocumentsTest, PrintsToAPdfFileThroughTheRealDialog) {
    platform::installPrinting(std::make_unique<platform::QtPrinting>());
    kodrin::frmChild *doc = neu();
    const QString lang = testing_support::lineWithoutBlanks(2000);
    doc->Text1->setText("Zeile eins\r\n" + lang + "\r\nZeile zwei");
    const QString pdf = path("druck.pdf");
    QStringList ziele;
    testing_support::answerPrintDialogWithPdf(pdf, &ziele);
    trigger("mnu_PrintDialog");
    ASSERT_FALSE(ziele.isEmpty()) << "the dialog offers somewhere to print";
    QFile datei(pdf);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << ziele.join(", ").toStdString();
    EXPECT_TRUE(datei.readAll().startsWith("%PDF"));
    datei.close();
    QProcess text;
    text.start("gs", {"-q", "-dNOPAUSE", "-dBATCH", "-sDEVICE=txtwrite", "-sOutputFile=-", pdf});
    if (!text.waitForFinished(20000) || text.exitCode() != 0)
        GTEST_SKIP() << "no ghostscript to read the PDF back";
    const QString gelesen = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    EXPECT_TRUE(gelesen.contains("Zeile eins")) << gelesen.toStdString();
    EXPECT_TRUE(gelesen.contains("Zeile zwei"));
    const auto gedruckt = testing_support::readPrintedPdf(pdf);
    ASSERT_TRUE(gedruckt);
    EXPECT_EQ(gedruckt->text(), "Zeileeins" + lang + "Zeilezwei");
    EXPECT_GE(gedruckt->leastMarginMm(), 10.0 - testing_support::glyphOverhangMm);
}

TEST_F(DocumentsTest, PastedRichTextArrivesPlain) {
    kodrin::frmChild *doc = neu();
    auto *mime = new QMimeData;
    mime->setHtml("<b>fett</b>");
    mime->setText("fett");
    QGuiApplication::clipboard()->setMimeData(mime);
    doc->Text1->paste();
    EXPECT_EQ(doc->Text1->text(), "fett");
    QTextCursor cursor(doc->Text1->document());
    cursor.setPosition(2);
    EXPECT_NE(cursor.charFormat().fontWeight(), QFont::Bold);
}

} // namespace

// The name the save dialog gives is the file written, double quotes and all; the file a quoted
// part of it names stays as it was, and the next save under a new name offers it as it is.
TEST_F(DocumentsTest, SaveAsWritesANameWithDoubleQuotesAsItIs) {
    const QString entwurf = writeFile("Entwurf.htm", "alt");
    kodrin::frmChild *doc = open(writeFile("a.htm", "a"));
    ASSERT_NE(doc, nullptr);
    const QString ziel = path("mein \"Entwurf\".htm");
    d.dialogs->fileAnswers = {ziel, std::nullopt};
    trigger("mnu_SaveAs");
    EXPECT_EQ(readFile(ziel), "a");
    EXPECT_EQ(readFile(entwurf), "alt");
    EXPECT_EQ(doc->windowTitle(), ziel);
    trigger("mnu_SaveAs");
    EXPECT_EQ(d.dialogs->fileCalls.back().request.initialName, ziel);
}

// The line end that closes the last line starts no line of its own: a text that just fills its
// last page prints no empty page after it.
TEST_F(DocumentsTest, AFinalLineEndPrintsNoEmptyLine) {
    auto *drucker = testing_doubles::RecordingLinePrinter::install();
    kodrin::frmChild *doc = neu();
    const std::pair<QString, QStringList> faelle[] = {
        {"eins\r\nzwei\r\n", {"eins", "zwei"}},
        {"eins\r\nzwei", {"eins", "zwei"}},
        {"eins\r\n\r\n", {"eins", ""}},
        {"eins\n", {"eins"}},
        {"eins\r", {"eins\r"}},
    };
    for (const auto &[text, zeilen] : faelle) {
        doc->Text1->setText(text);
        drucker->jobs.clear();
        drucker->printAnswers = {true};
        trigger("mnu_PrintDialog");
        ASSERT_EQ(drucker->jobs.size(), 1u);
        EXPECT_EQ(drucker->jobs[0].lines, zeilen) << text.toStdString();
        EXPECT_EQ(drucker->jobs[0].newPages, 0);
    }
}

// Through the real print dialog into a PDF file: as many lines as fill the first page, each
// ended by a line end, print one page.
TEST_F(DocumentsTest, ATextThatFillsItsPageExactlyPrintsOnePage) {
    platform::installPrinting(std::make_unique<platform::QtPrinting>());
    kodrin::frmChild *doc = neu();
    const auto drucken = [&](int zeilen, const QString &name) {
        QStringList text;
        for (int i = 0; i < zeilen; ++i)
            text << "Zeile " + QString::number(i);
        doc->Text1->setText(text.join("\r\n") + "\r\n");
        testing_support::answerPrintDialogWithPdf(path(name));
        trigger("mnu_PrintDialog");
        return testing_support::readPrintedPdf(path(name));
    };
    const auto lang = drucken(300, "lang.pdf");
    if (!lang)
        GTEST_SKIP() << "no ghostscript to read the PDF back";
    const int voll = int(std::count_if(lang->lines.begin(), lang->lines.end(),
                                       [](const auto &zeile) { return zeile.page == 0; }));
    ASSERT_GT(voll, 1);
    ASSERT_LT(voll, 300);
    const auto genau = drucken(voll, "genau.pdf");
    ASSERT_TRUE(genau);
    EXPECT_EQ(genau->marks.size(), 1u);
}
