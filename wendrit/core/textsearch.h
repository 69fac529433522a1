#pragma once

#include <QString>

namespace wendrit {

// Positions count characters from 1; 0 means no match. Without matchCase the ASCII letters of
// both sides are compared in upper case; every other character must be identical.
bool matchesAt(const QString &text, int position, const QString &find, bool matchCase);

// The first match at or after `from`, up to the last position where find still fits.
int findForward(const QString &text, const QString &find, int from, bool matchCase);
// The first match at or before `from`, walking down to 1.
int findBackward(const QString &text, const QString &find, int from, bool matchCase);

} // namespace wendrit
