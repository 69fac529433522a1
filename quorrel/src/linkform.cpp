#include "linkform.h"

#include "platform/titlebuttons.h"

namespace quorrel {

LinkForm::LinkForm(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LinkForm"));
    setWindowTitle(QStringLiteral("Link zu..."));
    platform::setTitleButtons(*this, platform::TitleButton::Close);
    setFixedSize(398, 174);
}

} // namespace quorrel
