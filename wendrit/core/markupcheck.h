#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace wendrit {

// Looks only at "<", ">" and the double quote: unbalanced brackets and quotes, one finding per
// line, each beginning with "POS " and the character position counted from 1.
QStringList checkMarkup(const QString &text);

// The label under the findings.
QString markupCheckSummary(int findings);

// The digits before the first ":" of a finding, read as a number; nothing when there are none.
std::optional<int> findingPosition(const QString &line);

} // namespace wendrit
