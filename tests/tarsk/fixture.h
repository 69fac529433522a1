#pragma once

#include "support/doubles.h"
#include "support/files.h"
#include "support/qtgtest.h"
#include "support/settings.h"

#include "dokument/form2.h"
#include "dokument/fortschritt.h"
#include "gemeinsam/hauptmodul.h"
#include "gemeinsam/werkzeugfenster.h"
#include "hauptfenster/mdiform1.h"
#include "platform/controls/richedit.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

// The real main window under the offscreen platform, with scripted dialogs.
class TarskTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::clearSettings();
        d = testing_doubles::Doubles::install();
        beforeLoad();
        main = new tarsk::MDIForm1;
        main->laden();
    }

    void TearDown() override {
        if (main) {
            for (tarsk::Form2 *doc : main->dokumente())
                doc->geandert = false;
            main->close();
            delete main;
        }
        QApplication::processEvents();
        // Stand-in tool windows a test registered do not outlive it.
        tarsk::fensterfabrikenLeeren();
        tarsk::werkzeugfensterEintragen();
    }

    virtual void beforeLoad() {}

    static void setSetting(const QString &key, const QString &value) {
        testing_support::setSetting(key, value);
    }

    void trigger(const char *name) { main->action(name)->trigger(); }

    tarsk::Form2 *neu() {
        trigger("neu");
        return main->aktivesDokument();
    }

    tarsk::Form2 *active() { return main->aktivesDokument(); }

    QString writeFile(const QString &name, const QByteArray &bytes) {
        return testing_support::writeFile(dir.filePath(name), bytes);
    }

    static QByteArray readFile(const QString &path) { return testing_support::readFile(path); }

    tarsk::Form2 *open(const QString &path) {
        d.dialogs->fileAnswers.push_back(path);
        trigger("offnen");
        return active();
    }

    // Runs the command, noting the progress bar's value at each turn of the event loop that
    // finds it shown.
    std::vector<int> progressDuring(const std::function<void()> &command) {
        std::vector<int> seen;
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (main->Pic->isVisible())
                seen.push_back(main->Pic->tag);
        });
        probe.start(0);
        command();
        probe.stop();
        return seen;
    }

    // Waits until the window holds the keyboard focus and keeps it: the window system activates
    // a tool window only after its owner has settled.
    static bool fokusIn(QWidget *fenster) {
        auto drin = [fenster] {
            QWidget *f = QApplication::focusWidget();
            return fenster && f && f->window() == fenster;
        };
        QTest::qWait(50);
        return QTest::qWaitFor(drin) && (QTest::qWait(20), drin());
    }

    std::vector<QString> captions() {
        std::vector<QString> out;
        for (auto *doc : main->dokumente())
            out.push_back(doc->caption());
        return out;
    }

    testing_doubles::Doubles d{};
    tarsk::MDIForm1 *main = nullptr;
    QTemporaryDir dir;
};
