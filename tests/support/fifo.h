#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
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

} // namespace testing_support
