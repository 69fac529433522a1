#pragma once

#include <QString>

namespace platform::profile {

// Private profile files: "[section]" lines and "key=value" lines below them. Section and key
// names match without regard to case; blanks around names and values do not count.

// A bare file name stands for a file in the Windows directory's stand-in; a path stays as given.
QString location(const QString &fileName);

// The key's value, at most 1023 characters; the default when the file, section or key is missing.
QString readString(const QString &fileName, const QString &section, const QString &key,
                   const QString &defaultValue = QString());

// Sets one key and leaves every other line of the file byte for byte. False when the file cannot
// be written or the value cannot be held on one Windows-1252 line; the file is then unchanged.
bool writeString(const QString &fileName, const QString &section, const QString &key,
                 const QString &value);

} // namespace platform::profile
