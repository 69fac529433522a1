/*
 * Builds a test harness around the program's frame window. SetUp removes the settings file,
 * installs the dialog and printer doubles, builds the frame with its dialogs and waits until the
 * frame is active. TearDown marks every document unmodified and then deletes the frame. The
 * helpers drive the frame as a user would: they click speed buttons by object name, trigger menu
 * items by a "|"-separated path of titles, and script the next modal dialog through a zero-delay
 * timer. File answers are queued on the dialog double before the command that asks for them is
 * run. EinfuegeTest adds one opened document with fixed text for the insertion commands.
 */
#pragma once

#include "support/doubles.h"
#include "support/files.h"
#include "support/lineprinterdouble.h"
#include "support/qtgtest.h"

#include "editform.h"
#include "frameform.h"
#include "programm.h"
#include "start.h"

#include "platform/controls/memo.h"
#include "platform/runtime/profile.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <vector>

// The real frame under the offscreen platform, with scripted dialogs and a recording printer.
class QuorrelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings file is removed before any frame exists, so each test starts with a frame
        // that finds no settings unless beforeFrame writes one.
        QFile::remove(iniPfad());
        d = testing_doubles::Doubles::install();
        drucker = testing_doubles::RecordingLinePrinter::install();
        // The hook runs after the doubles are installed and before the frame is built, so a
        // derived fixture can put files or answers in place for the frame to see at creation.
        beforeFrame();
        frame = new quorrel::FrameForm;
        quorrel::dialogeErzeugen(*frame);
        frame->show();
        frame->activateWindow();
        // Fails the test if the frame never becomes the active window; the keyboard and focus
        // steps in the tests depend on that.
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
    }

    void TearDown() override {
        if (frame) {
            // Clearing the modified flag means no document of the frame holds unsaved changes when
            // the frame is deleted.
            for (quorrel::EditForm *doc : frame->dokumente())
                doc->Editor->setModified(false);
            delete frame.data();
        }
        flush();
        QFile::remove(iniPfad());
    }

    virtual void beforeFrame() {}

    static void flush() {
        // Events are processed, then deferred deletes are delivered explicitly, because
        // processEvents alone does not run deleteLater requests posted at the same loop level. The
        // last pass handles events that those deletions post.
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    static QString iniPfad() { return platform::profile::location("quorrel.INI"); }

    QString pfad(const QString &name) const { return dir.filePath(name); }
    QString writeFile(const QString &name, const QByteArray &bytes) {
        return testing_support::writeFile(pfad(name), bytes);
    }
    static QByteArray readFile(const QString &path) { return testing_support::readFile(path); }

    quorrel::EditForm *neu() { return frame->neuesDokument(); }

    // Opens through the button "Datei öffnen"; the new current document, if any.
    quorrel::EditForm *oeffnen(const QString &path) {
        // The path must be queued before the click, since the open command takes its answer from
        // the double's queue while the click runs. If the open is cancelled or fails, the result
        // is the document that was active before, or null.
        d.dialogs->fileAnswers.push_back(path);
        klick("bOpen");
        return frame->aktivesDokument();
    }

    QToolButton *knopf(const char *name) {
        QToolButton *k = frame->knopf(name);
        // A missing name is reported as a failure that carries the name, and null is returned.
        EXPECT_NE(k, nullptr) << name;
        return k;
    }
    void klick(const char *name) { knopf(name)->click(); }

    QStringList menuTitel() const {
        QStringList titel;
        for (QAction *a : frame->menuBar()->actions())
            titel << a->text();
        return titel;
    }

    // The item at a path of titles in the menu bar, "&Datei|&Neu|&Quick Page".
    QAction *eintrag(const QString &pfad) const {
        // Walks the menus one title at a time. At each level it takes the last action whose text
        // matches exactly, including the "&", and steps into that action's submenu if it has one.
        // It returns null at the first title that is not found. For "&Datei|&Neu|&Quick Page" it
        // goes from the bar to Datei, from Datei to the Neu submenu, and from there to the item.
        const QStringList teile = pfad.split(u'|');
        QList<QAction *> ebene = frame->menuBar()->actions();
        QAction *gefunden = nullptr;
        for (const QString &teil : teile) {
            gefunden = nullptr;
            for (QAction *a : ebene)
                if (a->text() == teil)
                    gefunden = a;
            if (!gefunden)
                return nullptr;
            if (gefunden->menu())
                ebene = gefunden->menu()->actions();
        }
        return gefunden;
    }

    void ausloesen(const QString &pfad) {
        QAction *a = eintrag(pfad);
        // ASSERT in a void helper ends only this helper; the calling test goes on.
        ASSERT_NE(a, nullptr) << pfad.toStdString();
        a->trigger();
    }

    // The names of the enabled speed buttons.
    QStringList freigegeben() const {
        QStringList namen;
        for (QToolButton *k : frame->speedButtons())
            if (k->isEnabled())
                namen << k->objectName();
        return namen;
    }

    // Runs `schritt` on the modal dialog that the next command opens; a dialog the step leaves
    // open is cancelled.
    static void imDialog(std::function<void(QDialog *)> schritt) {
        // The zero-delay timer fires inside the modal dialog's own event loop, so imDialog must be
        // called before the command that opens the dialog. Rejecting a dialog the step left open
        // lets exec return and the command finish.
        QTimer::singleShot(0, [schritt] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no dialog open";
                return;
            }
            schritt(dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
    }

    int alleKnoepfe() const { return int(frame->speedButtons().size()); }

    testing_doubles::Doubles d{};
    testing_doubles::RecordingLinePrinter *drucker = nullptr;
    // The QPointer becomes null if the frame is destroyed by other code, so TearDown deletes it
    // only while it still exists.
    QPointer<quorrel::FrameForm> frame;
    // The temporary directory and the files written into it are removed when the fixture is
    // destroyed.
    QTemporaryDir dir;
};

// A loaded document holding "vor Wort nach", for the commands that insert into it.
class EinfuegeTest : public QuorrelTest {
protected:
    quorrel::EditForm *dokument = nullptr;
    void SetUp() override {
        QuorrelTest::SetUp();
        dokument = oeffnen(writeFile("e.htm", "vor Wort nach"));
        ASSERT_NE(dokument, nullptr);
    }

    // Before each case: the loaded text, unmodified, with the given selection.
    void zuruecksetzen(int start, int laenge) {
        // Each case of a loop starts from the same state. zuruecksetzen(4, 4) selects "Wort", the
        // characters at positions 4 to 7 of "vor Wort nach".
        dokument->Editor->setText("vor Wort nach");
        dokument->Editor->setModified(false);
        dokument->Editor->select(start, laenge);
    }
};
