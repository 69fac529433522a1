/*
 * Drives the Quickviewer through the main window, as a user would. Each test builds documents and
 * tool windows, starts the preview from the "vorschauquick" action or its toolbar button, and
 * waits until the viewer's HTML view stops retrieving. It then checks three things: the copy
 * written for the viewer, the page text shown, and which menus, actions, buttons and tool windows
 * the viewer state hides or brings back. Windows are switched through the Fenster menu.
 * TempUmgebung redirects XDG_RUNTIME_DIR and TMPDIR for one test and puts them back when it is
 * destroyed, so the copy's folder can be chosen again.
 */
#include "fixture.h"

#include "gemeinsam/pfade.h"
#include "gemeinsam/werkzeugfenster.h"
#include "hauptfenster/werkzeugleiste.h"
#include "support/warten.h"
#include "vorschau/quickview.h"
#include "vorschau/quickview1.h"

#include "platform/controls/htmlview.h"
#include "platform/forms/twips.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <pwd.h>
#include <unistd.h>

using namespace tarsk;

namespace {

using testing_support::warten;

// A tool window as the registry expects one: flag set while it is loaded.
class TestWerkzeug : public QWidget {
public:
    // Sets the registry's open flag for its form name, so the program counts the window as loaded.
    // WA_DeleteOnClose makes a close delete the widget, so tests hold it through QPointer to see
    // it go.
    explicit TestWerkzeug(const char *form) : form_(form) {
        setAttribute(Qt::WA_DeleteOnClose);
        hm().offenFlag(form_) = true;
    }

protected:
    // Clears the flag before accepting, so a window closed by the user or by the program reads as
    // unloaded afterwards. One test checks that a window closed this way stays unflagged after the
    // viewer comes and goes.
    void closeEvent(QCloseEvent *event) override {
        hm().offenFlag(form_) = false;
        event->accept();
    }

private:
    // Kept as given, not copied. Callers pass string literals, which outlive the window.
    const char *form_;
};

// Actions that need a document. expectEditorState expects them shown while a document is active
// and hidden while the viewer is in front.
const char *const documentOnlyActions[] = {"speichern", "speichernunter", "drucken",
                                           "vorschau",  "vorschauquick",  "strich8"};

class QuickviewTest : public TarskTest {
protected:
    // Base teardown runs first. Then the program's own factories are registered again, because
    // werkzeugOeffnen replaced some of them with test windows.
    void TearDown() override {
        TarskTest::TearDown();
        // Back to the factories the program registers itself.
        werkzeugfensterEintragen();
    }

    // Null while no Quickviewer is loaded, since qobject_cast of null gives null. Tests wait for
    // this to turn null after closing the viewer.
    Quickview *viewer() { return qobject_cast<Quickview *>(main->geladenesFenster("quickview")); }

    // The page's text as shown, blanks at line ends left out.
    QString gezeigt() {
        // Splits on '\n', trims each line, then trims the joined whole. For example, "zwei
        // \nGrüße\n" gives "zwei\nGrüße", so layout blanks from the view do not break comparisons.
        QStringList zeilen = viewer()->HTML1->toPlainText().split(u'\n');
        for (QString &z : zeilen)
            z = z.trimmed();
        return zeilen.join(u'\n').trimmed();
    }

    QMdiSubWindow *viewerSub() {
        // The viewer sits in the MDI subwindow that is its parent widget. The guard returns null
        // when no viewer exists instead of dereferencing one.
        return viewer() ? qobject_cast<QMdiSubWindow *>(viewer()->parentWidget()) : nullptr;
    }

    // The preview, waited for until its page is shown.
    void vorschau() {
        // A failed ASSERT here only returns from this helper; the calling test carries on.
        trigger("vorschauquick");
        ASSERT_NE(viewer(), nullptr);
        // Waits until the load is over, so url() and gezeigt() read the new page and not the one
        // before it.
        ASSERT_TRUE(warten([&] { return !viewer()->HTML1->retrieving(); }));
    }

    QWidget *werkzeugOeffnen(const char *form) {
        // Registers a factory that builds a TestWerkzeug under this form name, replacing the
        // program's factory until TearDown. The window is then opened the same way the program
        // opens tool windows.
        fensterfabrikEintragen(form, [form] { return new TestWerkzeug(form); });
        return werkzeugfensterOeffnen(form);
    }

    // Picks a window from the Fenster menu, as the user does.
    void fensterWaehlen(const QString &caption) {
        QMenu *fenster = main->menu("fenster");
        // Emitting aboutToShow makes the menu rebuild its window list before it is searched.
        // Entries carry text before the caption, so the match is on " " plus the caption at the
        // end. The first match is triggered; with none, the test is marked failed and goes on.
        emit fenster->aboutToShow();
        for (QAction *a : fenster->actions()) {
            if (a->text().endsWith(" " + caption)) {
                a->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no window " << caption.toStdString();
    }

    // Everything the viewer state hides, checked as shown (editor) or hidden (viewer).
    void expectEditorState(bool editor) {
        EXPECT_EQ(main->menu("bearbeiten")->menuAction()->isVisible(), editor);
        for (const char *name : documentOnlyActions)
            EXPECT_EQ(main->action(name)->isVisible(), editor) << name;
        // Buttons flagged brauchtDokument follow the editor state. All others stay visible in both
        // states.
        for (const Werkzeugknopf &k : werkzeugknoepfe) {
            const bool visible = editor || !k.brauchtDokument;
            EXPECT_EQ(main->knopf(QString::fromLatin1(k.name))->isVisible(), visible) << k.name;
        }
        // Image47 moves left while the viewer is shown: 1200 twips instead of 6120. Both are
        // converted with the program's own twipsToPixels, so the check matches its placement
        // exactly.
        EXPECT_EQ(main->knopf("Image47")->x(), platform::twipsToPixels(editor ? 6120 : 1200));
        EXPECT_EQ(main->leiste1->isVisible(), editor);
        EXPECT_EQ(main->leiste2->isVisible(), editor);
        // Menus the viewer leaves alone.
        for (const char *name : {"datei", "extras", "fenster", "hilfe"})
            EXPECT_TRUE(main->menu(name)->menuAction()->isVisible()) << name;
        // File actions that work without a document stay visible in both states.
        for (const char *name : {"neu", "offnen", "schliessen", "urlladen"})
            EXPECT_TRUE(main->action(name)->isVisible()) << name;
    }
};

} // namespace

TEST_F(QuickviewTest, ViewerHidesEditingAndToolWindowsUntilADocumentIsActiveAgain) {
    Form2 *eins = neu();
    eins->Text1->setText("<p>eins</p>");
    Form2 *zwei = neu();
    // Holds CR LF and non-ASCII letters, so the copy's line ends and encoding can be checked byte
    // by byte.
    zwei->Text1->setText("<h1>zwei</h1>\r\n<p>Gr\u00fc\u00dfe</p>");
    QPointer<QWidget> finden = werkzeugOeffnen("finden");
    QPointer<QWidget> kommentar = werkzeugOeffnen("kommentar");
    ASSERT_TRUE(finden && kommentar);
    ASSERT_TRUE(finden->isVisible() && kommentar->isVisible());
    expectEditorState(true);

    vorschau();
    ASSERT_NE(viewerSub(), nullptr);
    // The viewer comes up in front, maximized, and the main window then has no active document.
    EXPECT_EQ(main->mdiArea()->currentSubWindow(), viewerSub());
    EXPECT_TRUE(viewerSub()->isMaximized());
    EXPECT_EQ(viewerSub()->windowTitle(), QString("Quickviewer"));
    EXPECT_EQ(main->aktivesDokument(), nullptr);
    expectEditorState(false);
    EXPECT_EQ(main->Label3->text(), QString("Quickviewer"));
    // Hidden, not unloaded.
    ASSERT_TRUE(finden && kommentar);
    EXPECT_FALSE(finden->isVisible());
    EXPECT_FALSE(kommentar->isVisible());
    EXPECT_TRUE(hm().offenFlag("finden"));
    EXPECT_TRUE(hm().offenFlag("kommentar"));

    // The active document's text, followed by CR LF, in Windows-1252.
    const QString kopie = Quickview::tempPfad();
    // ü and ß are written as the single bytes FC and DF. A CR LF is appended after the text.
    EXPECT_EQ(readFile(kopie), QByteArray("<h1>zwei</h1>\r\n<p>Gr\xFC\xDF"
                                          "e</p>\r\n"));
    EXPECT_EQ(viewer()->HTML1->url(), "file://" + kopie); // an absolute path
    EXPECT_EQ(gezeigt(), QString::fromUtf8("zwei\nGrüße"));
    // The viewer fills its window.
    EXPECT_EQ(viewer()->HTML1->geometry(), viewer()->rect());

    // Picking a document makes it active again, which restores the editor state and shows the
    // hidden tool windows.
    fensterWaehlen("unbenannt1");
    EXPECT_EQ(active(), eins);
    expectEditorState(true);
    ASSERT_TRUE(finden && kommentar);
    EXPECT_TRUE(finden->isVisible());
    EXPECT_TRUE(kommentar->isVisible());

    // A tool window closed meanwhile stays closed when the viewer comes and goes.
    kommentar->close();
    // The viewer coming back hides the remaining tool window again. Going back to a document shows
    // it, but does not reopen the window closed in between.
    fensterWaehlen("Quickviewer");
    expectEditorState(false);
    EXPECT_FALSE(finden->isVisible());
    fensterWaehlen("unbenannt2");
    EXPECT_TRUE(finden->isVisible());
    EXPECT_FALSE(hm().offenFlag("kommentar"));

    // Closing the viewer (Datei, Schliessen) deletes the copy and brings the editor back.
    fensterWaehlen("Quickviewer");
    // With the viewer in front, Schliessen closes the viewer and not a document: both documents
    // remain, and the copy is deleted.
    trigger("schliessen");
    EXPECT_TRUE(warten([&] { return viewer() == nullptr; }));
    EXPECT_FALSE(QFileInfo::exists(kopie));
    expectEditorState(true);
    EXPECT_TRUE(finden->isVisible());
    EXPECT_EQ(main->dokumente().size(), 2u);
    EXPECT_NE(active(), nullptr);
    EXPECT_TRUE(d.dialogs->messages.empty());
}

TEST_F(QuickviewTest, PreviewShowsUnsavedEditsAndIsReloadedFromTheDocument) {
    const QString pfad = writeFile("seite.htm", "<p>gespeichert</p>");
    Form2 *doc = open(pfad);
    ASSERT_NE(doc, nullptr);
    // Puts the caret at the end, so the typed text is appended after the saved paragraph.
    doc->Text1->setSelStart(doc->Text1->textLength());
    QTest::keyClicks(doc->Text1, "<p>neu</p>");
    ASSERT_TRUE(doc->geandert);

    vorschau();
    EXPECT_EQ(gezeigt(), QString("gespeichert\nneu"));
    EXPECT_EQ(readFile(pfad), QByteArray("<p>gespeichert</p>")); // nothing saved
    EXPECT_TRUE(doc->geandert);

    // Again from the document window: the same viewer shows the new text.
    QPointer<Quickview> erster = viewer();
    fensterWaehlen(doc->caption());
    doc->Text1->setText("<p>anders</p>");
    vorschau();
    // A second preview reuses the same viewer object. Only two subwindows exist: the document and
    // the viewer.
    EXPECT_EQ(viewer(), erster.data());
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(gezeigt(), QString("anders"));
    EXPECT_TRUE(d.dialogs->messages.empty());
}

TEST_F(QuickviewTest, EmptyDocumentGivesAnEmptyPageWithoutMessage) {
    Form2 *doc = neu();
    doc->Text1->setText(QString());
    vorschau();
    // An empty document still yields a copy holding only the appended CR LF.
    EXPECT_EQ(readFile(Quickview::tempPfad()), QByteArray("\r\n"));
    EXPECT_EQ(gezeigt(), QString());
    EXPECT_TRUE(d.dialogs->messages.empty());
}

// Closing the last document also closes the viewer and every tool window, and leaves the main
// window in its no-document state.
TEST_F(QuickviewTest, ClosingTheLastDocumentLetsTheViewerCloseItself) {
    Form2 *doc = neu();
    QPointer<QWidget> finden = werkzeugOeffnen("finden");
    vorschau();
    fensterWaehlen(doc->caption());
    ASSERT_TRUE(finden && finden->isVisible());

    trigger("schliessen");
    ASSERT_TRUE(warten([&] { return viewer() == nullptr; }));
    // One more pass of the event loop lets closes still pending finish before the subwindow list
    // is read.
    QApplication::processEvents();
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(hm().offenedokumente, 0);
    EXPECT_FALSE(QFileInfo::exists(Quickview::tempPfad()));
    EXPECT_TRUE(finden.isNull());
    EXPECT_FALSE(hm().offenFlag("finden"));
    // The state without a document.
    EXPECT_FALSE(main->leiste1->isVisible());
    EXPECT_FALSE(main->menu("bearbeiten")->menuAction()->isVisible());
    EXPECT_FALSE(main->action("vorschauquick")->isVisible());
    EXPECT_FALSE(main->knopf("Image53")->isEnabled());
    // Image47 returns to its editor position, even though the state without a document hides the
    // editing bars.
    EXPECT_EQ(main->knopf("Image47")->x(), platform::twipsToPixels(6120));
}

// The Image53 button starts the preview like the menu action, and an already open Quickview1 HTML
// viewer stays visible beside it.
TEST_F(QuickviewTest, ToolbarButtonStartsThePreviewAndTheHtmlViewerStaysShown) {
    const QString seite = writeFile("a.htm", "<p>a</p>");
    Quickview1::urlLaden("file:///" + seite);
    QPointer<QWidget> htmlViewer = main->geladenesFenster("quickview1");
    ASSERT_TRUE(htmlViewer && htmlViewer->isVisible());

    neu()->Text1->setText("<p>knopf</p>");
    main->knopf("Image53")->click();
    ASSERT_NE(viewer(), nullptr);
    ASSERT_TRUE(warten([&] { return !viewer()->HTML1->retrieving(); }));
    EXPECT_EQ(gezeigt(), QString("knopf"));
    ASSERT_TRUE(htmlViewer);
    EXPECT_TRUE(htmlViewer->isVisible());
}

namespace {

// Points the runtime folder somewhere for one test. Where that is no usable folder, Qt falls back
// on "runtime-<user>" in the temp folder: a file of that name there leaves no runtime folder.
class TempUmgebung {
public:
    // Saves both variables, sets the runtime folder to the given value and points TMPDIR at a
    // private temp folder. In that folder it writes a regular file named runtime-<user>, so Qt's
    // fallback finds a file where it needs a folder. getpwuid can return null; then the EXPECT
    // fails and no file is planted.
    explicit TempUmgebung(const QByteArray &wert)
        : runtime_(qgetenv("XDG_RUNTIME_DIR")), tmp_(qgetenv("TMPDIR")) {
        qputenv("XDG_RUNTIME_DIR", wert);
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        const passwd *user = ::getpwuid(::geteuid());
        EXPECT_TRUE(user);
        if (user)
            testing_support::writeFile(
                tmp.filePath(QStringLiteral("runtime-") + QString::fromLocal8Bit(user->pw_name)),
                "kein Ordner");
    }
    // qgetenv gives a null array for an unset variable, so TMPDIR is unset again rather than set
    // to an empty value.
    ~TempUmgebung() {
        qputenv("XDG_RUNTIME_DIR", runtime_);
        if (tmp_.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmp_);
    }

private:
    QByteArray runtime_;
    QByteArray tmp_;
    // Members are destroyed after the destructor body runs, so this folder still exists while the
    // variables are put back.
    QTemporaryDir tmp;
};

} // namespace

TEST_F(QuickviewTest, CopyGoesToTheWindowsDirectoryWhenTempCannotBeWritten) {
    const QString datei = writeFile("datei.txt", "x");
    // datei is a regular file, so no runtime folder can exist below it and the copy must fall back
    // elsewhere.
    TempUmgebung temp((datei + "/unter").toLocal8Bit());
    const QString ersatz = QDir(windowsverzeichnis()).filePath("tarsk.tmp");
    // Removed first, so a copy left by an earlier run cannot satisfy the check.
    QFile::remove(ersatz);

    neu()->Text1->setText("<p>ersatz</p>");
    vorschau();
    EXPECT_EQ(readFile(ersatz), QByteArray("<p>ersatz</p>\r\n"));
    EXPECT_EQ(viewer()->HTML1->url(), "file://" + ersatz); // an absolute path
    EXPECT_EQ(gezeigt(), QString("ersatz"));

    trigger("schliessen");
    EXPECT_TRUE(warten([&] { return viewer() == nullptr; }));
    // Only the runtime folder's copy is deleted.
    EXPECT_TRUE(QFileInfo::exists(ersatz));
    QFile::remove(ersatz);
    EXPECT_TRUE(d.dialogs->messages.empty());
}

TEST_F(QuickviewTest, NoPlaceForTheCopyGivesFehlerBeimLadenAndNoStalePage) {
    neu()->Text1->setText("<p>alt</p>");
    vorschau();
    fensterWaehlen("unbenannt1");
    active()->Text1->setText("<p>neu</p>");

    const QString datei = writeFile("datei.txt", "x");
    TempUmgebung temp((datei + "/unter").toLocal8Bit());
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    // XDG_CONFIG_HOME also points below a regular file, leaving no place for the copy at all. It
    // is restored right after the trigger, so the rest of the test sees the normal value.
    qputenv("XDG_CONFIG_HOME", (datei + "/config").toLocal8Bit());
    trigger("vorschauquick");
    qputenv("XDG_CONFIG_HOME", config);

    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(d.dialogs->messages[0].text, QString("Fehler beim Laden"));
    EXPECT_EQ(d.dialogs->messages[0].style, 48);
    EXPECT_EQ(d.dialogs->messages[0].title, QString("Pelmo"));
    // The old page is not passed off as the new text.
    EXPECT_EQ(active()->caption(), QString("unbenannt1"));
    expectEditorState(true);
    EXPECT_EQ(gezeigt(), QString("alt"));
}

TEST_F(QuickviewTest, CopyLivesInAFolderOfTheUsersOwnAndReplacesAPlantedLink) {
    const QString kopie = Quickview::tempPfad();
    const QFileInfo ordner(QFileInfo(kopie).path());
    EXPECT_EQ(ordner.filePath(), QFileInfo(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath());
    // Masking with 0x7777 keeps all four groups of Qt's permission bits. The comparison therefore
    // also says that group and others have none.
    EXPECT_EQ(ordner.permissions() & 0x7777, QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ExeOwner | QFile::ReadUser |
                                                 QFile::WriteUser | QFile::ExeUser);
    const QString opfer = writeFile("opfer.txt", "bleibt");
    QFile::remove(kopie);
    // A symlink to another file now stands where the copy goes. The preview must replace the link
    // rather than write through it.
    ASSERT_TRUE(QFile::link(opfer, kopie));

    neu()->Text1->setText("<p>kopie</p>");
    vorschau();
    EXPECT_EQ(readFile(opfer), QByteArray("bleibt"));
    EXPECT_FALSE(QFileInfo(kopie).isSymLink());
    EXPECT_EQ(readFile(kopie), QByteArray("<p>kopie</p>\r\n"));
    EXPECT_EQ(gezeigt(), QString("kopie"));
    EXPECT_TRUE(d.dialogs->messages.empty());
}

TEST_F(QuickviewTest, RuntimeFolderIsCreatedOnDemandForTheUserAlone) {
    const QString basis = dir.filePath("laufzeit");
    TempUmgebung temp(basis.toLocal8Bit());
    neu()->Text1->setText("<p>neu</p>");
    vorschau();
    const QFileInfo ordner(basis);
    // The missing runtime folder is created by the preview itself, with owner-only permissions,
    // and the copy is written inside it.
    ASSERT_TRUE(ordner.isDir());
    EXPECT_EQ(ordner.permissions() & 0x7777, QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ExeOwner | QFile::ReadUser |
                                                 QFile::WriteUser | QFile::ExeUser);
    EXPECT_EQ(readFile(QDir(basis).filePath("tarsk.tmp")), QByteArray("<p>neu</p>\r\n"));
}
