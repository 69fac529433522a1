#pragma once

#include "markupcheck.h"

#include <QAbstractListModel>

#include <vector>

namespace wendrit {

// The markup check's findings as a list for a view: a finding's line is written only when the
// view shows it, so that millions of findings cost eight bytes each.
class MarkupFindings : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setFindings(std::vector<MarkupFinding> findings);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    std::vector<MarkupFinding> findings_;
};

} // namespace wendrit
