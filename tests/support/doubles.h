#pragma once

#include "platform/services/clock.h"
#include "platform/services/dialogs.h"
#include "platform/services/launcher.h"
#include "platform/services/printing.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace testing_doubles {

struct MessageCall {
    QString text;
    int style = 0;
    QString title;
};

struct InputCall {
    QString prompt;
    QString title;
    QString initial;
};

struct FileCall {
    bool save = false;
    platform::FileDialogRequest request;
};

// Answers every modal question from a script and records what was asked.
class ScriptedDialogs : public platform::Dialogs {
public:
    std::deque<int> messageAnswers;
    std::deque<std::optional<QString>> fileAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<std::optional<QColor>> colorAnswers;
    std::deque<std::optional<QFont>> fontAnswers;
    // Runs while a message box is "open", to look at the windows at that moment.
    std::function<void(const MessageCall &)> onMessage;

    std::vector<MessageCall> messages;
    std::vector<InputCall> inputCalls;
    std::vector<FileCall> fileCalls;
    std::vector<platform::ColorDialogRequest> colorCalls;
    int unscripted = 0;

    int messageBox(QWidget *parent, const QString &text, int style, const QString &title) override;
    std::optional<QString> inputBox(QWidget *parent, const QString &prompt, const QString &title,
                                    const QString &initial) override;
    std::optional<QString> openFile(QWidget *parent,
                                    const platform::FileDialogRequest &request) override;
    std::optional<QString> saveFile(QWidget *parent,
                                    const platform::FileDialogRequest &request) override;
    std::optional<QColor> chooseColor(QWidget *parent,
                                      const platform::ColorDialogRequest &request) override;
    std::optional<QFont> chooseFont(QWidget *parent, const QFont &initial) override;
};

struct LaunchCall {
    QString program;
    QStringList arguments;
};

class RecordingLauncher : public platform::Launcher {
public:
    bool result = true;
    std::vector<LaunchCall> calls;
    bool startDetached(const QString &program, const QStringList &arguments) override {
        calls.push_back({program, arguments});
        return result;
    }
};

struct PrintJob {
    QString text;
    int copies = 0;
};

class RecordingPrinting : public platform::Printing {
public:
    std::deque<std::optional<int>> printAnswers;
    std::deque<bool> setupAnswers;
    int printDialogs = 0;
    int setupDialogs = 0;
    std::vector<PrintJob> jobs;

    std::optional<int> printDialog(QWidget *) override;
    bool setupDialog(QWidget *) override;
    void printText(const QString &text, int copies) override { jobs.push_back({text, copies}); }
    // A job of single lines is kept as its text, each line ended by CR LF.
    void beginJob() override { jobs.push_back({QString(), 1}); }
    void printLine(const QString &line) override { jobs.back().text += line + "\r\n"; }
    void newPage() override {}
    void endJob() override {}
    int columns() override { return 80; }
};

class FakeClock : public platform::Clock {
public:
    QDateTime current = QDateTime(QDate(2026, 12, 14), QTime(15, 30, 45));
    std::vector<int> sleeps;
    // Unset: the steady clock runs as the system's does. Set: every reading moves it on by
    // so many milliseconds, whatever the machine's speed.
    std::optional<qint64> msPerReading;
    QDateTime now() const override { return current; }
    qint64 ticks() const override;
    void sleep(int ms) override { sleeps.push_back(ms); }

private:
    mutable qint64 steady_ = 0;
};

// Installs fresh doubles and keeps pointers to them for the test.
struct Doubles {
    ScriptedDialogs *dialogs;
    RecordingLauncher *launcher;
    RecordingPrinting *printing;
    FakeClock *clock;
    static Doubles install();
};

} // namespace testing_doubles
