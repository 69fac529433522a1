/*
 * A non-modal dialog that stays on top and collects a page title, keywords and a description.
 * Erstellen turns them, with the editor settings, into a page text through newDocumentText and
 * hands that text to the createDocument callback. When the callback accepts or is unset, the
 * dialog closes and the document gets the focus. When it refuses, the dialog comes back with its
 * fields as they were.
 */
#include "tnewform.h"

#include "showndocument.h"
#include "tagcommands.h"

#include "platform/window/titlebuttons.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wendrit {

// settings_ and document_ are references, so both must outlive the dialog.
Tnewform::Tnewform(QWidget *parent, ShownDocument &document, const EditorSettings &settings)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      document_(document), settings_(settings) {
    setObjectName(QStringLiteral("Tnewform"));
    setWindowTitle(QStringLiteral("Neues Dokument anlegen"));
    platform::setTitleButtons(*this, platform::TitleButton::Close);
    // Not modal: the main window stays usable while the dialog is open.
    setModal(false);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QFormLayout;
    title = new QLineEdit(this);
    title->setObjectName(QStringLiteral("title"));
    top->addRow(QStringLiteral("Titel der Seite:"), title);
    layout->addLayout(top);
    auto *group = new QGroupBox(QStringLiteral("Angaben für die Suchmaschinen:"), this);
    auto *fields = new QFormLayout(group);
    keyword = new QLineEdit(group);
    keyword->setObjectName(QStringLiteral("keyword"));
    diz = new QLineEdit(group);
    diz->setObjectName(QStringLiteral("diz"));
    fields->addRow(QStringLiteral("Schlüsselwörter:"), keyword);
    fields->addRow(QStringLiteral("Beschreibung:"), diz);
    layout->addWidget(group);
    auto *buttons = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("&Erstellen"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("&Abbrechen"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &Tnewform::create);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // A fixed dialog border: the size follows the contents, never the user.
    setFixedSize(sizeHint().expandedTo(QSize(502, 166)));
}

void Tnewform::create() {
    const QString text = newDocumentText(settings_, title->text(), keyword->text(), diz->text());
    // The main window may ask first: its question must not lie below this window, which stays
    // on top.
    hide();
    // An unset callback counts as success.
    if (createDocument && !createDocument(text)) {
        // The fields wait for another try.
        show();
        raise();
        activateWindow();
        return;
    }
    accept();
    // The owner is activated first so that the focus given to the document lands in an active
    // window.
    if (QWidget *main = parentWidget())
        main->activateWindow();
    document_.focus();
}

} // namespace wendrit
