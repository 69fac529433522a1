#pragma once

#include <QString>

namespace tarsk {

// Changes every tag of the active document: "g" to upper case, "k" to lower case, "l" removes
// the tags and keeps the text between them. Colours stay with their characters.
void tagsbearbeiten(const QString &modus);

} // namespace tarsk
