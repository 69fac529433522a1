#include "linkform.h"

namespace quorrel {

LinkForm::LinkForm(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LinkForm"));
    setWindowTitle(QStringLiteral("Link zu..."));
    setFixedSize(398, 174);
}

} // namespace quorrel
