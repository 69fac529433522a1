#include "platform/text/textfile.h"

#include "platform/runtime/runtimeerror.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::textfile {

qint64 length(const QString &path) {
    QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || !info.isFile())
        throw RuntimeError(err::FileNotFound);
    return info.size();
}

QByteArray readAll(const QString &path) {
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        throw RuntimeError(err::FileNotFound);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(err::PermissionDenied);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw RuntimeError(err::PathFileAccess);
    return bytes;
}

namespace {

// A descriptor that is closed however the save ends.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Closing can report a write the kernel could not finish.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Pieces are gathered into writes of this size: a write per line would cost more than the text.
constexpr qsizetype writeSize = qsizetype(1) << 18;

// Written bytes are handed on to the disk in steps of this size.
constexpr qint64 writebackSize = qint64(8) << 20;

// Writes what a source gives from where the descriptor stands and counts it; a write that stops
// short (a full disk, EFBIG) fails the rest. Plain writes, not positioned ones: a terminal cannot
// seek.
class DescriptorSink final : public Sink {
public:
    explicit DescriptorSink(int fd) : fd_(fd), buffer_(new char[writeSize]) {}
    bool put(QByteArrayView bytes) override {
        if (bytes.isEmpty())
            return !failed_;
        if (held_ + bytes.size() > writeSize) {
            if (!flush())
                return false;
            if (bytes.size() >= writeSize)
                return writeOut(bytes.data(), bytes.size());
        }
        std::memcpy(buffer_.get() + held_, bytes.data(), size_t(bytes.size()));
        held_ += bytes.size();
        return !failed_;
    }
    // False when any byte did not reach the file.
    bool flush() {
        const qsizetype held = held_;
        held_ = 0;
        return writeOut(buffer_.get(), held);
    }
    qint64 written() const { return written_; }

private:
    bool writeOut(const char *data, qsizetype left) {
        while (left > 0 && !failed_) {
            const ssize_t n = ::write(fd_, data, size_t(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                failed_ = true;
                break;
            }
            data += n;
            left -= n;
            written_ += n;
        }
        // The disk starts on what is written while the rest is being made: the sync at the end
        // then waits for less. A device that cannot do it is written all the same.
        if (written_ - started_ >= writebackSize) {
            (void)::sync_file_range(fd_, started_, written_ - started_, SYNC_FILE_RANGE_WRITE);
            started_ = written_;
        }
        return !failed_;
    }

    int fd_;
    std::unique_ptr<char[]> buffer_;
    qsizetype held_ = 0;
    qint64 written_ = 0;
    qint64 started_ = 0; // what the disk was asked to write so far
    bool failed_ = false;
};

class CountingSink final : public Sink {
public:
    bool put(QByteArrayView bytes) override {
        size += bytes.size();
        return true;
    }
    qint64 size = 0;
};

qint64 sizeOf(const Source &source) {
    CountingSink counter;
    source(counter);
    return counter.size;
}

// Every byte of the source from where the descriptor stands; `size` takes how many were written.
bool writeAll(int fd, const Source &source, qint64 &size) {
    DescriptorSink sink(fd);
    source(sink);
    const bool written = sink.flush();
    size = sink.written();
    return written;
}

// The bytes, flushed to the disk and the descriptor closed: only then is the text safe.
bool writeDurably(Descriptor &file, const Source &source, qint64 &size) {
    return writeAll(file.get(), source, size) && ::ftruncate(file.get(), off_t(size)) == 0 &&
           ::fsync(file.get()) == 0 && file.close();
}

// A file made beside the target. Making the text can fail as well as writing it: unless it is
// kept, the file goes again however the save ends.
class Beside {
public:
    Beside() = default;
    Beside(const Beside &) = delete;
    Beside &operator=(const Beside &) = delete;
    ~Beside() {
        if (!kept_)
            remove();
    }
    bool exists() const { return !name_.isEmpty(); }
    const QByteArray &name() const { return name_; }
    void keep() { kept_ = true; }
    void remove() {
        if (exists())
            ::unlink(name_.constData());
        name_.clear();
    }

    // A new file beside the target, named after it; -1 with errno where the folder refuses one.
    int create(const QByteArray &target, mode_t mode) {
        static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        for (int attempt = 0; attempt < 100; ++attempt) {
            QByteArray name = target + '.';
            for (int i = 0; i < 6; ++i)
                name += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd >= 0)
                name_ = name;
            if (fd >= 0 || errno != EEXIST)
                return fd;
        }
        return -1;
    }

private:
    QByteArray name_;
    bool kept_ = false;
};

void syncFolder(const QByteArray &target) {
    const QByteArray folder =
        QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath());
    Descriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        (void)::fsync(dir.get());
}

// Overwrites the file where it stands, so that every hard link of it sees the new text. The new
// size is reserved before the first old byte is touched: a full disk fails with the old text
// whole. Where the write still fails part-way, the complete text stays in the copy.
void writeThrough(const QByteArray &target, const Source &source, qint64 size, Beside &copy) {
    Descriptor file(::open(target.constData(), O_WRONLY | O_CLOEXEC));
    if (file.get() < 0)
        throw RuntimeError(err::PermissionDenied);
    if (size > 0 && ::posix_fallocate(file.get(), 0, off_t(size)) != 0)
        throw RuntimeError(err::DiskFull);
    copy.keep();
    if (!writeDurably(file, source, size))
        throw RuntimeError(err::DiskFull);
    copy.remove();
}

// Writes the new text beside the file first, so that a failure up to the in-place write loses
// nothing; a folder that takes no new file leaves the in-place write alone, the size measured
// beforehand.
void saveInPlace(const QByteArray &target, const Source &source) {
    Beside copy;
    Descriptor file(copy.create(target, 0600));
    qint64 size = 0;
    if (file.get() < 0)
        size = sizeOf(source);
    else if (!writeDurably(file, source, size))
        throw RuntimeError(err::DiskFull);
    writeThrough(target, source, size, copy);
}

void saveReplacing(const QByteArray &target, const Source &source, const struct stat *old) {
    Beside temporary;
    // A new file gets the permissions of any file the user creates; an old one keeps its own.
    Descriptor file(temporary.create(target, old ? 0600 : 0666));
    if (file.get() < 0) {
        const int error = errno;
        // A writable file in a folder the user may not write: written where it stands.
        if (old && (error == EACCES || error == EPERM) && ::access(target.constData(), W_OK) == 0) {
            writeThrough(target, source, sizeOf(source), temporary);
            return;
        }
        const QFileInfo folder(QFileInfo(QFile::decodeName(target)).absolutePath());
        throw RuntimeError(folder.isDir() ? err::PermissionDenied : err::PathNotFound);
    }
    if (old) {
        (void)::fchmod(file.get(), old->st_mode & 07777);
        // The owner where the user may give it; where not, the file is the user's own.
        if (old->st_uid != ::geteuid() || old->st_gid != ::getegid())
            (void)::fchown(file.get(), old->st_uid, old->st_gid);
    }
    qint64 size = 0;
    if (!writeDurably(file, source, size))
        throw RuntimeError(err::DiskFull);
    if (::rename(temporary.name().constData(), target.constData()) != 0)
        throw RuntimeError(err::PathFileAccess);
    temporary.keep();
    syncFolder(target);
}

// Where a name is a symbolic link, the file it names is replaced and the link stays.
QByteArray resolved(const QByteArray &path) {
    char *real = ::realpath(path.constData(), nullptr);
    if (!real)
        return path;
    QByteArray out(real);
    ::free(real);
    return out;
}

} // namespace

void saveAtomic(const QString &path, const Source &source, Links links) {
    if (path.isEmpty())
        throw RuntimeError(err::BadFileName);
    QByteArray native = QFile::encodeName(path);
    struct stat old {};
    if (links == Links::Replace && ::lstat(native.constData(), &old) == 0 && S_ISLNK(old.st_mode)) {
        // A link planted in place of the file: the link goes, the file it names stays untouched.
        if (::unlink(native.constData()) != 0)
            throw RuntimeError(err::PermissionDenied);
    }
    if (::stat(native.constData(), &old) != 0) {
        saveReplacing(native, source, nullptr);
        return;
    }
    if (S_ISCHR(old.st_mode)) {
        // A terminal or similar device cannot be replaced by a rename; write it in place.
        Descriptor device(::open(native.constData(), O_WRONLY | O_CLOEXEC));
        if (device.get() < 0)
            throw RuntimeError(err::PermissionDenied);
        qint64 size = 0;
        if (!writeAll(device.get(), source, size) || !device.close())
            throw RuntimeError(err::DiskFull);
        return;
    }
    // A FIFO would block for ever, a folder or socket cannot hold the text: never opened.
    if (!S_ISREG(old.st_mode))
        throw RuntimeError(err::PathFileAccess);
    native = resolved(native);
    // A rename over the file needs only the folder's permission; the file's own is what the user
    // set to protect it.
    if (::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) != 0)
        throw RuntimeError(err::PermissionDenied);
    if (old.st_nlink > 1 && links == Links::Follow)
        saveInPlace(native, source);
    else
        saveReplacing(native, source, &old);
}

void saveAtomic(const QString &path, const QByteArray &bytes, Links links) {
    saveAtomic(
        path, [&bytes](Sink &sink) { sink.put(bytes); }, links);
}

} // namespace platform::textfile
