/*
 * Test doubles replace the platform's dialogs, launcher, printing and clock. Each dialog call is
 * recorded, then answered from the front of its queue, and an empty queue counts as unscripted.
 * install hands ownership to the platform and returns raw pointers, so a test can script answers
 * and read the records.
 */
#include "doubles.h"

#include "platform/services/services.h"

namespace testing_doubles {

namespace {
// On an empty queue the call counts as unscripted and returns nullopt, which is a cancelled
// dialog.
template <class T> std::optional<T> next(std::deque<std::optional<T>> &queue, int &unscripted) {
    if (queue.empty()) {
        ++unscripted;
        return std::nullopt;
    }
    auto value = queue.front();
    queue.pop_front();
    return value;
}
} // namespace

int ScriptedDialogs::messageBox(QWidget *, const QString &text, int style, const QString &title) {
    MessageCall call{text, style, title};
    messages.push_back(call);
    // The hook runs after the call is recorded but before its answer returns, so it sees the
    // windows while the box is open.
    if (onMessage)
        onMessage(call);
    if (messageAnswers.empty()) {
        ++unscripted;
        // An unscripted message gets a refusing answer chosen by the low three bits of its style:
        // Cancel where the style offers it, No for YesNo, and Ok otherwise.
        switch (style & 7) {
        case platform::mb::YesNoCancel:
        case platform::mb::OkCancel:
            return platform::mb::Cancel;
        case platform::mb::YesNo:
            return platform::mb::No;
        default:
            return platform::mb::Ok;
        }
    }
    int answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::inputBox(QWidget *, const QString &prompt,
                                                 const QString &title, const QString &initial) {
    inputCalls.push_back({prompt, title, initial});
    return next(inputAnswers, unscripted);
}

std::optional<QString> ScriptedDialogs::openFile(QWidget *, const platform::FileDialogRequest &r) {
    fileCalls.push_back({false, r});
    return next(fileAnswers, unscripted);
}

std::optional<QString> ScriptedDialogs::saveFile(QWidget *, const platform::FileDialogRequest &r) {
    fileCalls.push_back({true, r});
    return next(fileAnswers, unscripted);
}

std::optional<QColor> ScriptedDialogs::chooseColor(QWidget *,
                                                   const platform::ColorDialogRequest &r) {
    colorCalls.push_back(r);
    return next(colorAnswers, unscripted);
}

std::optional<QFont> ScriptedDialogs::chooseFont(QWidget *, const QFont &) {
    return next(fontAnswers, unscripted);
}

std::optional<int> RecordingPrinting::printDialog(QWidget *) {
    ++printDialogs;
    // Empty print and setup queues answer nullopt or false without counting as unscripted.
    if (printAnswers.empty())
        return std::nullopt;
    auto answer = printAnswers.front();
    printAnswers.pop_front();
    return answer;
}

bool RecordingPrinting::setupDialog(QWidget *) {
    ++setupDialogs;
    if (setupAnswers.empty())
        return false;
    bool answer = setupAnswers.front();
    setupAnswers.pop_front();
    return answer;
}

qint64 FakeClock::ticks() const {
    // With msPerReading set to 10, successive readings give 10, 20, 30; steady_ is mutable because
    // ticks is const.
    if (!msPerReading)
        return platform::SystemClock().ticks();
    steady_ += *msPerReading;
    return steady_;
}

Doubles Doubles::install() {
    auto dialogs = std::make_unique<ScriptedDialogs>();
    auto launcher = std::make_unique<RecordingLauncher>();
    auto printing = std::make_unique<RecordingPrinting>();
    auto clock = std::make_unique<FakeClock>();
    // The pointers are taken before ownership moves to the platform.
    Doubles d{dialogs.get(), launcher.get(), printing.get(), clock.get()};
    platform::installDialogs(std::move(dialogs));
    platform::installLauncher(std::move(launcher));
    platform::installPrinting(std::move(printing));
    platform::installClock(std::move(clock));
    return d;
}

} // namespace testing_doubles
