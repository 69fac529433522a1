/*
 * Appends markup pieces to one string in call order, and each method returns the same object so
 * calls chain; attribute differs from alwaysAttribute only in skipping an empty value.
 */
#include "rahmen/snippet.h"

namespace tarsk {

Snippet::Snippet(const QString &start) : text_(start) {}

Snippet &Snippet::literal(const QString &piece) {
    text_ += piece;
    return *this;
}

Snippet &Snippet::optional(bool condition, const QString &piece) {
    if (condition)
        text_ += piece;
    return *this;
}

Snippet &Snippet::attribute(const QString &name, const QString &value, Quoting quoting) {
    if (!value.isEmpty())
        alwaysAttribute(name, value, quoting);
    return *this;
}

Snippet &Snippet::alwaysAttribute(const QString &name, const QString &value, Quoting quoting) {
    // The leading blank separates the attribute from what came before; name src, value a.gif and
    // Quoted give ' src="a.gif"', Unquoted gives ' src=a.gif'.
    text_ += u' ' + name + u'=';
    if (quoting == Quoting::Quoted)
        text_ += u'"' + value + u'"';
    else
        text_ += value;
    return *this;
}

} // namespace tarsk
