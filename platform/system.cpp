/*
 * Wraps process-wide desktop state: the wait cursor as one override, running pending events (also
 * paced by the installed clock), per-user folders created on demand, and the help message box.
 * Pacing reads clock(), so a test clock installed through services decides when events run.
 */
#include "system.h"

#include "clock.h"
#include "dialogs.h"
#include "services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

void setHourglass() {
    // Checked first, so repeated calls push no second override.
    if (!QApplication::overrideCursor())
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void setDefaultPointer() {
    // Qt stacks overrides; popping until none is left also clears ones pushed elsewhere.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

bool hourglassShown() { return QApplication::overrideCursor() != nullptr; }

void doEvents() { QCoreApplication::processEvents(); }

void PacedEvents::step() {
    // A negative lastRun_ means events have not run yet, so the first step runs them; with
    // lastRun_ 100, a step at tick 104 skips and one at tick 105 runs.
    if (lastRun_ < 0 || clock().ticks() - lastRun_ >= everyMs)
        finish();
}

void PacedEvents::finish() {
    doEvents();
    lastRun_ = clock().ticks();
}

namespace {

QString ensured(QStandardPaths::StandardLocation location) {
    QString path = QStandardPaths::writableLocation(location);
    // An empty location comes back unchanged, and nothing is created.
    if (!path.isEmpty())
        QDir().mkpath(path);
    return path;
}

} // namespace

QString windowsDirectory() { return ensured(QStandardPaths::AppConfigLocation); }

QString programFolder() { return ensured(QStandardPaths::AppDataLocation); }

QString tempFolder() {
    // Fixed file names in a shared temp folder let another user plant a link there: the user's
    // runtime folder, which nobody else can write, stands in for it.
    const QString path = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (path.isEmpty())
        return {};
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // lstat does not follow a symbolic link, so a link fails the directory test below.
    if (::lstat(native.constData(), &st) != 0) {
        if (::mkdir(native.constData(), 0700) != 0 || ::lstat(native.constData(), &st) != 0)
            return {};
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return {};
    // Any other mode, such as 0755, is narrowed to 0700; a failing chmod gives the empty result.
    if ((st.st_mode & 07777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        return {};
    return path;
}

void showHelp(QWidget *parent, const QString &helpFile, int command, const QString &title) {
    constexpr int helpQuit = 2;
    constexpr int helpOnHelp = 4;
    if (command == helpQuit)
        return;
    QString text;
    if (command == helpOnHelp) {
        text = QStringLiteral("Die Hilfe zur Hilfe ist auf diesem System nicht verfügbar.");
    } else {
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(helpFile);
        text = QFileInfo(path).isFile()
                   ? QStringLiteral("Die Hilfedatei %1 kann auf diesem System nicht angezeigt "
                                    "werden.")
                         .arg(helpFile)
                   : QStringLiteral("Die Hilfedatei %1 wurde nicht gefunden.").arg(helpFile);
    }
    dialogs().messageBox(parent, text, mb::OkOnly | mb::Information, title);
}

} // namespace platform
