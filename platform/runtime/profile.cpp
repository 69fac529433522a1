/*
 * Reads and writes single keys of profile files. The raw bytes are split into lines that keep
 * their own line ends, and a line is decoded from Windows-1252 only to compare its section or key
 * name. A write edits those byte lines in place, or appends a section, and then saves the whole
 * file through saveAtomic, so every line it does not touch keeps its bytes.
 */
#include "platform/runtime/profile.h"

#include "platform/runtime/paths.h"
#include "platform/text/cp1252.h"
#include "platform/text/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>
#include <optional>
#include <vector>

namespace platform::profile {
namespace {

// Applied on read only: writeString stores a value of any length.
constexpr int maxValueLength = 1023;

// One line of the file as it stands on disk, its line end included.
struct Line {
    QByteArray bytes;
    // Strips every trailing CR and LF, whether CR LF, a lone CR or a lone LF.
    QByteArray content() const {
        QByteArray c = bytes;
        while (c.endsWith('\n') || c.endsWith('\r'))
            c.chop(1);
        return c;
    }
};

// CR LF, a lone CR and a lone LF each end a line. For example, "a\r\nb\rc" gives "a\r\n", "b\r"
// and "c". Joining the lines gives back the original bytes.
std::vector<Line> splitLines(const QByteArray &bytes) {
    std::vector<Line> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Stepping over the LF keeps a CR LF pair in one line instead of ending an extra empty
        // line at the LF.
        if (bytes.at(i) == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
            ++i;
        if (bytes.at(i) == '\r' || bytes.at(i) == '\n') {
            lines.push_back({bytes.mid(start, i + 1 - start)});
            start = i + 1;
        }
    }
    if (start < bytes.size())
        lines.push_back({bytes.mid(start)});
    return lines;
}

QString decoded(const QByteArray &bytes) {
    return cp1252::decode(bytes).trimmed();
}

// The section's name when the line opens one.
std::optional<QString> sectionName(const Line &line) {
    const QString text = decoded(line.content());
    if (!text.startsWith(u'['))
        return std::nullopt;
    const qsizetype end = text.indexOf(u']');
    // Without a closing bracket the rest of the line is the name, so "[Main" gives "Main".
    return text.mid(1, end < 0 ? -1 : end - 1).trimmed();
}

// The key and value when the line holds an assignment.
std::optional<std::pair<QString, QString>> assignment(const Line &line) {
    const QString text = decoded(line.content());
    const qsizetype equals = text.indexOf(u'=');
    // The trimmed line starting with ';' makes it a comment even when it holds '='. The key ends
    // at the first '=', so a value may hold further '=' signs.
    if (equals < 0 || text.startsWith(u';'))
        return std::nullopt;
    return std::make_pair(text.left(equals).trimmed(), text.mid(equals + 1).trimmed());
}

bool same(const QString &a, const QString &b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// Where a section starts and where it ends (the index of the next section or the end).
struct Span {
    std::size_t header;
    std::size_t end;
};

// Only the first section of a matching name is ever read or written.
std::optional<Span> findSection(const std::vector<Line> &lines, const QString &section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto name = sectionName(lines[i]);
        if (!name || !same(*name, section))
            continue;
        std::size_t end = i + 1;
        while (end < lines.size() && !sectionName(lines[end]))
            ++end;
        return Span{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> findKey(const std::vector<Line> &lines, Span span, const QString &key) {
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        auto pair = assignment(lines[i]);
        if (pair && same(pair->first, key))
            return i;
    }
    return std::nullopt;
}

bool endsWithLineBreak(const QByteArray &bytes) {
    return bytes.endsWith('\n') || bytes.endsWith('\r');
}

std::optional<QByteArray> readFile(const QString &path) {
    // A pipe would hold the program until someone writes to it, a device may never end.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// The text in the code page, or nothing when it cannot stand there unchanged.
std::optional<QByteArray> encodedExactly(const QString &text) {
    // CR and LF would split the line. A character with no byte in the code page would be read back
    // changed.
    for (QChar c : text)
        if (cp1252::byteOf(c) < 0 || c == u'\r' || c == u'\n')
            return std::nullopt;
    return cp1252::encode(text);
}

} // namespace

// Either separator makes the name a path, so "sub/x.ini" stays relative to the current folder.
QString location(const QString &fileName) {
    if (fileName.contains(u'/') || fileName.contains(u'\\'))
        return fileName;
    return QDir(windowsDirectory()).filePath(fileName);
}

QString readString(const QString &fileName, const QString &section, const QString &key,
                   const QString &defaultValue) {
    QString value = defaultValue;
    if (auto bytes = readFile(location(fileName))) {
        const std::vector<Line> lines = splitLines(*bytes);
        if (auto span = findSection(lines, section))
            if (auto index = findKey(lines, *span, key))
                value = assignment(lines[*index])->second;
    }
    return value.left(maxValueLength);
}

bool writeString(const QString &fileName, const QString &section, const QString &key,
                 const QString &value) {
    // Key and section are trimmed, as they are when compared. The value keeps its blanks, which a
    // later read trims away.
    const auto keyBytes = encodedExactly(key.trimmed());
    const auto valueBytes = encodedExactly(value);
    const auto sectionBytes = encodedExactly(section.trimmed());
    if (!keyBytes || !valueBytes || !sectionBytes)
        return false;
    const QByteArray newLine = *keyBytes + '=' + *valueBytes;

    const QString path = location(fileName);
    // A missing file counts as empty, so the new section becomes the whole file.
    const QByteArray old = readFile(path).value_or(QByteArray());
    std::vector<Line> lines = splitLines(old);
    QByteArray out;
    if (auto span = findSection(lines, section)) {
        if (auto index = findKey(lines, *span, key)) {
            Line &line = lines[*index];
            // Only the content is replaced. The line's own ending, CR LF, LF or none, stays.
            line.bytes = newLine + line.bytes.mid(line.content().size());
        } else {
            // after the section's last line that holds anything
            std::size_t last = span->end;
            // Blank lines at the section's end stay below the new key. In an empty section the
            // loop stops at the header, and the key goes right after it.
            while (last > span->header + 1 && lines[last - 1].content().trimmed().isEmpty())
                --last;
            Line &before = lines[last - 1];
            // A last line without a break gets CR LF first, so the new line does not join it.
            if (!endsWithLineBreak(before.bytes))
                before.bytes += "\r\n";
            lines.insert(lines.begin() + std::ptrdiff_t(last), Line{newLine + "\r\n"});
        }
        for (const Line &line : lines)
            out += line.bytes;
    } else {
        // The new section goes at the end, after a line break if the file lacked one.
        out = old;
        if (!out.isEmpty() && !endsWithLineBreak(out))
            out += "\r\n";
        out += '[' + *sectionBytes + "]\r\n" + newLine + "\r\n";
    }
    try {
        // Any exception from saving becomes false.
        textfile::saveAtomic(path, out);
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

} // namespace platform::profile
