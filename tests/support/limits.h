#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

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

// In a child: a disk of the given size in kilobytes mounted on the folder, seen by this child
// only. False where the system lets no one mount (no user or mount namespaces).
inline bool mountSmallDisk(const QString &folder, int kilobytes) {
    const int spaces = ::geteuid() == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS;
    if (::unshare(spaces) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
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

// A child's result as a test sees it.
#define EXPECT_CHILD_PASSED(code, why)                                                             \
    do {                                                                                           \
        const int childCode = (code);                                                              \
        if (childCode == testing_support::ChildSkipped)                                            \
            GTEST_SKIP() << (why);                                                                 \
        EXPECT_EQ(childCode, testing_support::ChildPassed);                                        \
    } while (0)

} // namespace testing_support
