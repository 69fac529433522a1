/*
 * Keeps per-user values in an INI store that QSettings places in the user scope, with the
 * application name as both organisation and application. Each call opens its own store.
 */
#include "platform/runtime/settings.h"

#include <QSettings>

namespace platform::settings {
namespace {

QString keyPath(const QString &section, const QString &key) {
    // The slash makes the section a group of the INI file.
    return section + u'/' + key;
}

} // namespace

QString get(const QString &application, const QString &section, const QString &key,
            const QString &defaultValue) {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, application, application);
    return store.value(keyPath(section, key), defaultValue).toString();
}

void save(const QString &application, const QString &section, const QString &key,
          const QString &value) {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, application, application);
    store.setValue(keyPath(section, key), value);
}

} // namespace platform::settings
