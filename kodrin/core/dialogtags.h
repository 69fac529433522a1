#pragma once

#include <QString>

namespace kodrin {

// The tags the dialog commands insert, built from the fields as the user left them.
namespace editmodul {

QString ankerTag(const QString &name);
QString linkTag(const QString &seite, const QString &anker, const QString &auswahl);
QString emailTag(const QString &adresse, const QString &auswahl);
// Empty for a combination of filled fields that makes no tag.
QString grundTag(const QString &farbe, const QString &bild, const QString &text,
                 const QString &link, const QString &vlink);

} // namespace editmodul

} // namespace kodrin
