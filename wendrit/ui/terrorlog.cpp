#include "terrorlog.h"

#include "markupcheck.h"
#include "tmain.h"
#include "toolwindow.h"

#include "platform/plainedit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace wendrit {

Terrorlog::Terrorlog(TMain &main) : QWidget(&main), main_(main) {
    setObjectName(QStringLiteral("errorlog"));
    setWindowTitle(QStringLiteral("Fehler im HTML-Code:"));
    makeToolWindow(this);
    resize(469, 269);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFixedHeight(27);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    startlog = new QPushButton(QStringLiteral("Fehlersuche wiederholen"), panel);
    startlog->setObjectName(QStringLiteral("startlog"));
    startlog->setFixedWidth(179);
    info = new QLabel(QStringLiteral("Info"), panel);
    info->setObjectName(QStringLiteral("info"));
    row->addWidget(startlog);
    row->addWidget(info, 1);
    layout->addWidget(panel);
    txt = new QListWidget(this);
    txt->setObjectName(QStringLiteral("txt"));
    layout->addWidget(txt, 1);
    connect(startlog, &QPushButton::clicked, this, &Terrorlog::startlogClick);
    connect(txt, &QListWidget::itemClicked, this, &Terrorlog::txtClick);
}

void Terrorlog::showCheck() {
    const bool shown = isVisible();
    bringForward(this);
    if (!shown)
        startlogClick();
}

void Terrorlog::startlogClick() {
    txt->clear();
    txt->addItems(checkMarkup(main_.Textbox->text()));
    info->setText(markupCheckSummary(txt->count()));
}

void Terrorlog::txtClick() {
    const QListWidgetItem *item = txt->currentItem();
    if (!item)
        return;
    const auto position = findingPosition(item->text());
    if (!position)
        return;
    main_.Textbox->select(*position - 1, 1);
}

} // namespace wendrit
