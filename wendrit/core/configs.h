#pragma once

#include <QString>
#include <QStringList>

namespace wendrit {

// A key/value store over an ordered list of "KEY=value" lines; the first matching line wins.
QString ConfigKeyOf(const QString &line);
QString ConfigValueOf(const QString &line);
bool ConfigHasKey(const QString &name, const QStringList &lines);
QString ConfigReadString(const QString &name, const QStringList &lines);
bool ConfigReadBool(const QString &name, const QStringList &lines);
int ConfigReadInt(const QString &name, const QStringList &lines);
// A value is written on one line: line breaks in it are dropped.
void ConfigWriteString(const QString &name, const QString &value, QStringList &lines);
void ConfigWriteBool(const QString &name, bool value, QStringList &lines);
void ConfigWriteInt(const QString &name, int value, QStringList &lines);

// A whole number: an optional sign and digits only; anything else, overflow too, is 0.
int wholeNumber(const QString &text);

} // namespace wendrit
