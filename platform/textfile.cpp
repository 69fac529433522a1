#include "textfile.h"

#include "runtimeerror.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>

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

// Every byte from where the descriptor stands; a write that stops short (a full disk, EFBIG)
// fails. Plain writes, not positioned ones: a terminal cannot seek.
bool writeAll(int fd, const QByteArray &bytes) {
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        left -= n;
    }
    return true;
}

// The bytes, flushed to the disk and the descriptor closed: only then is the text safe.
bool writeDurably(Descriptor &file, const QByteArray &bytes) {
    return writeAll(file.get(), bytes) && ::ftruncate(file.get(), off_t(bytes.size())) == 0 &&
           ::fsync(file.get()) == 0 && file.close();
}

// A new file beside the target, named after it; -1 with errno where the folder refuses one.
int createBeside(const QByteArray &target, QByteArray &name, mode_t mode) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + '.';
        for (int i = 0; i < 6; ++i)
            name += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

void syncFolder(const QByteArray &target) {
    const QByteArray folder =
        QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath());
    Descriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        (void)::fsync(dir.get());
}

// Overwrites the file where it stands, so that every hard link of it sees the new text. The new
// size is reserved before the first old byte is touched: a full disk fails with the old text
// whole. Where the write still fails part-way, the complete text stays in the named copy.
void writeThrough(const QByteArray &target, const QByteArray &bytes, const QByteArray &copy) {
    Descriptor file(::open(target.constData(), O_WRONLY | O_CLOEXEC));
    if (file.get() < 0)
        throw RuntimeError(err::PermissionDenied);
    if (!bytes.isEmpty() && ::posix_fallocate(file.get(), 0, off_t(bytes.size())) != 0) {
        if (!copy.isEmpty())
            ::unlink(copy.constData());
        throw RuntimeError(err::DiskFull);
    }
    if (!writeDurably(file, bytes))
        throw RuntimeError(err::DiskFull);
    if (!copy.isEmpty())
        ::unlink(copy.constData());
}

// Writes the new text beside the file first, so that a failure up to the in-place write loses
// nothing; a folder that takes no new file leaves the in-place write alone.
void saveInPlace(const QByteArray &target, const QByteArray &bytes) {
    QByteArray copy;
    Descriptor file(createBeside(target, copy, 0600));
    if (file.get() < 0) {
        writeThrough(target, bytes, {});
        return;
    }
    if (!writeDurably(file, bytes)) {
        ::unlink(copy.constData());
        throw RuntimeError(err::DiskFull);
    }
    writeThrough(target, bytes, copy);
}

void saveReplacing(const QByteArray &target, const QByteArray &bytes, const struct stat *old) {
    QByteArray temporary;
    // A new file gets the permissions of any file the user creates; an old one keeps its own.
    Descriptor file(createBeside(target, temporary, old ? 0600 : 0666));
    if (file.get() < 0) {
        const int error = errno;
        // A writable file in a folder the user may not write: written where it stands.
        if (old && (error == EACCES || error == EPERM) && ::access(target.constData(), W_OK) == 0) {
            writeThrough(target, bytes, {});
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
    if (!writeDurably(file, bytes)) {
        ::unlink(temporary.constData());
        throw RuntimeError(err::DiskFull);
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        throw RuntimeError(err::PathFileAccess);
    }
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

void saveAtomic(const QString &path, const QByteArray &bytes, Links links) {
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
        saveReplacing(native, bytes, nullptr);
        return;
    }
    if (S_ISCHR(old.st_mode)) {
        // A terminal or similar device cannot be replaced by a rename; write it in place.
        Descriptor device(::open(native.constData(), O_WRONLY | O_CLOEXEC));
        if (device.get() < 0)
            throw RuntimeError(err::PermissionDenied);
        if (!writeAll(device.get(), bytes) || !device.close())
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
        saveInPlace(native, bytes);
    else
        saveReplacing(native, bytes, &old);
}

} // namespace platform::textfile
