/*
 * Shows a modal dialog that lists the modified documents, each with a checkbox that starts
 * checked, above three buttons. run clears the result, fills the list, gives the save button the
 * focus and blocks in exec; the button that closes the dialog sets the result that run returns.
 * The save button gathers the checked entries and passes them to the saveDocuments callback, and
 * the program may end only when that callback exists and returns true. The back button returns
 * false. The third button returns true without saving anything.
 */
#include "texitform.h"

#include "platform/window/titlebuttons.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace wendrit {

Texitform::Texitform(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Texitform"));
    setWindowTitle(QStringLiteral("Speichern vor Beenden ?"));
    platform::setTitleButtons(*this,
                              platform::TitleButton::Close | platform::TitleButton::Maximise);
    resize(507, 240);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    list = new QListWidget(this);
    list->setObjectName(QStringLiteral("list"));
    layout->addWidget(list, 1);
    auto *bottom = new QWidget(this);
    bottom->setFixedHeight(63);
    auto *buttons = new QHBoxLayout(bottom);
    Beenden = new QPushButton(QStringLiteral("Beenden und markierte Dateienspeichern"), bottom);
    Button1 = new QPushButton(QStringLiteral("Zurück ins Programm"), bottom);
    Button2 = new QPushButton(QStringLiteral("Beenden ohne zu speichern"), bottom);
    Beenden->setObjectName(QStringLiteral("Beenden"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    // No button becomes the dialog's default just by taking the focus, so Enter does not press
    // whichever button happens to be focused.
    for (QPushButton *button : {Beenden, Button1, Button2}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addWidget(bottom);
    connect(Beenden, &QPushButton::clicked, this, &Texitform::saveMarked);
    connect(Button1, &QPushButton::clicked, this, [this] {
        result_ = false;
        reject();
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        result_ = true;
        accept();
    });
}

bool Texitform::run(const QStringList &modified) {
    // Reset before every run: a close by the title bar or by Escape goes through reject without
    // touching the result, so it reports false and the program stays.
    result_ = false;
    fill(modified);
    Beenden->setFocus();
    exec();
    return result_;
}

void Texitform::fill(const QStringList &modified) {
    list->clear();
    for (const QString &entry : modified) {
        auto *item = new QListWidgetItem(entry, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        // The row is fixed at 16 pixels high and keeps the width Qt computes for the text.
        item->setSizeHint(QSize(item->sizeHint().width(), 16));
    }
}

void Texitform::saveMarked() {
    QStringList marked;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            marked << list->item(i)->text();
    // An unset callback counts as a failed save, and the dialog rejects. With nothing checked, the
    // callback still runs with an empty list and decides the result.
    result_ = saveDocuments && saveDocuments(marked);
    if (result_)
        accept();
    else
        reject();
}

} // namespace wendrit
