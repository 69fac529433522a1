#pragma once

#include <QApplication>
#include <QSettings>
#include <QString>

#include <optional>

namespace testing_support {

// The options the programs keep under "allgemein", as the tests see them.
inline QString settingsKey(const QString &key) {
    return "allgemein/" + key;
}

// Every test starts from an empty store.
inline void clearSettings() {
    QApplication::setApplicationName("tarsk");
    QSettings store(QSettings::IniFormat, QSettings::UserScope, "tarsk", "tarsk");
    store.clear();
}

inline void setSetting(const QString &key, const QString &value) {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, "tarsk", "tarsk");
    store.setValue(settingsKey(key), value);
}

// The stored value, or nothing when the key was never written.
inline std::optional<QString> storedSetting(const QString &key) {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, "tarsk", "tarsk");
    if (!store.contains(settingsKey(key)))
        return std::nullopt;
    return store.value(settingsKey(key)).toString();
}

} // namespace testing_support
