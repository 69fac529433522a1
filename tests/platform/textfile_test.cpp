/*
 * Tests textfile::saveAtomic, readAll and length against real files. A save must replace a file
 * whole or leave it untouched, report each failure as a RuntimeError carrying an err number, and
 * leave no stray file beside the target. Saves take their bytes either whole or from a Source that
 * pushes pieces into a Sink, and the shared saves table runs several tests both ways. Cases cover
 * hard links, symbolic links followed or replaced, FIFOs, full or size-limited storage, and
 * owners, groups and permissions, some in child processes as an unprivileged user or on a small
 * mounted disk.
 */
#include "platform/runtime/runtimeerror.h"
#include "platform/text/textfile.h"

#include "support/fifo.h"
#include "support/limits.h"
#include "support/qtgtest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <new>
#include <string>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {
// Reads a file back for checks. The open is not checked, so a missing file gives an empty array
// rather than an error.
QByteArray read(const QString &path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
// Sets up old content through Qt directly, so the starting state does not depend on the code under
// test.
void write(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// Bytes handed to a save piece by piece, as an editor's text is; the source records how often
// the save asked for them and whether the sink turned a piece away.
struct Pieces {
    QByteArray bytes;
    // Piece length in bytes: 25 bytes with size 7 arrive as pieces of 7, 7, 7 and 4.
    qsizetype size = 7;
    // Counts passes of the source; a save of a hard-linked file makes two.
    int asked = 0;
    // Set once Sink::put returns false; the source then returns at once instead of offering the
    // remaining pieces.
    bool refused = false;

    textfile::Source source() {
        // The lambda captures this, so the Pieces must outlive every call the save makes to the
        // returned source.
        return [this](textfile::Sink &sink) {
            ++asked;
            for (qsizetype at = 0; at < bytes.size(); at += size)
                if (!sink.put(
                        QByteArrayView(bytes).sliced(at, std::min(size, bytes.size() - at)))) {
                    refused = true;
                    return;
                }
        };
    }
};

// The two ways to hand a save its bytes: whole, or in pieces.
using Save = std::function<void(const QString &path, const QByteArray &bytes)>;
// Pairs a trace label with a save routine, so a loop over saves runs one test body against both
// the whole-array and the streamed overload.
const std::pair<const char *, Save> saves[] = {
    {"whole",
     [](const QString &path, const QByteArray &bytes) { textfile::saveAtomic(path, bytes); }},
    {"in pieces",
     [](const QString &path, const QByteArray &bytes) {
         // Pieces of 1000 bytes: a 200-byte text arrives as one piece, and 11025 bytes arrive as
         // eleven pieces of 1000 and one of 25.
         Pieces pieces{bytes, 1000};
         textfile::saveAtomic(path, pieces.source());
     }},
};
} // namespace

TEST(TextFile, SaveReplacesTheWholeFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.htm");
    // The old content is longer than the new, so a save that overwrote the start without
    // truncating would leave a tail that the read and length checks catch.
    write(path, "a much longer old content");
    textfile::saveAtomic(path, "neu");
    EXPECT_EQ(read(path), QByteArray("neu"));
    EXPECT_EQ(textfile::length(path), 3);
    EXPECT_EQ(textfile::readAll(path), QByteArray("neu"));
}

TEST(TextFile, FailedSavesThrowAndLeaveTheOldFile) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath("datei.txt");
    write(blocker, "alt");
    // Three failing targets: a path under a regular file used as a folder, a path in a missing
    // folder, and an empty path. Each must throw without touching the blocker.
    const QString cases[] = {blocker + "/x.htm", dir.filePath("fehlt/x.htm"), QString()};
    for (const QString &path : cases) {
        EXPECT_THROW(textfile::saveAtomic(path, "neu"), RuntimeError) << path.toStdString();
    }
    EXPECT_EQ(read(blocker), QByteArray("alt"));
}

TEST(TextFile, WritingToAFullDeviceFails) {
    // /dev/full accepts the open but fails every write for lack of space, which must surface as
    // err::DiskFull with a non-empty description.
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    try {
        textfile::saveAtomic("/dev/full", QByteArray(100000, 'x'));
        FAIL() << "no error";
    } catch (const RuntimeError &e) {
        EXPECT_EQ(e.number(), err::DiskFull);
        EXPECT_FALSE(e.description().isEmpty());
    }
}

TEST(TextFile, MissingFilesAreErrorFiftyThree) {
    QTemporaryDir dir;
    // A missing file, a directory and an empty path must all count as not found for readAll, while
    // length only has to throw.
    for (const QString &path : {dir.filePath("fehlt.htm"), dir.path(), QString()}) {
        try {
            textfile::readAll(path);
            FAIL() << path.toStdString();
        } catch (const RuntimeError &e) {
            EXPECT_EQ(e.number(), err::FileNotFound);
        }
        EXPECT_THROW(textfile::length(path), RuntimeError);
    }
}

namespace {
// lstat describes a symbolic link itself, not its target. A failing call is recorded as a test
// failure and returns the zeroed struct.
struct stat status(const QString &path) {
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}
} // namespace

TEST(TextFile, SavingOntoAFifoIsRefusedAtOnce) {
    QTemporaryDir dir;
    testing_support::WatchedFifo fifo(dir.filePath("rohr"));
    // Both link modes must refuse the FIFO with err::PathFileAccess. Afterwards fifo.finish() must
    // succeed, or the message reports the save blocked on it, and the path must still be a FIFO.
    for (auto links : {textfile::Links::Follow, textfile::Links::Replace}) {
        try {
            textfile::saveAtomic(fifo.path(), "neu", links);
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError &e) {
            EXPECT_EQ(e.number(), err::PathFileAccess);
        }
    }
    EXPECT_TRUE(fifo.finish()) << "the save blocked on the FIFO";
    EXPECT_TRUE(S_ISFIFO(status(fifo.path()).st_mode));
}

TEST(TextFile, AFileWithASecondLinkIsWrittenThroughForBothNames) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.htm");
    const QString other = dir.filePath("b.htm");
    write(path, "a much longer old content");
    // A second hard link makes one inode with two names, and replacing the file by a new one would
    // split them. The unchanged inode, the link count of 2 and the two-entry listing show that the
    // save wrote in place.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    const ino_t inode = status(path).st_ino;
    textfile::saveAtomic(path, "neu");
    EXPECT_EQ(read(path), QByteArray("neu"));
    EXPECT_EQ(read(other), QByteArray("neu"));
    EXPECT_EQ(status(path).st_ino, inode);
    EXPECT_EQ(status(path).st_nlink, 2u);
    // Nothing is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(TextFile, ANewFileKeepsTheOldOnesOwnerGroupAndPermissions) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    QTemporaryDir dir;
    const QString path = dir.filePath("fremd.htm");
    write(path, "alt");
    const QByteArray native = QFile::encodeName(path);
    // Only root may chown to another owner. With owner, group and mode 0640 set, the save makes a
    // new inode, checked below, and must carry all three over to it.
    ASSERT_EQ(::chown(native.constData(), 4321, 8765), 0);
    ASSERT_EQ(::chmod(native.constData(), 0640), 0);
    const ino_t inode = status(path).st_ino;
    textfile::saveAtomic(path, "neu");
    const struct stat st = status(path);
    EXPECT_EQ(read(path), QByteArray("neu"));
    EXPECT_NE(st.st_ino, inode); // replaced, not written through
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 8765u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(TextFile, ReplacingALinkLeavesItsTargetUntouched) {
    QTemporaryDir dir;
    const QString target = dir.filePath("opfer.txt");
    write(target, "bleibt");
    const QString path = dir.filePath("tarsk.tmp");
    // path is a symbolic link to target. With Links::Replace the link itself becomes a regular
    // file holding the new text, and the target keeps its old one.
    ASSERT_TRUE(QFile::link(target, path));
    textfile::saveAtomic(path, "kopie", textfile::Links::Replace);
    EXPECT_EQ(read(target), QByteArray("bleibt"));
    EXPECT_TRUE(S_ISREG(status(path).st_mode));
    EXPECT_EQ(read(path), QByteArray("kopie"));

    // A save that follows links writes the file the link names.
    const QString link = dir.filePath("verweis.htm");
    ASSERT_TRUE(QFile::link(target, link));
    // Called without a links argument, the save writes through the link, and the link stays a
    // link.
    textfile::saveAtomic(link, "durch");
    EXPECT_EQ(read(target), QByteArray("durch"));
    EXPECT_TRUE(S_ISLNK(status(link).st_mode));
}

namespace {
QStringList entries(const QString &dir) {
    // Lists hidden and system entries too, sorted by name, so any file a failed save leaves behind
    // changes the list whatever its name.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}
void link(const QString &from, const QString &to) {
    ASSERT_EQ(::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()), 0);
}
} // namespace

TEST(TextFile, AWriteThatFailsAtTheDiskLeavesTheOldFileAndReportsIt) {
    enum class Old { None, Plain, Linked };
    // Six combinations: both save routines, each with no old file, a plain old file, and an old
    // file with a second hard link.
    for (const auto &[how, save] : saves) {
        for (Old old : {Old::None, Old::Plain, Old::Linked}) {
            SCOPED_TRACE(how + std::string(" ") + std::to_string(int(old)));
            QTemporaryDir dir;
            const QString path = dir.filePath("seite.htm");
            if (old != Old::None)
                write(path, "alter Text, 35 Bytes lang, bleibt.");
            if (old == Old::Linked)
                link(path, dir.filePath("zweiter.htm"));
            const QStringList before = entries(dir.path());
            try {
                // The 200-byte text is larger than the 64 passed to the limit, and the save must
                // then throw DiskFull rather than report success.
                testing_support::FileSizeLimit limit(64);
                save(path, QByteArray(200, 'n'));
                ADD_FAILURE() << "reported as saved";
            } catch (const RuntimeError &e) {
                EXPECT_EQ(e.number(), err::DiskFull);
            }
            // The listing must equal the one taken before the save: no partial or temporary file
            // remains, and no file appears where none existed.
            EXPECT_EQ(entries(dir.path()), before);
            if (old != Old::None)
                EXPECT_EQ(read(path), QByteArray("alter Text, 35 Bytes lang, bleibt."));
        }
    }
}

// A long text in pieces: the save stops asking for pieces once a write has failed.
TEST(TextFile, AStreamedSaveStopsAtTheFirstFailedWrite) {
    QTemporaryDir dir;
    const QString path = dir.filePath("seite.htm");
    write(path, "alt");
    // 3 MiB in 4096-byte pieces makes 768 pieces against a limit of 1 MiB. After the first failed
    // write the sink must refuse the next piece, so the source stops early.
    Pieces pieces{QByteArray(3 << 20, 'n'), 4096};
    try {
        testing_support::FileSizeLimit limit(1 << 20);
        textfile::saveAtomic(path, pieces.source());
        ADD_FAILURE() << "reported as saved";
    } catch (const RuntimeError &e) {
        EXPECT_EQ(e.number(), err::DiskFull);
    }
    EXPECT_TRUE(pieces.refused);
    EXPECT_EQ(read(path), QByteArray("alt"));
    // Only the original name remains, so whatever the save wrote beside it was removed.
    EXPECT_EQ(entries(dir.path()), QStringList{"seite.htm"});
}

// Making the text can fail part-way as well (out of memory): the old file stays and nothing is
// left beside it.
TEST(TextFile, ASourceThatFailsPartWayLeavesTheOldFile) {
    enum class Old { None, Plain, Linked };
    for (Old old : {Old::None, Old::Plain, Old::Linked}) {
        SCOPED_TRACE(int(old));
        QTemporaryDir dir;
        const QString path = dir.filePath("seite.htm");
        if (old != Old::None)
            write(path, "alt");
        if (old == Old::Linked)
            link(path, dir.filePath("zweiter.htm"));
        const QStringList before = entries(dir.path());
        // Puts 300000 bytes before throwing, so the save has already written part of a file when
        // the exception passes through it. saveAtomic must let std::bad_alloc through unchanged,
        // not turn it into a RuntimeError.
        const auto failing = [](textfile::Sink &sink) {
            sink.put(QByteArray(300000, 'n'));
            throw std::bad_alloc();
        };
        EXPECT_THROW(textfile::saveAtomic(path, failing), std::bad_alloc);
        EXPECT_EQ(entries(dir.path()), before);
        if (old != Old::None)
            EXPECT_EQ(read(path), QByteArray("alt"));
    }
}

// A file of two links is written beside itself first, then in place: its text is asked for
// twice; any other file once.
TEST(TextFile, AStreamedSaveAsksForTheTextOnceOrForALinkedFileTwice) {
    QTemporaryDir dir;
    const QString fresh = dir.filePath("neu.htm");
    const QString plain = dir.filePath("alt.htm");
    const QString linked = dir.filePath("a.htm");
    write(plain, "a much longer old content");
    write(linked, "a much longer old content");
    link(linked, dir.filePath("b.htm"));
    // The fresh and plain files take one pass of the source; the linked file takes two, beside it
    // and then in place. Both passes must yield the same bytes.
    for (const auto &[path, times] :
         {std::pair{fresh, 1}, std::pair{plain, 1}, std::pair{linked, 2}}) {
        // A new Pieces for each path starts asked at zero. The 25-byte text arrives in 3-byte
        // pieces: eight of 3 and one of 1.
        Pieces pieces{"<p>neu, in Stücken</p>\r\n", 3};
        textfile::saveAtomic(path, pieces.source());
        EXPECT_EQ(read(path), pieces.bytes) << path.toStdString();
        EXPECT_EQ(pieces.asked, times) << path.toStdString();
    }
    // b.htm, the second name of a.htm, shows the new text, so the linked save wrote through the
    // shared inode.
    EXPECT_EQ(read(dir.filePath("b.htm")), QByteArray("<p>neu, in Stücken</p>\r\n"));
    EXPECT_EQ(entries(dir.path()), QStringList({"a.htm", "alt.htm", "b.htm", "neu.htm"}));
}

// A file of two links on a small disk that has room for the new text once, beside the file,
// but not for the file to grow as well.
TEST(TextFile, ALinkedFileOnANearlyFullDiskKeepsItsOldTextOrTakesTheNewOneWhole) {
    struct Case {
        int freePages;
        bool saved;
    };
    for (const auto &[how, save] : saves)
        for (const Case &c : {Case{4, false}, Case{6, true}}) {
            SCOPED_TRACE(how + std::string(" ") + std::to_string(c.freePages));
            QTemporaryDir dir;
            const QByteArray oldText(100, 'a');
            const QByteArray newText(11025, 'n');
            // The work runs in the lambda passed to inChild. Each distinct nonzero return names
            // the check that failed, and ChildSkipped lets the parent skip where no small disk can
            // be mounted.
            const int code = testing_support::inChild([&]() -> int {
                if (!testing_support::mountSmallDisk(dir.path(), 64))
                    return testing_support::ChildSkipped;
                const QString path = dir.filePath("a.htm");
                write(path, oldText);
                if (::link(QFile::encodeName(path).constData(),
                           QFile::encodeName(dir.filePath("b.htm")).constData()) != 0)
                    return 1;
                QFile filler(dir.filePath("voll"));
                filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
                // Unbuffered 4096-byte writes fill the disk until one comes up short.
                while (filler.write(QByteArray(4096, 'f')) == 4096) {
                }
                // Rounds the filler down to whole pages, then frees the wanted number. A filler of
                // 40960 + 100 bytes rounds to 40960 and, for 4 free pages, is cut to 24576.
                const qint64 full = QFileInfo(filler).size() / 4096 * 4096;
                if (!filler.resize(full - c.freePages * 4096))
                    return 2;
                filler.close();
                bool threw = false;
                try {
                    save(path, newText);
                } catch (const RuntimeError &e) {
                    threw = e.number() == err::DiskFull;
                }
                const QByteArray expected = c.saved ? newText : oldText;
                // threw equal to c.saved means the outcome contradicts the case: a throw where a
                // save was expected, or success where DiskFull was expected.
                if (threw == c.saved)
                    return 3;
                if (read(path) != expected || read(dir.filePath("b.htm")) != expected)
                    return 4;
                // Only the two names and the filler may remain, so no temporary copy survives
                // either outcome.
                if (entries(dir.path()) != QStringList({"a.htm", "b.htm", "voll"}))
                    return 5;
                return testing_support::ChildPassed;
            });
            EXPECT_CHILD_PASSED(code, "no small disk can be mounted here");
        }
}

// Run as a user without privileges: root may write any folder and any file.
TEST(TextFile, AWritableFileInAFolderTheUserMayNotWriteIsSavedWhereItStands) {
    QTemporaryDir dir;
    EXPECT_CHILD_PASSED(testing_support::asOrdinaryUser(
                            dir.path(),
                            [&] {
                                const QString path = dir.filePath("offen.htm");
                                const QString linked = dir.filePath("verknuepft.htm");
                                const QString locked = dir.filePath("gesperrt.htm");
                                for (const QString &p : {path, linked, locked})
                                    write(p, "ein alter, etwas laengerer Text");
                                link(linked, dir.filePath("zweiter.htm"));
                                ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner));
                                // The folder loses its write permission, so nothing new can be
                                // made beside the targets. Writable files, single or hard-linked,
                                // must still be saved in place, while the read-only file and a new
                                // name are refused with PermissionDenied.
                                ASSERT_TRUE(QFile::setPermissions(
                                    dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
                                EXPECT_NO_THROW(textfile::saveAtomic(path, "neu"));
                                EXPECT_NO_THROW(textfile::saveAtomic(linked, "neu"));
                                EXPECT_EQ(read(path), "neu");
                                EXPECT_EQ(read(linked), "neu");
                                EXPECT_EQ(read(dir.filePath("zweiter.htm")), "neu");
                                // What the user may not write stays refused.
                                for (const QString &p : {locked, dir.filePath("neu.htm")}) {
                                    try {
                                        textfile::saveAtomic(p, "neu");
                                        ADD_FAILURE() << "saved " << p.toStdString();
                                    } catch (const RuntimeError &e) {
                                        EXPECT_EQ(e.number(), err::PermissionDenied);
                                    }
                                }
                                EXPECT_EQ(read(locked), "ein alter, etwas laengerer Text");
                                // Gives the folder its write permission back so the temporary
                                // folder can be removed afterwards.
                                QFile::setPermissions(dir.path(), QFileDevice::ReadOwner |
                                                                      QFileDevice::WriteOwner |
                                                                      QFileDevice::ExeOwner);
                            }),
                        "no unprivileged user to run as");
}

// A file whose owner took away the write permission is not replaced, though the folder would
// take a new file: whatever the way the save would go (one link, several links, a planted link
// replaced), the file, its permissions and the folder stay as they were.
TEST(TextFile, AFileTheUserMayNotWriteIsRefusedInAWritableFolder) {
    struct Case {
        const char *name;
        bool secondLink;
        textfile::Links links;
    };
    QTemporaryDir dir;
    EXPECT_CHILD_PASSED(
        testing_support::asOrdinaryUser(
            dir.path(),
            [&] {
                // Three routes a save could take: one name, two hard links, and Links::Replace.
                // Each must throw PermissionDenied before the file, its mode or the folder
                // changes.
                for (const Case &c : {Case{"einzeln.htm", false, textfile::Links::Follow},
                                      Case{"doppelt.htm", true, textfile::Links::Follow},
                                      Case{"ersetzt.htm", false, textfile::Links::Replace}}) {
                    SCOPED_TRACE(c.name);
                    const QString path = dir.filePath(c.name);
                    write(path, "geschuetzt");
                    if (c.secondLink)
                        link(path, path + ".zwei");
                    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner |
                                                                QFileDevice::ReadOther));
                    const QStringList before = entries(dir.path());
                    try {
                        textfile::saveAtomic(path, "ueberschrieben", c.links);
                        ADD_FAILURE() << "saved";
                    } catch (const RuntimeError &e) {
                        EXPECT_EQ(e.number(), err::PermissionDenied);
                    }
                    EXPECT_EQ(read(path), "geschuetzt");
                    // ReadUser is set along with ReadOwner because the running user owns the file.
                    // The comparison proves no permission bit was added.
                    EXPECT_EQ(QFileInfo(path).permissions() & 0x7777, QFileDevice::ReadOwner |
                                                                          QFileDevice::ReadUser |
                                                                          QFileDevice::ReadOther);
                    EXPECT_EQ(entries(dir.path()), before) << "nothing left beside it";
                }
            }),
        "no unprivileged user to run as");
}

// Run as a user without privileges: a file the user protected is refused, whole or in pieces,
// though its folder would take a new one.
TEST(TextFile, AReadOnlyFileInAWritableFolderIsRefused) {
    QTemporaryDir dir;
    const QString path = dir.filePath("geschuetzt.htm");
    write(path, "alt");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    // The folder is open to every user, so an unprivileged child could create files there and only
    // the file's own permissions stand in the way.
    ASSERT_TRUE(QFile::setPermissions(
        dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));
    const int code = testing_support::inChild([&]() -> int {
        // The child drops to an unprivileged user, since root could write the read-only file
        // anyway. If it cannot switch user, the test is skipped.
        if (!testing_support::becomeNobody())
            return testing_support::ChildSkipped;
        for (const auto &[how, save] : saves) {
            try {
                save(path, "neu");
                return 1;
            } catch (const RuntimeError &e) {
                if (e.number() != err::PermissionDenied)
                    return 2;
            }
        }
        return read(path) == "alt" && entries(dir.path()) == QStringList{"geschuetzt.htm"}
                   ? testing_support::ChildPassed
                   : 3;
    });
    EXPECT_CHILD_PASSED(code, "no unprivileged user to run as");
}
