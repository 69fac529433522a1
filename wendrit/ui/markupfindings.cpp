/*
 * Wraps the markup check's findings as a flat list model: rowCount is zero under any valid parent,
 * and data writes a finding's text only for the display role.
 */
#include "markupfindings.h"

namespace wendrit {

void MarkupFindings::setFindings(std::vector<MarkupFinding> findings) {
    beginResetModel();
    findings_ = std::move(findings);
    endResetModel();
}

int MarkupFindings::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(findings_.size());
}

QVariant MarkupFindings::data(const QModelIndex &index, int role) const {
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return findingText(findings_[std::size_t(index.row())]);
}

} // namespace wendrit
