/*
 * Lists the names of the ten user commands held in the caller's array and edits that array in
 * place through a reference, so every change is kept even when the dialog is left with Beenden.
 * Bearbeiten or a double click opens a Tbform on the current slot; Button1 resets the slot to a
 * default UserCommand.
 */
#include "tcomform.h"

#include "editorsettings.h"
#include "tbform.h"
#include "toolwindow.h"
#include "usercommands.h"

#include "platform/window/titlebuttons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace wendrit {

Tcomform::Tcomform(QWidget *owner, std::array<UserCommand, 10> &commands)
    : QDialog(owner, modalDialogFlags), commands_(commands) {
    setObjectName(QStringLiteral("comform"));
    setWindowTitle(QStringLiteral("Benutzerbefehle"));
    platform::setTitleButtons(*this, platform::TitleButton::Close);
    resize(382, 209);
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("Befehl zum anpassen auswählen:"), this);
    comlist = new QListWidget(this);
    comlist->setObjectName(QStringLiteral("comlist"));
    QPalette palette = comlist->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    comlist->setPalette(palette);
    label->setBuddy(comlist);
    Bearbeiten = new QPushButton(QStringLiteral("Befehl &anpassen"), this);
    Bearbeiten->setObjectName(QStringLiteral("Bearbeiten"));
    Button1 = new QPushButton(QStringLiteral("Befehl zurücksetzen"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("&Beenden"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    auto *buttons = new QHBoxLayout;
    // Auto-default is off for each button, so none becomes the default button when it takes the
    // focus.
    for (QPushButton *button : {Bearbeiten, Button1, Button2}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addWidget(label);
    layout->addWidget(comlist, 1);
    layout->addLayout(buttons);
    connect(Bearbeiten, &QPushButton::clicked, this, &Tcomform::BearbeitenClick);
    connect(comlist, &QListWidget::itemDoubleClicked, this, &Tcomform::BearbeitenClick);
    connect(Button1, &QPushButton::clicked, this, &Tcomform::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::accept);
    FormShow();
}

void Tcomform::FormShow() {
    comlist->clear();
    for (const UserCommand &command : commands_)
        comlist->addItem(command.name);
    // The first slot starts current, so Bearbeiten works without a click first.
    comlist->setCurrentRow(0);
}

void Tcomform::BearbeitenClick() {
    const int row = comlist->currentRow();
    if (row < 0 || row >= int(commands_.size()))
        return;
    UserCommand &command = commands_[std::size_t(row)];
    Tbform form(this);
    form.name->setText(command.name);
    // An empty body leaves both fields empty instead of being split.
    if (!command.body.isEmpty()) {
        const auto [start, end] = splitBody(command.body);
        form.start->setText(start);
        form.ende->setText(end);
    }
    // A cancelled form leaves the slot unchanged.
    if (!form.run())
        return;
    command.name = form.name->text();
    // The two fields are joined back into one body, and the list row shows the new name at once.
    command.body = joinBody(form.start->text(), form.ende->text());
    comlist->item(row)->setText(command.name);
}

void Tcomform::Button1Click() {
    const int row = comlist->currentRow();
    if (row < 0 || row >= int(commands_.size()))
        return;
    // The slot becomes a default-constructed command, and the row shows that command's name.
    commands_[std::size_t(row)] = UserCommand();
    comlist->item(row)->setText(commands_[std::size_t(row)].name);
}

} // namespace wendrit
