#pragma once

#include <QString>

namespace tarsk {

enum class Quoting { Quoted, Unquoted };

// Builds a tag dialog's markup piece by piece: pieces follow one another with nothing between
// them, values go in exactly as typed (nothing trimmed or escaped).
class Snippet {
public:
    explicit Snippet(const QString &start = QString());

    // Literal text, always written.
    Snippet &literal(const QString &piece);
    // Literal text written only under the condition (option buttons, check boxes, marks).
    Snippet &optional(bool condition, const QString &piece);
    // " name=value" or " name="value"", written only when the value is not empty; blanks are a
    // value.
    Snippet &attribute(const QString &name, const QString &value,
                       Quoting quoting = Quoting::Quoted);
    // The same, written also when the value is empty.
    Snippet &alwaysAttribute(const QString &name, const QString &value,
                             Quoting quoting = Quoting::Quoted);

    const QString &text() const { return text_; }

private:
    QString text_;
};

} // namespace tarsk
