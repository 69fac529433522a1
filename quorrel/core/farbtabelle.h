#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorrel {

// The colour texts that the colour commands know: the 47 basic colours of the colour dialog.
const QStringList &farbTexte();

// "#RRGGBB" of a colour of the table, nothing for any other colour.
std::optional<QString> farbText(const QColor &farbe);

} // namespace quorrel
