/*
 * Builds errors from a number and a German description, taken from a fixed table when none is
 * given, and keeps a UTF-8 copy of "number: text" for what().
 */
#include "platform/runtime/runtimeerror.h"

#include <map>

namespace platform {

RuntimeError::RuntimeError(int number, QString description)
    : number_(number), description_(std::move(description)),
      what_(QStringLiteral("%1: %2").arg(number).arg(description_).toUtf8()) {}

RuntimeError::RuntimeError(int number) : RuntimeError(number, describe(number)) {}

QString RuntimeError::describe(int number) {
    static const std::map<int, QString> texts = {
        {err::InvalidCall,
         QStringLiteral("Unzulässiger Prozeduraufruf oder unzulässiges Argument")},
        {err::BadFileName, QStringLiteral("Dateiname oder -nummer falsch")},
        {err::FileNotFound, QStringLiteral("Datei nicht gefunden")},
        {err::DiskFull, QStringLiteral("Datenträger voll")},
        {err::PermissionDenied, QStringLiteral("Zugriff verweigert")},
        {err::PathFileAccess, QStringLiteral("Fehler beim Zugriff auf Pfad/Datei")},
        {err::PathNotFound, QStringLiteral("Pfad nicht gefunden")},
        {err::NoObject, QStringLiteral("Objektvariable oder With-Blockvariable nicht festgelegt")},
    };
    auto it = texts.find(number);
    // Numbers outside the table, such as 1000, get the general application-defined text.
    return it != texts.end() ? it->second
                             : QStringLiteral("Anwendungs- oder objektdefinierter Fehler");
}

} // namespace platform
