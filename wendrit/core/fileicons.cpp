/*
 * Picks one of the file-list pictures for a file name by upper-casing its extension and looking it
 * up in a fixed table, with OtherIcon for anything not listed; isPicture reuses the same lookup,
 * so an extension counts as a picture only if its row gives GifIcon or JpegIcon.
 */
#include "fileicons.h"

#include "paths.h"

#include "platform/runtime/paths.h"

namespace wendrit {
namespace {

QString upperExtension(const QString &fileName) {
    const QString name = platform::fileNamePart(fileName);
    // The last dot of the name part decides: "a.tar.gz" gives ".GZ", and a name without a dot
    // gives an empty string, which matches no row.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot).toUpper();
}

} // namespace

FileIcon fileIconFor(const QString &fileName) {
    struct Row {
        const char *extension;
        FileIcon icon;
    };
    static const Row rows[] = {
        {".HTML", HtmlIcon},   {".HTM", HtmlIcon},    {".GIF", GifIcon},     {".JPEG", JpegIcon},
        {".JPG", JpegIcon},    {".ZIP", ArchiveIcon}, {".TAR", ArchiveIcon}, {".RAR", ArchiveIcon},
        {".ARJ", ArchiveIcon}, {".TXT", TextIcon},    {".BEF", CommandIcon},
    };
    const QString extension = upperExtension(fileName);
    for (const Row &row : rows)
        if (extension == QLatin1String(row.extension))
            return row.icon;
    return OtherIcon;
}

bool isPicture(const QString &fileName) {
    const FileIcon icon = fileIconFor(fileName);
    return icon == GifIcon || icon == JpegIcon;
}

} // namespace wendrit
