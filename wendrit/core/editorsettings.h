#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

namespace wendrit {

struct UserCommand {
    QString name = QStringLiteral("-leer-");
    QString body;
};

// The settings in memory, one field per key of wendritor.ini.
struct EditorSettings {
    QString HTMLDOK, HTMLVIEWER, AUTOR, EMAIL, HOMEPAGE;
    QString TEXT = QStringLiteral("000000");
    QString BGCOLOR = QStringLiteral("FFFFFF");
    QString LINK = QStringLiteral("FF0000");
    QString VLINK = QStringLiteral("FF0000");
    QString ALINK = QStringLiteral("FF0000");
    bool MAX = false;
    int WX = 244, WY = 152, WXS = 646, WYS = 485;
    int FILEPANEL = 145;
    QString VDIR, FDIR; // the working directory until read
    QString HR = QStringLiteral("<hr>");
    bool IMAGEMODE = false, P = false, ALT = false;
    bool SAVEUML = true, LOADUML = true, UPPER = true, SAVEONVIEW = true;
    bool TABPANEL = true, ZPANEL = true;
    int FONTNR = 1;
    QString FNAME1, FNAME2;
    int FSIZE1 = 8, FSIZE2 = 8;
    std::array<UserCommand, 10> user;
};

// Reads the lines of a settings file into the settings; keys that are absent keep their values
// except those read unconditionally. VDIR and FDIR are taken only when they pass the existence
// test; the result says whether a stored VDIR failed it.
struct SettingsRead {
    bool templateDirMissing = false;
};
SettingsRead readSettings(EditorSettings &settings, const QStringList &lines);

// The 54 lines in their fixed order.
QStringList settingsLines(const EditorSettings &settings);

// A directory or a file passes; a path ending in a separator or naming a hidden entry does not.
bool directoryEntryExists(const QString &path);

// The file's lines (CR LF, LF or CR ending them), or nothing when it cannot be read.
QStringList loadLines(const QString &path);
// Every line ended by CR LF, in the code page.
QByteArray linesBytes(const QStringList &lines);

QString settingsFilePath();

} // namespace wendrit
