#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <csignal>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

// A FIFO that a blocked writer cannot hang the test on: if the writer is still busy after the
// time limit, the watchdog opens the reading end, which frees it, and the test fails.
class WatchedFifo {
public:
    explicit WatchedFifo(const QString &path, std::chrono::seconds limit = std::chrono::seconds(5))
        : path_(path) {
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
        watchdog_ = std::thread([this, limit] {
            std::unique_lock lock(mutex_);
            if (done_.wait_for(lock, limit, [this] { return finished_; }))
                return;
            blocked_ = true;
            // Opening the other end lets the writer's open return; draining lets it finish.
            const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_NONBLOCK);
            if (fd >= 0) {
                lock.unlock();
                char buffer[4096];
                for (int i = 0; i < 200; ++i) {
                    while (::read(fd, buffer, sizeof buffer) > 0) {
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
                ::close(fd);
            }
        });
    }
    ~WatchedFifo() {
        finish();
        watchdog_.join();
    }

    const QString &path() const { return path_; }

    // Call once the command under test has returned: true when it never blocked on the FIFO.
    bool finish() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        return !blocked_;
    }

private:
    QString path_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    bool blocked_ = false;
    std::thread watchdog_;
};

// A FIFO that answers whoever opens it for reading with `content` and the end of the file, so a
// reader that should have left it alone gets its bytes instead of hanging the test; opened()
// tells whether one came. It waits for readers as long as it lives, without a time limit.
class AnsweringFifo {
public:
    AnsweringFifo(const QString &path, const QByteArray &content) : path_(path) {
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
        answerer_ = std::thread([this, content] {
            // A reader that leaves early must not end the test process.
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
            while (!stop_) {
                // Opens only while a reader waits at the other end; the pause between tries lets
                // the reader see the end of the file.
                const int fd = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    opened_ = true;
                    [[maybe_unused]] const auto written =
                        ::write(fd, content.constData(), size_t(content.size()));
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    ~AnsweringFifo() {
        stop_ = true;
        answerer_.join();
    }

    bool opened() const { return opened_; }

private:
    QString path_;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> opened_ = false;
    std::thread answerer_;
};

} // namespace testing_support
