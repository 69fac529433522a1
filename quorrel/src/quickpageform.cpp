#include "quickpageform.h"

#include "platform/titlebuttons.h"

namespace quorrel {

QuickPageForm::QuickPageForm(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QuickPageForm"));
    setWindowTitle(QStringLiteral("Quick Page"));
    platform::setTitleButtons(*this, platform::TitleButton::Close);
    setFixedSize(440, 414);
}

} // namespace quorrel
