#pragma once

#include <QString>

namespace platform::settings {

// The per-user settings store: application, section, key.
QString get(const QString &application, const QString &section, const QString &key,
            const QString &defaultValue = QString());
void save(const QString &application, const QString &section, const QString &key,
          const QString &value);

} // namespace platform::settings
