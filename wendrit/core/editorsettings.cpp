/*
 * Maps EditorSettings to and from settings-file lines through one table of keys, each with a
 * member pointer and a reading rule. readSettings skips a key marked Never, and one marked
 * IfPresent when the file lacks it, so that member keeps its prior value. It then takes VDIR and
 * FDIR only when they name an existing entry, and reads the ten user-command slots. settingsLines
 * writes the table keys, the slots and VERSION, and loadLines and linesBytes convert between those
 * lines and the file's code-page bytes.
 */
#include "editorsettings.h"

#include "configs.h"
#include "paths.h"

#include "platform/runtime/paths.h"
#include "platform/text/cp1252.h"
#include "platform/text/lineends.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace wendrit {
namespace {

enum class Kind { Text, Bool, Int };
// Always sets the member even when the key is absent, and then it becomes the empty string that
// ConfigReadString returns.
enum class Read { Always, IfPresent, Never };

struct Key {
    const char *name;
    Kind kind;
    Read read;
    QString EditorSettings::*text = nullptr;
    bool EditorSettings::*flag = nullptr;
    int EditorSettings::*number = nullptr;
    int cut = -1; // longest text kept when read
};

constexpr Key T(const char *name, QString EditorSettings::*m, Read r = Read::IfPresent,
                int cut = -1) {
    return {name, Kind::Text, r, m, nullptr, nullptr, cut};
}
constexpr Key B(const char *name, bool EditorSettings::*m) {
    return {name, Kind::Bool, Read::IfPresent, nullptr, m, nullptr};
}
constexpr Key I(const char *name, int EditorSettings::*m) {
    return {name, Kind::Int, Read::IfPresent, nullptr, nullptr, m};
}

using S = EditorSettings;
// Keys 1 to 33 in file order; the user commands and VERSION follow.
const Key keys[] = {
    T("HTMLDOK", &S::HTMLDOK),
    T("HTMLVIEWER", &S::HTMLVIEWER, Read::Always),
    T("AUTOR", &S::AUTOR, Read::Always),
    T("EMAIL", &S::EMAIL, Read::Always),
    T("HOMEPAGE", &S::HOMEPAGE, Read::Always),
    T("TEXT", &S::TEXT, Read::IfPresent, 6),
    T("BGCOLOR", &S::BGCOLOR, Read::IfPresent, 6),
    T("LINK", &S::LINK, Read::IfPresent, 6),
    T("VLINK", &S::VLINK, Read::IfPresent, 6),
    T("ALINK", &S::ALINK, Read::IfPresent, 6),
    B("MAX", &S::MAX),
    I("WX", &S::WX),
    I("WY", &S::WY),
    I("WXS", &S::WXS),
    I("WYS", &S::WYS),
    I("FILEPANEL", &S::FILEPANEL),
    T("VDIR", &S::VDIR, Read::Never), // tested before it is taken, below
    T("FDIR", &S::FDIR, Read::Never),
    T("HR", &S::HR),
    B("IMAGEMODE", &S::IMAGEMODE),
    B("P", &S::P),
    B("ALT", &S::ALT),
    B("SAVEUML", &S::SAVEUML),
    B("LOADUML", &S::LOADUML),
    B("UPPER", &S::UPPER),
    B("SAVEONVIEW", &S::SAVEONVIEW),
    B("TABPANEL", &S::TABPANEL),
    B("ZPANEL", &S::ZPANEL),
    I("FONTNR", &S::FONTNR),
    T("FNAME1", &S::FNAME1, Read::IfPresent, 255),
    I("FSIZE1", &S::FSIZE1),
    T("FNAME2", &S::FNAME2, Read::IfPresent, 255),
    I("FSIZE2", &S::FSIZE2),
};

// userKey('N', 3) gives "CN3", the name key of slot 3, and 'B' gives its body key "CB3".
QString userKey(char kind, int slot) {
    return QStringLiteral("C%1%2").arg(QChar(kind)).arg(slot);
}

} // namespace

SettingsRead readSettings(EditorSettings &settings, const QStringList &lines) {
    for (const Key &key : keys) {
        const QString name = QString::fromLatin1(key.name);
        if (key.read == Read::Never || (key.read == Read::IfPresent && !ConfigHasKey(name, lines)))
            continue;
        switch (key.kind) {
        case Kind::Text: {
            QString value = ConfigReadString(name, lines);
            // With cut 6, a TEXT value "FF00FF00" is kept as "FF00FF".
            settings.*key.text = key.cut < 0 ? value : value.left(key.cut);
            break;
        }
        case Kind::Bool:
            settings.*key.flag = ConfigReadBool(name, lines);
            break;
        case Kind::Int:
            settings.*key.number = ConfigReadInt(name, lines);
            break;
        }
    }
    SettingsRead result;
    // An entry that does not exist leaves the prior value. For VDIR this also sets
    // templateDirMissing, while a missing FDIR passes silently.
    if (ConfigHasKey(QStringLiteral("VDIR"), lines)) {
        const QString dir = ConfigReadString(QStringLiteral("VDIR"), lines);
        if (directoryEntryExists(dir))
            settings.VDIR = dir;
        else
            result.templateDirMissing = true;
    }
    if (ConfigHasKey(QStringLiteral("FDIR"), lines)) {
        const QString dir = ConfigReadString(QStringLiteral("FDIR"), lines);
        if (directoryEntryExists(dir))
            settings.FDIR = dir;
    }
    for (int slot = 0; slot < 10; ++slot) {
        // Slots are read whether or not their keys exist, so a missing key empties the slot.
        settings.user[slot].name = ConfigReadString(userKey('N', slot), lines);
        settings.user[slot].body = ConfigReadString(userKey('B', slot), lines);
    }
    return result;
}

QStringList settingsLines(const EditorSettings &settings) {
    QStringList lines;
    // Each name is new to the list being built, so every write appends and the file order is the
    // table, then the slots, then VERSION.
    for (const Key &key : keys) {
        const QString name = QString::fromLatin1(key.name);
        switch (key.kind) {
        case Kind::Text:
            ConfigWriteString(name, settings.*key.text, lines);
            break;
        case Kind::Bool:
            ConfigWriteBool(name, settings.*key.flag, lines);
            break;
        case Kind::Int:
            ConfigWriteInt(name, settings.*key.number, lines);
            break;
        }
    }
    for (int slot = 0; slot < 10; ++slot) {
        ConfigWriteString(userKey('N', slot), settings.user[slot].name, lines);
        ConfigWriteString(userKey('B', slot), settings.user[slot].body, lines);
    }
    ConfigWriteString(QStringLiteral("VERSION"), QStringLiteral("1"), lines);
    return lines;
}

bool directoryEntryExists(const QString &path) {
    // A path ending in a separator, or whose last part starts with a dot, is refused before the
    // file system is asked. QFileInfo::exists is true for files as well as folders.
    if (path.isEmpty() || isSeparator(path.back()))
        return false;
    if (platform::fileNamePart(path).startsWith(u'.'))
        return false;
    return QFileInfo::exists(path);
}

QStringList loadLines(const QString &path) {
    QFile file(path);
    // A missing or unreadable file gives no lines, so every IfPresent member keeps its default.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Line ends are made CR LF throughout with the last line ended, so the split leaves one empty
    // trailing piece, which is then dropped.
    const QString text =
        platform::crlfEverywhereLastLineEnded(platform::cp1252::decode(file.readAll()));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray linesBytes(const QStringList &lines) {
    QString text;
    // Every line, the last included, gets CR LF.
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return platform::cp1252::encode(text);
}

QString settingsFilePath() {
    return WindowsDirectory() + QStringLiteral("wendritor.ini");
}

} // namespace wendrit
