/*
 * Replaces text in a file by treating each byte as one Latin-1 character, so ReplaceAll can work
 * on a QString and every byte outside the replaced runs comes back unchanged. replaceInFile checks
 * the entry, reads, replaces and saves, and reports a failure at each stage separately.
 */
#include "filereplace.h"

#include "textconversions.h"

#include "platform/runtime/runtimeerror.h"
#include "platform/text/cp1252.h"
#include "platform/text/textfile.h"

#include <QFileInfo>

namespace wendrit {
namespace {

// Latin-1 maps each byte to one character and back unchanged, whatever the byte.
QString asCharacters(const QString &text) {
    return QString::fromLatin1(platform::cp1252::encode(text));
}

} // namespace

QByteArray replaceInBytes(const QByteArray &bytes, const QString &find, const QString &by,
                          bool matchCase) {
    // An empty file or an empty search text returns the bytes untouched.
    if (bytes.isEmpty() || find.isEmpty())
        return bytes;
    return ReplaceAll(QString::fromLatin1(bytes), asCharacters(find), asCharacters(by), matchCase)
        .toLatin1();
}

std::optional<ReplaceFailure> replaceInFile(const QString &path, const QString &find,
                                            const QString &by, bool matchCase) {
    const QFileInfo entry(path);
    // Only an existing entry that is not a regular file is refused here, before anything opens it;
    // a missing path goes on to the read.
    if (entry.exists() && !entry.isFile())
        return ReplaceFailure{true, true, {}};
    QByteArray bytes;
    try {
        bytes = platform::textfile::readAll(path);
    } catch (const platform::RuntimeError &error) {
        return ReplaceFailure{true, false, error.description()};
    }
    try {
        // A write failure is reported with reading false, as distinct from a read failure.
        platform::textfile::saveAtomic(path, replaceInBytes(bytes, find, by, matchCase));
    } catch (const platform::RuntimeError &error) {
        return ReplaceFailure{false, false, error.description()};
    }
    return std::nullopt;
}

} // namespace wendrit
