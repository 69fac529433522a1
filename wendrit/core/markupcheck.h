#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace wendrit {

// One finding of the markup check: what was found and at which character, counted from 1. Its
// line is written only when it is shown: a large page has millions of findings.
struct MarkupFinding {
    enum Kind : quint8 { NotClosed, UnbalancedQuote, QuoteOutside, StrayBracket };
    int position = 0;
    Kind kind = NotClosed;
};

// Looks only at "<", ">" and the double quote: unbalanced brackets and quotes, in the order found.
std::vector<MarkupFinding> checkMarkup(const QString &text);

// The finding's line, beginning with "POS " and the position.
QString findingText(MarkupFinding finding);

// The label under the findings.
QString markupCheckSummary(int findings);

// The digits before the first ":" of a finding, read as a number; nothing when there are none.
std::optional<int> findingPosition(const QString &line);

} // namespace wendrit
