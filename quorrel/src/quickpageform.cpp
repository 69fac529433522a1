#include "quickpageform.h"

namespace quorrel {

QuickPageForm::QuickPageForm(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QuickPageForm"));
    setWindowTitle(QStringLiteral("Quick Page"));
    setFixedSize(440, 414);
}

} // namespace quorrel
