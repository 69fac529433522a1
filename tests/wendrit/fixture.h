#pragma once

#include "support/doubles.h"
#include "support/files.h"
#include "support/qtgtest.h"
#include "support/warten.h"

#include "editorsettings.h"
#include "paths.h"
#include "texitform.h"
#include "tmain.h"
#include "tmainaccess.h"

#include "platform/controls/richedit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <functional>
#include <utility>

// The real main window under the offscreen platform, with scripted dialogs and a private
// settings folder.
class WendritTest : public ::testing::Test {
protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        QFile::remove(wendrit::settingsFilePath());
        d = testing_doubles::Doubles::install();
        beforeStart();
        main = new wendrit::TMain(arguments);
    }

    void TearDown() override {
        delete main;
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QFile::remove(wendrit::settingsFilePath());
    }

    // Runs before the window is built: write a settings file, set arguments.
    virtual void beforeStart() {}

    wendrit::TMainAccess tmain() const { return wendrit::TMainAccess(*main); }

    void trigger(const char *name) {
        QAction *item = main->action(name);
        ASSERT_NE(item, nullptr) << name;
        item->trigger();
    }

    QString writeFile(const QString &name, const QByteArray &bytes) {
        return testing_support::writeFile(dir.filePath(name), bytes);
    }
    static QByteArray readFile(const QString &path) { return testing_support::readFile(path); }

    static void writeSettingsFile(const QByteArray &bytes) {
        QDir().mkpath(wendrit::WindowsDirectory());
        testing_support::writeFile(wendrit::settingsFilePath(), bytes);
    }

    void open(const QString &path) {
        d.dialogs->fileAnswers.push_back(path);
        trigger("Laden1");
    }

    // Writes a file, opens it and, when given, types a text at its start.
    QString openWritten(const QString &name, const QByteArray &bytes, const QString &typed = {}) {
        const QString path = writeFile(name, bytes);
        open(path);
        if (!typed.isEmpty())
            typeAtStart(typed);
        return path;
    }

    QString text() const { return tmain().Textbox()->text(); }
    QString panel(int i) const { return tmain().status()[i]->text(); }
    QStringList entries() const {
        QStringList out;
        for (int i = 0; i < tmain().dropdown()->count(); ++i)
            out << tmain().dropdown()->itemText(i);
        return out;
    }
    // An ordinary edit at the caret, like typing.
    void type(const QString &s) { tmain().Textbox()->setSelText(s); }
    void typeAtStart(const QString &s) {
        tmain().Textbox()->setSelStart(0);
        type(s);
    }

    // Acts on the exit dialog once it is shown modally.
    void onExitDialog(std::function<void(wendrit::Texitform &)> act) {
        QTimer::singleShot(0, main, [this, act] {
            ASSERT_TRUE(
                testing_support::warten([this] { return tmain().exitform()->isVisible(); }));
            act(*tmain().exitform());
        });
    }

    // Waits, as long as it takes, until the condition holds.
    template <class Condition> static void waitUntil(Condition condition) {
        while (!condition())
            QTest::qWait(5);
    }

    // The main window takes the keyboard, for its shortcuts and mnemonics.
    void activateMain() {
        main->activateWindow();
        waitUntil([this] { return QApplication::activeWindow() == main; });
    }

    bool closeProgram() {
        trigger("Beenden1");
        QApplication::processEvents();
        return !main->isVisible();
    }

    // Quits; the exit dialog, once shown, is left through the given button. What it listed.
    QStringList quitThrough(QPushButton *wendrit::Texitform::*button) {
        QStringList listed;
        onExitDialog([&listed, button](wendrit::Texitform &form) {
            for (int i = 0; i < form.list->count(); ++i)
                listed << form.list->item(i)->text();
            (form.*button)->click();
        });
        closeProgram();
        return listed;
    }

    // A new main window in place of the old one, started without a settings file, with the
    // dialogs' script and record emptied.
    void freshWindow() {
        delete main;
        QFile::remove(wendrit::settingsFilePath());
        main = new wendrit::TMain({});
        activateMain();
        d.dialogs->messages.clear();
        d.dialogs->messageAnswers.clear();
        d.dialogs->fileAnswers.clear();
        d.dialogs->onMessage = nullptr;
    }

    QStringList arguments;
    QTemporaryDir dir;
    testing_doubles::Doubles d{};
    wendrit::TMain *main = nullptr;
};

// Started in the test's folder with one of its files, named as it stands there.
class StartedInItsFolder : public WendritTest {
protected:
    StartedInItsFolder(QString name, QByteArray bytes)
        : name_(std::move(name)), bytes_(std::move(bytes)) {}
    void beforeStart() override {
        writeFile(name_, bytes_);
        folderBefore_ = QDir::currentPath();
        QDir::setCurrent(dir.path());
        arguments = QStringList{name_};
    }
    void TearDown() override {
        WendritTest::TearDown();
        QDir::setCurrent(folderBefore_);
    }

private:
    QString name_;
    QByteArray bytes_;
    QString folderBefore_;
};
