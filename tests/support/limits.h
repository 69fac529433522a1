#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

// While it lives, no file of this process may grow beyond the limit: writes past it fail with
// EFBIG, as on a disk that has run full, instead of killing the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = old_;
        limit.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    struct rlimit old_ {};
    void (*previous_)(int) = SIG_DFL;
};

// What a forked child reports back.
constexpr int ChildPassed = 0;
constexpr int ChildSkipped = 77;

// Runs the body in a forked child (its own copy of the process) and gives its exit code; the
// child ends without running the test program's exit handlers.
inline int inChild(const std::function<int()> &body) {
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(body());
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Writes one line into a file of /proc; false where the system refuses it.
inline bool writeProc(const char *path, const QByteArray &line) {
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
           file.write(line) == line.size();
}

// In a child: a disk of the given size in kilobytes mounted on the folder, seen by this child
// only. An ordinary user mounts it as the root of a user namespace of its own, mapped to itself,
// so that its files stay the user's. False where the system lets no one mount (no user or mount
// namespaces).
inline bool mountSmallDisk(const QString &folder, int kilobytes) {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS) != 0)
            return false;
    } else if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
               !writeProc("/proc/self/setgroups", "deny") ||
               !writeProc("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1") ||
               !writeProc("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1")) {
        return false;
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    return ::mount("none", QFile::encodeName(folder).constData(), "tmpfs", 0,
                   options.constData()) == 0;
}

// In a child: from now on the user `nobody`, as a user without any privilege. False where there
// is no such user or the process may not change its user.
inline bool becomeNobody() {
    const struct passwd *nobody = ::getpwnam("nobody");
    if (!nobody)
        return false;
    return ::getuid() == nobody->pw_uid ||
           (::setgroups(0, nullptr) == 0 && ::setgid(nobody->pw_gid) == 0 &&
            ::setuid(nobody->pw_uid) == 0);
}

// Runs the body as a user without privileges: here where the test runs as one already, else the
// whole test runs again as nobody in a new process of this test program, the folder and
// everything in it given to nobody first. Not in a forked copy of this process: Qt's threads
// (the file panels' information gatherers, the thread pool) may hold a lock at the fork that the
// copy then waits on for ever. A failed expectation fails the test either way; ChildSkipped
// where there is no one to run as.
inline int asOrdinaryUser(const QString &folder, const std::function<void()> &body) {
    if (::geteuid() != 0) {
        body();
        return ChildPassed;
    }
    const struct passwd *nobody = ::getpwnam("nobody");
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!nobody || !test)
        return ChildSkipped;
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const QByteArray top = QFile::encodeName(folder);
    if (::chown(top.constData(), uid, gid) != 0)
        return ChildSkipped;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        (void)::lchown(QFile::encodeName(it.next()).constData(), uid, gid);

    // Everything the new process gets is made before the fork: after it, only system calls.
    std::vector<std::string> arguments = {"/proc/self/exe", std::string("--gtest_filter=") +
                                                                test->test_suite_name() + "." +
                                                                test->name()};
    // Its own home, where it may write; the runtime folder Qt makes for it.
    std::vector<std::string> environment = {"HOME=" + top.toStdString()};
    for (char **entry = environ; *entry; ++entry) {
        const std::string_view variable(*entry);
        if (!variable.starts_with("HOME=") && !variable.starts_with("XDG_RUNTIME_DIR="))
            environment.emplace_back(variable);
    }
    std::vector<char *> argv, envp;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    for (std::string &variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    ::fflush(nullptr);
    return inChild([&] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            return ChildSkipped;
        ::execve(argv[0], argv.data(), envp.data());
        return 127;
    });
}

// A child's result as a test sees it.
#define EXPECT_CHILD_PASSED(code, why)                                                             \
    do {                                                                                           \
        const int childCode = (code);                                                              \
        if (childCode == testing_support::ChildSkipped)                                            \
            GTEST_SKIP() << (why);                                                                 \
        EXPECT_EQ(childCode, testing_support::ChildPassed);                                        \
    } while (0)

} // namespace testing_support
