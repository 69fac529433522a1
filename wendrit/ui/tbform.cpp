/*
 * Builds the command editor's three labelled line edits from a table that binds each label and
 * object name to its member pointer, with OK and Abbrechen below. run is the way to show it: it
 * clears Accepted, runs the dialog modally and returns the flag.
 */
#include "tbform.h"

#include "toolwindow.h"

#include "platform/window/titlebuttons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace wendrit {

Tbform::Tbform(QWidget *owner) : QDialog(owner, modalDialogFlags) {
    setObjectName(QStringLiteral("bform"));
    setWindowTitle(QStringLiteral("Benutzerdefinierter Befehl"));
    platform::setTitleButtons(*this, platform::TitleButton::Close);
    resize(564, 131);
    auto *grid = new QGridLayout(this);
    const struct {
        const char *label;
        const char *field;
        QLineEdit **edit;
    } rows[] = {
        {"Befehlsbezeichnung:", "name", &name},
        {"Einleitungsbefehl:", "start", &start},
        {"Endbefehl:", "ende", &ende},
    };
    int row = 0;
    for (const auto &r : rows) {
        auto *label = new QLabel(QString::fromUtf8(r.label), this);
        *r.edit = new QLineEdit(this);
        (*r.edit)->setObjectName(QString::fromLatin1(r.field));
        label->setBuddy(*r.edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(*r.edit, row++, 1);
    }
    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    Abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    Abbrechen->setObjectName(QStringLiteral("Abbrechen"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OK);
    buttons->addWidget(Abbrechen);
    grid->addLayout(buttons, row, 0, 1, 2);
    OK->setDefault(true);
    allowLongTexts(this);
    // Accepted is set only here; Abbrechen and the close box reject and leave it false.
    connect(OK, &QPushButton::clicked, this, [this] {
        Accepted = true;
        accept();
    });
    connect(Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

bool Tbform::run() {
    // Cleared first, so an OK from an earlier run of the same form does not count again.
    Accepted = false;
    exec();
    return Accepted;
}

} // namespace wendrit
