/*
 * Runs the markup check over the shown document's text and lists the findings in a tool window, in
 * a uniform-height list view over a MarkupFindings model. showCheck runs the check only when the
 * window was hidden; startlogClick reruns it and writes the count to info. A click on a finding
 * reads its position back from the line's text and selects that one character in the document.
 */
#include "terrorlog.h"

#include "markupcheck.h"
#include "markupfindings.h"
#include "showndocument.h"
#include "toolwindow.h"

#include "platform/services/busycursor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace wendrit {

Terrorlog::Terrorlog(QWidget *parent, ShownDocument &document)
    : QWidget(parent), document_(document) {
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
    txt = new QListView(this);
    txt->setObjectName(QStringLiteral("txt"));
    // One line each: the view asks for the lines it shows, not for every finding's size.
    txt->setUniformItemSizes(true);
    // The model's parent is the view, so it is deleted with it.
    findings = new MarkupFindings(txt);
    txt->setModel(findings);
    layout->addWidget(txt, 1);
    connect(startlog, &QPushButton::clicked, this, &Terrorlog::startlogClick);
    connect(txt, &QListView::clicked, this, &Terrorlog::txtClick);
}

void Terrorlog::showCheck() {
    const bool shown = isVisible();
    bringForward(this);
    if (!shown)
        startlogClick();
}

void Terrorlog::startlogClick() {
    // The busy cursor stays for the whole check and goes when busy leaves scope.
    platform::BusyCursor busy(document_.textLength());
    // The old findings go before the new ones are gathered: never both at once.
    findings->setFindings({});
    findings->setFindings(checkMarkup(document_.text()));
    info->setText(markupCheckSummary(findings->rowCount()));
}

void Terrorlog::txtClick() {
    const QModelIndex clicked = txt->currentIndex();
    if (!clicked.isValid())
        return;
    const auto position = findingPosition(clicked.data().toString());
    if (!position)
        return;
    // Finding positions count from 1 and selections from 0: a finding at 1 selects the first
    // character.
    document_.select(*position - 1, 1);
}

} // namespace wendrit
