/*
 * Replaces one text by another in a list of files the user gathers. A FolderBrowser limited to
 * HTML files or all files fills the left file list after each folder or type change; Dazu and Alle
 * copy the selected or all of its names as full paths into Liste without duplicates, and the
 * button below Liste removes the marked ones. Alles ersetzen asks first and then runs
 * replaceInFile on each path of Liste in list order.
 */
#include "tersetzen.h"

#include "errorreport.h"
#include "filereplace.h"
#include "folderbrowser.h"
#include "toolwindow.h"

#include "platform/services/dialogs.h"
#include "platform/services/services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace wendrit {

Tersetzen::Tersetzen(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ersetzen"));
    setWindowTitle(QStringLiteral("Projektweites Ersetzen"));
    makeToolWindow(this);
    resize(525, 372);

    auto *grid = new QGridLayout(this);
    auto *label1 = new QLabel(QStringLiteral("Zu suchender Text:"), this);
    s = new QLineEdit(this);
    s->setObjectName(QStringLiteral("s"));
    label1->setBuddy(s);
    auto *label2 = new QLabel(QStringLiteral("Text ersetzen durch:"), this);
    e = new QLineEdit(this);
    e->setObjectName(QStringLiteral("e"));
    label2->setBuddy(e);
    upper = new QCheckBox(QStringLiteral("Auf Gross/Kleinschreibung achten"), this);
    upper->setObjectName(QStringLiteral("upper"));
    SpeedButton1 = new QPushButton(QStringLiteral("Alles ersetzen"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));

    // With a filter given, browser->types is always created and can be placed below the file list.
    browser = new FolderBrowser(
        this, QStringLiteral("HTML Dateien|*.htm;*.html;*.shtml|Alle Dateien|*.*"));
    files = new QListWidget(this);
    files->setObjectName(QStringLiteral("files"));
    files->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto *left = new QVBoxLayout;
    left->addWidget(browser->drives);
    left->addWidget(browser->folders, 2);
    left->addWidget(files, 3);
    left->addWidget(browser->types);

    SpeedButton2 = new QPushButton(QStringLiteral("Dazu"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton3 = new QPushButton(QStringLiteral("Alle"), this);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    auto *middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(SpeedButton2);
    middle->addWidget(SpeedButton3);
    middle->addStretch();

    FList = new QLabel(QStringLiteral("Text in folgenden Dateien ersetzen:"), this);
    FList->setObjectName(QStringLiteral("FList"));
    Liste = new QListWidget(this);
    Liste->setObjectName(QStringLiteral("Liste"));
    Liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SpeedButton4 = new QPushButton(QStringLiteral("Markierte Dateien aus Liste entfernen"), this);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    auto *right = new QVBoxLayout;
    right->addWidget(FList);
    right->addWidget(Liste, 1);
    right->addWidget(SpeedButton4);

    grid->addWidget(label1, 0, 0);
    grid->addWidget(s, 0, 1, 1, 2);
    grid->addWidget(label2, 1, 0);
    grid->addWidget(e, 1, 1, 1, 2);
    grid->addWidget(upper, 2, 1);
    grid->addWidget(SpeedButton1, 2, 2);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(middle);
    columns->addLayout(right, 1);
    grid->addLayout(columns, 3, 0, 1, 3);
    grid->setRowStretch(3, 1);

    allowLongTexts(this);
    // Auto-default is off for every button, so none becomes the default when it takes the focus.
    for (QPushButton *button : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
        button->setAutoDefault(false);
    // Every folder or type change of the browser refills the file list.
    connect(browser, &FolderBrowser::filesChanged, this, &Tersetzen::readFiles);
    connect(files, &QListWidget::itemDoubleClicked, this, &Tersetzen::SpeedButton2Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tersetzen::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tersetzen::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &Tersetzen::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &Tersetzen::SpeedButton4Click);
    // The browser chose its starting folder and emitted filesChanged before this connection
    // existed, so the list is filled once here.
    readFiles();
}

void Tersetzen::showDialog() {
    bringForward(this);
    s->setFocus();
}

// panelFolder, when set, supplies the folder; an empty one leaves the browser where it is.
bool Tersetzen::event(QEvent *event) {
    // Each activation follows the folder of the main window's file panel.
    if (event->type() == QEvent::WindowActivate)
        if (panelFolder)
            browser->setFolder(panelFolder());
    return QWidget::event(event);
}

void Tersetzen::readFiles() {
    files->clear();
    files->addItems(browser->files());
}

void Tersetzen::add(bool selectedOnly) {
    for (int i = 0; i < files->count(); ++i) {
        const QListWidgetItem *item = files->item(i);
        if (selectedOnly && !item->isSelected())
            continue;
        // Liste holds full paths, so the same name from two folders gives two entries.
        const QString path = browser->fullPath(item->text());
        // A path already in Liste, compared exactly and with case, is not added again: pressing
        // Alle twice adds each file once.
        if (Liste->findItems(path, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
            Liste->addItem(path);
    }
}

void Tersetzen::SpeedButton2Click() {
    add(true);
}

void Tersetzen::SpeedButton3Click() {
    add(false);
}

void Tersetzen::SpeedButton4Click() {
    // i moves on only when the row stays, as takeItem shifts the later rows up: with rows 0 and 1
    // both marked, each is taken at index 0.
    for (int i = 0; i < Liste->count();) {
        if (Liste->item(i)->isSelected())
            delete Liste->takeItem(i);
        else
            ++i;
    }
}

void Tersetzen::SpeedButton1Click() {
    const QString warning =
        QStringLiteral("Alle Textelemente in den ausgewählten Dateien ersetzen?\r\n"
                       "Bitte alle geöffneten Dateien vorher schliessen und gegebenenfalls\r\n"
                       "eine Sicherheitskopie machen !");
    if (platform::dialogs().messageBox(this, warning, platform::mb::OkCancel,
                                       QStringLiteral("Warnung !")) != platform::mb::Ok)
        return;
    // The texts and the case switch are read once, before the first file.
    const QString find = s->text(), by = e->text();
    const bool matchCase = upper->isChecked();
    for (int i = 0; i < Liste->count(); ++i) {
        const QString path = Liste->item(i)->text();
        // Files are done in list order and the loop stops at the first failure: the files before
        // it stay as replaced, the rest untouched.
        if (const auto failure = replaceInFile(path, find, by, matchCase)) {
            // The failure's flags choose the report: notAFile first, then reading, and otherwise a
            // write failure.
            const FileFailure kind = failure->notAFile  ? FileFailure::NotAFile
                                     : failure->reading ? FileFailure::Read
                                                        : FileFailure::Write;
            reportFileError(this, kind, path, failure->detail);
            return;
        }
    }
    // The success message shows only when every file in Liste passed, also when Liste is empty.
    platform::dialogs().messageBox(this, QStringLiteral("Alle Elemente wurden ersetzt !"),
                                   platform::mb::OkOnly, QStringLiteral("Beendet !"));
}

} // namespace wendrit
