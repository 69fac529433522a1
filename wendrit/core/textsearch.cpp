/*
 * Finds a pattern in a text by trying each 1-based start position in turn, forward or backward;
 * matchesAt does the per-position comparison that findForward and findBackward share, and case
 * folding touches only a to z.
 */
#include "textsearch.h"

#include <algorithm>

namespace wendrit {
namespace {

char16_t upper(char16_t c) {
    return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
}

int lastPosition(const QString &text, const QString &find) {
    // The last start where find still fits: a text of 10 and a find of 3 give 8; an empty find
    // gives the text's size plus 1.
    return int(text.size() - find.size() + 1);
}

} // namespace

bool matchesAt(const QString &text, int position, const QString &find, bool matchCase) {
    if (position < 1 || position > lastPosition(text, find))
        return false;
    for (qsizetype k = 0; k < find.size(); ++k) {
        const char16_t a = text.at(position - 1 + k).unicode();
        const char16_t b = find.at(k).unicode();
        if (matchCase ? a != b : upper(a) != upper(b))
            return false;
    }
    return true;
}

int findForward(const QString &text, const QString &find, int from, bool matchCase) {
    for (int p = std::max(from, 1); p <= lastPosition(text, find); ++p)
        if (matchesAt(text, p, find, matchCase))
            return p;
    return 0;
}

int findBackward(const QString &text, const QString &find, int from, bool matchCase) {
    for (int p = std::min(from, lastPosition(text, find)); p >= 1; --p)
        if (matchesAt(text, p, find, matchCase))
            return p;
    return 0;
}

} // namespace wendrit
