/*
 * A settings dialog of four tab pages over an EditorSettings that it holds by reference and never
 * writes. Each time it is shown, every field is refilled from those settings. Speichern copies the
 * settings, overwrites the copied values from the fields, and emits the copy through saved before
 * closing, so the receiver decides what to apply. The colour and documentation pickers go through
 * the askColour and askFileName callbacks and do nothing while these are unset; the browser and
 * font pickers call the platform dialogs directly.
 */
#include "tsetpersform.h"

#include "editorsettings.h"
#include "showndocument.h"
#include "textconversions.h"

#include "platform/services/dialogs.h"
#include "platform/services/services.h"
#include "platform/window/titlebuttons.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace wendrit {

namespace {
QLineEdit *makeEdit(QWidget *parent, const char *objectName) {
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(objectName));
    return edit;
}

QCheckBox *makeCheck(QWidget *parent, const char *objectName, const QString &caption) {
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(objectName));
    return box;
}

// A small tool button, used for the "..." pickers.
QToolButton *makeDots(QWidget *parent, const char *objectName, const QString &face) {
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setText(face);
    return button;
}

QLabel *makeLabel(QWidget *parent, const char *objectName) {
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    return label;
}
} // namespace

// Besides the close box, the flags keep the dialog on top and ask for a fixed-size border on
// Windows.
Tsetpersform::Tsetpersform(QWidget *parent, ShownDocument &document, const EditorSettings &settings)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      document_(document), settings_(settings) {
    setObjectName(QStringLiteral("Tsetpersform"));
    setWindowTitle(QStringLiteral("Einstellungen"));
    platform::setTitleButtons(*this, platform::TitleButton::Close);
    auto *layout = new QVBoxLayout(this);
    TabbedNotebook1 = new QTabWidget(this);
    TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
    TabbedNotebook1->addTab(buildDefaultsPage(), QStringLiteral("Vorgaben"));
    TabbedNotebook1->addTab(buildLinksPage(), QStringLiteral("Anbindungen"));
    TabbedNotebook1->addTab(buildHtmlPage(), QStringLiteral("HTML"));
    // All four pages are built before the autoDefault loop below, because Button3 and Button4
    // exist only once buildEditorPage has run.
    TabbedNotebook1->addTab(buildEditorPage(), QStringLiteral("Editor"));
    layout->addWidget(TabbedNotebook1, 1);
    auto *buttons = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("&Speichern"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("&Abbrechen"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    // No default button: Enter in a field or on the page tabs presses nothing.
    for (QPushButton *button : {Button1, Button2, Button3, Button4})
        button->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &Tsetpersform::save);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // A fixed dialog border: the size follows the contents, never the user.
    setFixedSize(sizeHint().expandedTo(QSize(508, 260)));
}

// The five colour fields are written into their members through the table's field pointers. Their
// buttons go into colourButtons 0 to 4, named SpeedButton3 to SpeedButton7. The grid holds three
// colours a row, each taking three columns for label, edit and button: the fifth, i = 4, lands in
// row 1, column 3.
QWidget *Tsetpersform::buildDefaultsPage() {
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    name = makeEdit(page, "name");
    email = makeEdit(page, "email");
    homepage = makeEdit(page, "homepage");
    form->addRow(QStringLiteral("Autor:"), name);
    form->addRow(QStringLiteral("eMail:"), email);
    form->addRow(QStringLiteral("Homepage:"), homepage);
    auto *group =
        new QGroupBox(QStringLiteral("Definition der Standardfarben (red-green-blue)"), page);
    auto *grid = new QGridLayout(group);
    struct Colour {
        const char *edit;
        const char *label;
        QLineEdit **field;
    };
    const Colour colours[] = {{"ctext", "Text:", &ctext},
                              {"cback", "Hintergrund:", &cback},
                              {"clink", "Link:", &clink},
                              {"calink", "ALink:", &calink},
                              {"cvlink", "VLink:", &cvlink}};
    int i = 0;
    for (const Colour &c : colours) {
        QLineEdit *edit = *c.field = makeEdit(group, c.edit);
        // At most six characters can be typed, one RRGGBB value.
        edit->setMaxLength(6);
        // Typed letters show in upper case, the caret where it was.
        connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &typed) {
            const int caret = edit->cursorPosition();
            edit->setText(asciiUpper(typed));
            edit->setCursorPosition(caret);
        });
        const QString buttonName = QStringLiteral("SpeedButton%1").arg(3 + i);
        colourButtons[i] =
            makeDots(group, buttonName.toLatin1().constData(), QStringLiteral("..."));
        connect(colourButtons[i], &QToolButton::clicked, this, [this, edit] { pickColour(edit); });
        const int column = (i % 3) * 3;
        const int row = i / 3;
        grid->addWidget(new QLabel(QString::fromLatin1(c.label), group), row, column);
        grid->addWidget(edit, row, column + 1);
        grid->addWidget(colourButtons[i], row, column + 2);
        ++i;
    }
    form->addRow(group);
    return page;
}

// htmldok is read-only, so only the documentation picker changes it; the browser path may also be
// typed.
QWidget *Tsetpersform::buildLinksPage() {
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("HTML-Browser auswählen:"), page));
    auto *browserRow = new QHBoxLayout;
    SpeedButton2 = makeDots(page, "SpeedButton2", QStringLiteral("..."));
    htmlviewer = makeEdit(page, "htmlviewer");
    browserRow->addWidget(SpeedButton2);
    browserRow->addWidget(htmlviewer, 1);
    layout->addLayout(browserRow);
    saveonview =
        makeCheck(page, "saveonview",
                  QStringLiteral("Datei vor dem Betrachten im Browser automatisch speichern"));
    layout->addWidget(saveonview);
    layout->addWidget(
        new QLabel(QStringLiteral("Externe HTML-Dokumentation als Hilfe anbinden:"), page));
    auto *docRow = new QHBoxLayout;
    SpeedButton1 = makeDots(page, "SpeedButton1", QStringLiteral("..."));
    htmldok = makeEdit(page, "htmldok");
    htmldok->setReadOnly(true);
    docRow->addWidget(SpeedButton1);
    docRow->addWidget(htmldok, 1);
    layout->addLayout(docRow);
    layout->addStretch(1);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tsetpersform::pickBrowser);
    connect(SpeedButton1, &QToolButton::clicked, this, &Tsetpersform::pickDocumentation);
    return page;
}

QWidget *Tsetpersform::buildHtmlPage() {
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    loaduml =
        makeCheck(page, "loaduml",
                  QStringLiteral("Beim Laden HTML-Umlautcodes in normale Umlaute konvertieren"));
    saveuml =
        makeCheck(page, "saveuml", QStringLiteral("Beim Speichern Umlaute in Umlautcodes wandeln"));
    upper =
        makeCheck(page, "upper", QStringLiteral("Neue HTML Befehle in Grossbuchstaben einfügen"));
    p = makeCheck(page, "p", QStringLiteral("Absätze mit </P> beenden"));
    alt = makeCheck(page, "alt", QStringLiteral("ALT=\"\" Tag bei Bildern einfügen"));
    // alt is left out of this loop because it goes below the heading on HTML elements.
    for (QCheckBox *box : {loaduml, saveuml, upper, p})
        layout->addWidget(box);
    layout->addWidget(new QLabel(QStringLiteral("Anpassung von HTML-Elementen:"), page));
    layout->addWidget(alt);
    auto *hrRow = new QFormLayout;
    hr = makeEdit(page, "hr");
    hrRow->addRow(QStringLiteral("Horizontale Leiste :"), hr);
    layout->addLayout(hrRow);
    layout->addStretch(1);
    return page;
}

// Both font groups are made from one table. Name and size are labels, not fields, so they change
// only through the font dialog their button opens.
QWidget *Tsetpersform::buildEditorPage() {
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    struct Group {
        const char *title;
        const char *nameCaption;
        QLabel **nameLabel;
        QLabel **sizeLabel;
        QPushButton **button;
        const char *names[3];
    };
    const Group groups[] = {
        {"Editor - Standardschriftart",
         "Schriftname : ",
         &fname1,
         &fsize1,
         &Button3,
         {"fname1", "fsize1", "Button3"}},
        {"Alternative Schriftart , z.B. dicktengleich ( Courier )  zum editieren von "
         "Textdateien",
         "Schriftname:",
         &fname2,
         &fsize2,
         &Button4,
         {"fname2", "fsize2", "Button4"}},
    };
    for (const Group &g : groups) {
        auto *box = new QGroupBox(QString::fromLatin1(g.title), page);
        auto *row = new QHBoxLayout(box);
        QLabel *nameLabel = *g.nameLabel = makeLabel(box, g.names[0]);
        QLabel *sizeLabel = *g.sizeLabel = makeLabel(box, g.names[1]);
        auto *button = *g.button = new QPushButton(QStringLiteral("Auswählen"), box);
        button->setObjectName(QString::fromLatin1(g.names[2]));
        row->addWidget(new QLabel(QString::fromLatin1(g.nameCaption), box));
        row->addWidget(nameLabel, 1);
        row->addWidget(new QLabel(QStringLiteral("Grösse:"), box));
        row->addWidget(sizeLabel);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this,
                [this, nameLabel, sizeLabel] { pickFont(nameLabel, sizeLabel); });
        layout->addWidget(box);
    }
    layout->addStretch(1);
    return page;
}

// The fields are refilled on every showing, so edits abandoned with Abbrechen do not come back.
// std::min keeps the first argument of select inside the text: 0 for an empty document, 1
// otherwise. The focus goes to the author field after the base class has shown the dialog.
void Tsetpersform::showEvent(QShowEvent *event) {
    fill();
    document_.select(std::min(1, document_.textLength()), 0);
    QDialog::showEvent(event);
    name->setFocus();
}

// Each text field and check box is set from its settings value through a table of pairs; the font
// sizes are shown as plain numbers.
void Tsetpersform::fill() {
    const EditorSettings &s = settings_;
    const std::pair<QLineEdit *, const QString *> texts[] = {
        {name, &s.AUTOR},      {email, &s.EMAIL},   {homepage, &s.HOMEPAGE},
        {ctext, &s.TEXT},      {cback, &s.BGCOLOR}, {clink, &s.LINK},
        {calink, &s.ALINK},    {cvlink, &s.VLINK},  {htmlviewer, &s.HTMLVIEWER},
        {htmldok, &s.HTMLDOK}, {hr, &s.HR}};
    for (const auto &[edit, value] : texts)
        edit->setText(*value);
    const std::pair<QCheckBox *, bool> checks[] = {{saveonview, s.SAVEONVIEW},
                                                   {loaduml, s.LOADUML},
                                                   {saveuml, s.SAVEUML},
                                                   {upper, s.UPPER},
                                                   {p, s.P},
                                                   {alt, s.ALT}};
    for (const auto &[box, value] : checks)
        box->setChecked(value);
    fname1->setText(s.FNAME1);
    fname2->setText(s.FNAME2);
    fsize1->setText(QString::number(s.FSIZE1));
    fsize2->setText(QString::number(s.FSIZE2));
}

// Starts from a copy, so settings this dialog does not show keep their values, and the settings
// held by reference stay untouched.
void Tsetpersform::save() {
    EditorSettings s = settings_;
    s.AUTOR = name->text();
    s.EMAIL = email->text();
    s.HOMEPAGE = homepage->text();
    s.HTMLVIEWER = htmlviewer->text();
    s.HTMLDOK = htmldok->text();
    s.HR = hr->text();
    // Colours are cut to six characters and font names to 255 characters again here, whatever the
    // fields hold.
    s.TEXT = ctext->text().left(6);
    s.BGCOLOR = cback->text().left(6);
    s.LINK = clink->text().left(6);
    s.VLINK = cvlink->text().left(6);
    s.ALINK = calink->text().left(6);
    s.SAVEONVIEW = saveonview->isChecked();
    s.P = p->isChecked();
    s.ALT = alt->isChecked();
    s.LOADUML = loaduml->isChecked();
    s.SAVEUML = saveuml->isChecked();
    s.UPPER = upper->isChecked();
    s.FNAME1 = fname1->text().left(255);
    s.FNAME2 = fname2->text().left(255);
    // A size label that is no number gives 0; ApplyEditorFont only sets a size above 0.
    s.FSIZE1 = fsize1->text().toInt();
    s.FSIZE2 = fsize2->text().toInt();
    // saved is emitted before accept, so the receiver gets the values before the dialog closes.
    emit saved(s);
    accept();
}

// Without an askColour callback the button does nothing, and a cancelled choice leaves the field
// as it was.
void Tsetpersform::pickColour(QLineEdit *edit) {
    if (!askColour)
        return;
    if (const auto colour = askColour())
        edit->setText(ColorToHex(*colour));
}

// The dialog starts from the saved browser path, not from what the field holds now; a cancel
// changes nothing.
void Tsetpersform::pickBrowser() {
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Programm wählen...");
    request.filter = QStringLiteral("Ausführbare Dateien|*.exe|Alle Dateien|*.*");
    request.flags = platform::ofn::PathMustExist | platform::ofn::FileMustExist;
    request.initialName = settings_.HTMLVIEWER;
    if (const auto path = platform::dialogs().openFile(this, request))
        htmlviewer->setText(*path);
}

// An empty path counts as cancelled and keeps the field.
void Tsetpersform::pickDocumentation() {
    if (!askFileName)
        return;
    const QString path = askFileName(QStringLiteral("Externe HTML-Doku :"), htmldok->text());
    if (!path.isEmpty())
        htmldok->setText(path);
}

// The dialog opens on the font the labels show. A size label of 0 or no number leaves the default
// point size.
void Tsetpersform::pickFont(QLabel *nameLabel, QLabel *sizeLabel) {
    QFont initial(nameLabel->text());
    const int size = sizeLabel->text().toInt();
    if (size > 0)
        initial.setPointSize(size);
    if (const auto font = platform::dialogs().chooseFont(this, initial)) {
        nameLabel->setText(font->family());
        sizeLabel->setText(QString::number(font->pointSize()));
    }
}

} // namespace wendrit
