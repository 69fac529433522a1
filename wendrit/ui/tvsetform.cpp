/*
 * Shows a modal, always-on-top dialog in which a FolderBrowser's drive list and folder tree pick
 * the templates folder, starting at the folder passed in. run returns the folder only when
 * "Auswählen" closed the dialog; cancelling or closing it any other way yields nothing.
 */
#include "tvsetform.h"

#include "folderbrowser.h"
#include "toolwindow.h"

#include "platform/window/titlebuttons.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace wendrit {

Tvsetform::Tvsetform(QWidget *owner, const QString &current)
    : QDialog(owner, modalDialogFlags | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("vsetform"));
    setWindowTitle(QStringLiteral("Vorlagenverzeichnis:"));
    platform::setTitleButtons(*this, platform::TitleButton::Close);
    resize(263, 235);
    auto *layout = new QVBoxLayout(this);
    vdir = new FolderBrowser(this, QString());
    vdir->folders->setObjectName(QStringLiteral("vdir"));
    vdir->drives->setObjectName(QStringLiteral("DriveComboBox1"));
    vdir->setFolder(current);
    layout->addWidget(vdir->drives);
    // The folder tree takes the spare height when the dialog grows.
    layout->addWidget(vdir->folders, 1);
    layout->addWidget(
        new QLabel(QStringLiteral("Verzeichnis für benutzerdefinierte Vorlagen"), this));
    layout->addWidget(new QLabel(QStringLiteral("und HTMl-Befehle"), this));
    SpeedButton1 = new QPushButton(QStringLiteral("Auswählen"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    layout->addLayout(buttons);
    for (QPushButton *button : {SpeedButton1, SpeedButton2})
        button->setAutoDefault(false);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] {
        // Only this path sets the flag, so "Abbrechen", Escape or the close button all leave run
        // with no folder.
        chosen_ = true;
        accept();
    });
    connect(SpeedButton2, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<QString> Tvsetform::run() {
    // Reset on each run so that a choice from an earlier showing of the same dialog does not carry
    // over.
    chosen_ = false;
    exec();
    return chosen_ ? std::optional<QString>(vdir->folder()) : std::nullopt;
}

} // namespace wendrit
