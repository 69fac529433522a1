/*
 * Gives each test the real main window and a printer double, through a gtest fixture. SetUp
 * installs the scripted doubles, hands a SelectionPrinting to the printing service while keeping
 * its pointer as printer and d.printing, empties the clipboard and starts the program; TearDown
 * ends it. Helpers drive the program by named actions and toolbar buttons, and queue a file answer
 * before each command that asks for a file. They also read and write files in a temporary
 * directory owned by the fixture. Tests queue answers in d.dialogs or printer before the command
 * that takes them.
 */
#pragma once

#include "support/doubles.h"
#include "support/files.h"
#include "support/qtgtest.h"
#include "support/warten.h"

#include "frmchild.h"
#include "frmedit.h"
#include "platform/controls/richedit.h"
#include "platform/services/services.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QToolBar>

#include <deque>
#include <memory>

// The printer double that also answers the selection choice of the print dialog.
class SelectionPrinting : public testing_doubles::RecordingPrinting {
public:
    // Answers taken front first; once the queue is empty, each further dialog returns nullopt, as
    // a cancel.
    std::deque<std::optional<platform::PrintChoice>> choices;
    std::vector<bool> presets;
    // Records the preset and counts the dialog before taking a choice: with two choices queued,
    // the third call still counts but returns nullopt.
    std::optional<platform::PrintChoice> selectionPrintDialog(QWidget *, bool preset) override {
        presets.push_back(preset);
        ++printDialogs;
        if (choices.empty())
            return std::nullopt;
        auto choice = choices.front();
        choices.pop_front();
        return choice;
    }
};

// The real main window under the offscreen platform, with scripted dialogs; the information box
// of the start is answered and forgotten.
class KodrinTest : public ::testing::Test {
protected:
    void SetUp() override {
        d = testing_doubles::Doubles::install();
        // The pointer is read before the move, because the unique_ptr is empty after std::move.
        auto drucker = std::make_unique<SelectionPrinting>();
        printer = drucker.get();
        d.printing = drucker.get();
        platform::installPrinting(std::move(drucker));
        // Text left by an earlier test must not reach a paste in this one.
        QGuiApplication::clipboard()->clear();
        programmStarten();
    }

    void TearDown() override { programmBeenden(); }

    void programmStarten() {
        main = new kodrin::frmEdit;
        main->starten();
        main->activateWindow();
        // Key events and modal dialogs need the main window active; clearing the messages
        // afterwards leaves the start box out of every count.
        testing_support::warten([this] { return QApplication::activeWindow() == main; });
        d.dialogs->messages.clear();
    }

    // Ends the program without a question; the clipboard is emptied as it would be by its end.
    void programmBeenden() {
        // With Changed false, closing asks no save question that no answer is queued for.
        for (kodrin::frmChild *doc : main->dokumente())
            doc->Changed = false;
        main->close();
        delete main;
        // Runs pending deleteLater deletions, so windows of this test are gone before the next one
        // starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QGuiApplication::clipboard()->clear();
    }

    void trigger(const char *name) { main->action(QString::fromUtf8(name))->trigger(); }
    void toolbar(int leiste, int index) { main->knopf(leiste, index)->trigger(); }

    kodrin::frmChild *neu() {
        trigger("mnu_Neu");
        return main->aktivesDokument();
    }

    kodrin::frmChild *open(const QString &path) {
        // Queued before the command, so its file dialog gets this path.
        d.dialogs->fileAnswers.push_back(path);
        trigger("mnu_Load");
        return main->aktivesDokument();
    }

    QString path(const QString &name) const { return dir.filePath(name); }
    QString writeFile(const QString &name, const QByteArray &bytes) {
        return testing_support::writeFile(path(name), bytes);
    }
    static QByteArray readFile(const QString &p) { return testing_support::readFile(p); }

    static QString clipboard() { return QGuiApplication::clipboard()->text(); }
    static void setClipboard(const QString &text) { QGuiApplication::clipboard()->setText(text); }

    // The document lives in a QMdiSubWindow; closing that window takes the program's own close
    // path, including any save question.
    void closeDocument(kodrin::frmChild *doc) {
        qobject_cast<QMdiSubWindow *>(doc->parentWidget())->close();
    }

    // Undo counts as available when its menu item is enabled.
    bool undoOn() const { return main->action(QStringLiteral("mnu_Undo"))->isEnabled(); }

    // Removed with the fixture, so files never pass from one test to the next.
    QTemporaryDir dir;
    testing_doubles::Doubles d{};
    SelectionPrinting *printer = nullptr;
    kodrin::frmEdit *main = nullptr;
};
