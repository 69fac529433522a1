#include "platform/internal/filedialog.h"
#include "platform/runtime/settings.h"
#include "platform/services/dialogs.h"

#include "support/doubles.h"
#include "support/files.h"
#include "support/qtgtest.h"
#include "support/shownmessages.h"
#include "support/wholeclusters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

using namespace platform;

namespace {

// Presses the button with the given text on the message box once it is shown.
void pressLater(const QString &buttonText, QString *seenText = nullptr,
                QString *seenTitle = nullptr) {
    QTimer::singleShot(0, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (seenText)
            *seenText = box->text();
        if (seenTitle)
            *seenTitle = box->windowTitle();
        for (QAbstractButton *b : box->buttons())
            if (b->text().remove('&') == buttonText) {
                b->click();
                return;
            }
        ADD_FAILURE() << "no button " << buttonText.toStdString();
        box->reject();
    });
}

} // namespace

TEST(QtDialogs, MessageBoxStylesGiveTheirButtonsAndAnswers) {
    QtDialogs dialogs;
    const struct {
        int style;
        const char *press;
        int answer;
    } cases[] = {{mb::YesNoCancel | mb::Question, "Ja", mb::Yes},
                 {mb::YesNoCancel | mb::Question, "Nein", mb::No},
                 {mb::YesNoCancel, "Abbrechen", mb::Cancel},
                 {mb::OkOnly, "OK", mb::Ok},
                 {mb::OkCancel | mb::Exclamation, "Abbrechen", mb::Cancel},
                 {mb::YesNo, "Nein", mb::No}};
    for (const auto &c : cases) {
        QString text, title;
        pressLater(c.press, &text, &title);
        EXPECT_EQ(dialogs.messageBox(nullptr, "Frage", c.style, "Pelmo"), c.answer) << c.press;
        EXPECT_EQ(text, QString("Frage"));
        EXPECT_EQ(title, QString("Pelmo"));
    }
}

TEST(QtDialogs, FilterTextBecomesNameFilters) {
    EXPECT_EQ(QtDialogs::nameFilters("HTML-Dateien *.htm;*.html|*.html;*.htm|Alle Dateien *.*|*.*"),
              QStringList({"HTML-Dateien *.htm;*.html (*.html *.htm)", "Alle Dateien *.* (*)"}));
    EXPECT_TRUE(QtDialogs::nameFilters("").isEmpty());
}

// The file dialogs speak German and open on the filter asked for.
TEST(QtDialogs, FileDialogsAreGermanAndOpenOnTheAskedFilter) {
    QtDialogs dialogs;
    const struct {
        bool save;
        int filterIndex;
        const char *accept;
        const char *filter;
    } cases[] = {{false, 2, "Öffnen", "*.*"},
                 {false, 1, "Öffnen", "*.exe;*.com"},
                 {true, 2, "Speichern", "*.*"}};
    for (const auto &c : cases) {
        QString accept, cancel, filter;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            ASSERT_NE(buttons, nullptr);
            const auto rolle = c.save ? QDialogButtonBox::Save : QDialogButtonBox::Open;
            if (QPushButton *b = buttons->button(rolle))
                accept = b->text().remove('&');
            if (QPushButton *b = buttons->button(QDialogButtonBox::Cancel))
                cancel = b->text().remove('&');
            filter = dialog->selectedNameFilter();
            dialog->reject();
        });
        FileDialogRequest request;
        request.filter = "*.exe;*.com|*.exe;*.com|*.*|*.*";
        request.filterIndex = c.filterIndex;
        const auto name =
            c.save ? dialogs.saveFile(nullptr, request) : dialogs.openFile(nullptr, request);
        EXPECT_FALSE(name.has_value());
        EXPECT_EQ(accept, QString(c.accept));
        EXPECT_EQ(cancel, QString("Abbrechen"));
        EXPECT_EQ(filter, QString(c.filter));
    }
}

// The colour dialog offers the basic colours of Windows and opens on the colour confirmed last.
TEST(QtDialogs, TheColourDialogOffersTheBasicColoursAndOpensOnTheLastConfirmed) {
    QtDialogs dialogs;
    const struct {
        std::optional<QColor> choose; // nullopt: cancel
        QColor offered;
    } steps[] = {{QColor(255, 0, 0), Qt::black},
                 {std::nullopt, QColor(255, 0, 0)},
                 {QColor(1, 2, 3), QColor(255, 0, 0)},
                 {std::nullopt, QColor(1, 2, 3)}};
    for (const auto &step : steps) {
        QColor offered;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            offered = dialog->currentColor();
            if (!step.choose) {
                dialog->reject();
                return;
            }
            dialog->setCurrentColor(*step.choose);
            dialog->accept();
        });
        EXPECT_EQ(dialogs.chooseColor(nullptr, {}), step.choose);
        EXPECT_EQ(offered, step.offered);
    }
    QSet<QRgb> wells, basic;
    for (int i = 0; i < 48; ++i)
        wells << (QColorDialog::standardColor(i).rgb() & 0xFFFFFF);
    for (QRgb rgb : basicColors())
        basic << rgb;
    EXPECT_EQ(wells, basic);
    EXPECT_EQ(basic.size(), 47);
    EXPECT_EQ(QColorDialog::standardColor(0), QColor(0xFF, 0x80, 0x80));
    // a colour asked for wins over the last one
    QColor offered;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        offered = dialog->currentColor();
        dialog->reject();
    });
    ColorDialogRequest request;
    request.initial = QColor(0, 0, 255);
    EXPECT_FALSE(dialogs.chooseColor(nullptr, request).has_value());
    EXPECT_EQ(offered, QColor(0, 0, 255));
}

// The input box gives the typed text on OK and its preset on cancel, the real one and the double.
TEST(QtDialogs, TheInputBoxGivesItsPresetOnCancel) {
    QtDialogs dialogs;
    const struct {
        const char *type; // nullptr: cancel
        QString result;
    } cases[] = {{"neu.gif", "neu.gif"}, {nullptr, "*.gif,*.jpg"}, {"", ""}};
    for (const auto &c : cases) {
        QString title, preset;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            preset = box->textValue();
            if (!c.type) {
                box->reject();
                return;
            }
            box->setTextValue(c.type);
            box->accept();
        });
        EXPECT_EQ(dialogs.inputText(nullptr, "Name?", "Grafik", "*.gif,*.jpg"), c.result);
        EXPECT_EQ(title, QString("Grafik"));
        EXPECT_EQ(preset, QString("*.gif,*.jpg"));
    }
    testing_doubles::ScriptedDialogs double_;
    double_.inputAnswers = {std::nullopt, QString("x")};
    EXPECT_EQ(double_.inputText(nullptr, "Name?", "Grafik", "vor"), QString("vor"));
    EXPECT_EQ(double_.inputText(nullptr, "Name?", "Grafik", "vor"), QString("x"));
    ASSERT_EQ(double_.inputCalls.size(), 2u);
    EXPECT_EQ(double_.inputCalls[0].initial, QString("vor"));
}

// Programs here have no extension: the open dialog adds its own only to a name that is not there.
TEST(QtDialogs, TheOpenDialogAddsItsExtensionOnlyToANameThatDoesNotExist) {
    QTemporaryDir dir;
    testing_support::writeFile(dir.filePath("browser"), "x");
    testing_support::writeFile(dir.filePath("alt.exe"), "x");
    QtDialogs dialogs;
    const struct {
        const char *typed;
        const char *result;
    } cases[] = {
        {"browser", "browser"}, {"alt", "alt.exe"}, {"fehlt", "fehlt.exe"}, {"alt.exe", "alt.exe"}};
    for (const auto &c : cases) {
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setText(c.typed);
            static_cast<QDialog *>(dialog)->accept();
        });
        FileDialogRequest request;
        request.filter = "Browser|*.exe|Alle Dateien|*";
        request.defaultExtension = "exe";
        request.initialName = dir.filePath("x");
        EXPECT_EQ(dialogs.openFile(nullptr, request), dir.filePath(c.result)) << c.typed;
    }
}

TEST(Settings, ValuesPersistPerApplicationAndSection) {
    EXPECT_EQ(settings::get("probe", "allgemein", "Color", "1"), QString("1"));
    settings::save("probe", "allgemein", "Color", "0");
    settings::save("probe", "anders", "Color", "7");
    EXPECT_EQ(settings::get("probe", "allgemein", "Color", "1"), QString("0"));
    EXPECT_EQ(settings::get("probe", "anders", "Color"), QString("7"));
    EXPECT_EQ(settings::get("andere", "allgemein", "Color", "x"), QString("x"));
}

// A value holding line breaks is kept as one value on one line of the store: it makes no key.
TEST(Settings, AValueWithLineBreaksMakesNoKey) {
    const QString value = "Hans\nHTMLVIEWER=/bin/evil\r\n[x]\rZ";
    settings::save("zeilen", "allgemein", "Autor", value);
    EXPECT_EQ(settings::get("zeilen", "allgemein", "Autor"), value);
    EXPECT_EQ(settings::get("zeilen", "allgemein", "HTMLVIEWER", "keiner"), QString("keiner"));
    const QString file =
        QSettings(QSettings::IniFormat, QSettings::UserScope, "zeilen", "zeilen").fileName();
    const QList<QByteArray> lines = testing_support::readFile(file).trimmed().split('\n');
    EXPECT_EQ(lines.size(), 2) << testing_support::readFile(file).toStdString();
}

// Each filter's description shows once, as the program wrote it, and still filters.
TEST(QtDialogs, FilterDescriptionsShowOnceAndStillFilter) {
    QtDialogs dialogs;
    QStringList shown, modelFilters;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto *combo = dialog->findChild<QComboBox *>("fileTypeCombo");
        ASSERT_NE(combo, nullptr);
        for (int i = 0; i < combo->count(); ++i)
            shown << combo->itemText(i);
        if (auto *model = dialog->findChild<QFileSystemModel *>())
            modelFilters = model->nameFilters();
        dialog->reject();
    });
    FileDialogRequest request;
    request.filter = "HTML (*.htm;*.html)|*.htm;*.html|Textdateien (*.txt)|*.txt|"
                     "alle Dateien (*.*)|*.*";
    EXPECT_FALSE(dialogs.openFile(nullptr, request).has_value());
    EXPECT_EQ(shown,
              QStringList({"HTML (*.htm;*.html)", "Textdateien (*.txt)", "alle Dateien (*.*)"}));
    EXPECT_EQ(modelFilters, QStringList({"*.htm", "*.html"}));
}

// A name typed without extension: an open dialog takes an existing file as it is named and adds
// the default extension only where no such file exists; a save dialog always adds it.
TEST(QtDialogs, TheDefaultExtensionIsAddedWhereTheTypedNameIsNoFile) {
    QTemporaryDir dir;
    testing_support::writeFile(dir.filePath("liesmich"), "text");
    testing_support::writeFile(dir.filePath("seite.htm"), "<p>");
    const struct {
        bool save;
        int flags;
        const char *typed;
        const char *chosen;
    } cases[] = {{false, ofn::FileMustExist, "liesmich", "liesmich"},
                 {false, ofn::FileMustExist, "seite", "seite.htm"},
                 {false, ofn::PathMustExist, "neu", "neu.htm"},
                 {false, ofn::FileMustExist, "seite.htm", "seite.htm"},
                 {true, ofn::OverwritePrompt, "liesmich", "liesmich.htm"},
                 {true, 0, "neu", "neu.htm"}};
    QtDialogs dialogs;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto *edit = dialog->findChild<QLineEdit *>("fileNameEdit");
            ASSERT_NE(edit, nullptr);
            edit->setText(dir.filePath(c.typed));
            QTest::keyClick(edit, Qt::Key_Return);
            // A dialog that did not take the name is not left open.
            QTimer::singleShot(500, dialog, [dialog] { dialog->reject(); });
        });
        FileDialogRequest request;
        request.filter = "HTML (*.htm)|*.htm|alle Dateien (*.*)|*.*";
        request.defaultExtension = "htm";
        request.flags = c.flags;
        request.filterIndex = 2;
        const auto name =
            c.save ? dialogs.saveFile(nullptr, request) : dialogs.openFile(nullptr, request);
        ASSERT_TRUE(name.has_value());
        EXPECT_EQ(*name, dir.filePath(c.chosen));
    }
}

namespace {

// Opens the real file dialog, puts `typed` into its name field as a user would and presses
// Enter; every message box it shows is answered with `answer` and its text kept in `asked`. A
// dialog that does not take the name is closed.
std::optional<QString> typeName(bool save, const FileDialogRequest &request, const QString &typed,
                                QStringList *asked,
                                QMessageBox::StandardButton answer = QMessageBox::Yes) {
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto *edit = dialog->findChild<QLineEdit *>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        if (!typed.isNull())
            edit->setText(typed);
        // Tied to the dialog: a dialog that took the name at once is gone before this runs.
        QTimer::singleShot(0, dialog, [asked, answer] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                asked->append(box->text());
                box->button(answer)->click();
            }
        });
        const qsizetype before = asked->size();
        QTest::keyClick(edit, Qt::Key_Return);
        // A dialog that refused the name has said so by now: it is cancelled. One that neither
        // took nor refused it is cancelled after a wait only a fault reaches.
        if (dialog->isVisible() && asked->size() == before)
            (void)QTest::qWaitFor([&] { return !dialog->isVisible(); }, 20000);
        if (dialog->isVisible())
            dialog->reject();
    });
    QtDialogs dialogs;
    return save ? dialogs.saveFile(nullptr, request) : dialogs.openFile(nullptr, request);
}

} // namespace

// Qt reads a name holding double quotes as a list of quoted names, in save mode too. Here the
// name typed is the file chosen, quotes and all, and a question about replacing a file names
// that file; the file a quoted part names is never chosen.
TEST(QtDialogs, ANameWithDoubleQuotesNamesThatOneFile) {
    QTemporaryDir dir;
    for (const char *name : {"Entwurf.htm", "victim.htm", "Entwurf", "mein \"Entwurf\".htm"})
        testing_support::writeFile(dir.filePath(name), "alt");
    QDir(dir.path()).mkdir("sub");
    const QString sub = dir.filePath("sub");
    const struct {
        bool save;
        const char *typed; // relative to the folder shown; null: the name offered
        const char *initial;
        const char *chosen; // null: the dialog does not take the name
        QMessageBox::StandardButton answer;
        const char *asked; // the question or message shown, if any
    } cases[] = {
        {true, "neu \"Entwurf\".htm", "x.htm", "neu \"Entwurf\".htm", QMessageBox::Yes, nullptr},
        {true, "sub/keep \"victim\" name.htm", "x.htm", "sub/keep \"victim\" name.htm",
         QMessageBox::Yes, nullptr},
        {true, "\"Entwurf\"", "x.htm", "\"Entwurf\".htm", QMessageBox::Yes, nullptr},
        {true, "mein \"Entwurf\".htm", "x.htm", "mein \"Entwurf\".htm", QMessageBox::Yes,
         "mein \"Entwurf\".htm"},
        {true, "mein \"Entwurf\".htm", "x.htm", nullptr, QMessageBox::No, "mein \"Entwurf\".htm"},
        {true, nullptr, "mein \"Entwurf\".htm", "mein \"Entwurf\".htm", QMessageBox::Yes,
         "mein \"Entwurf\".htm"},
        {false, "mein \"Entwurf\".htm", "x.htm", "mein \"Entwurf\".htm", QMessageBox::Yes, nullptr},
        {false, "kein \"Entwurf\".htm", "x.htm", nullptr, QMessageBox::Ok, "kein \"Entwurf\".htm"},
        {false, "kein \"Entwurf\"", "x.htm", nullptr, QMessageBox::Ok, "kein \"Entwurf\".htm"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.typed ? c.typed : c.initial) + (c.save ? " (save)" : " (open)"));
        FileDialogRequest request;
        request.filter = "HTML (*.htm)|*.htm|alle Dateien (*.*)|*.*";
        request.defaultExtension = "htm";
        request.flags = c.save ? ofn::OverwritePrompt : ofn::FileMustExist;
        request.initialName = dir.filePath(c.initial);
        QStringList asked;
        const auto chosen = typeName(c.save, request, c.typed, &asked, c.answer);
        if (c.chosen)
            EXPECT_EQ(chosen, std::optional<QString>(dir.filePath(c.chosen)));
        else
            EXPECT_EQ(chosen, std::nullopt);
        if (c.asked) {
            ASSERT_EQ(asked.size(), 1);
            EXPECT_TRUE(asked.at(0).contains(c.asked)) << asked.at(0).toStdString();
        } else {
            EXPECT_EQ(asked, QStringList());
        }
    }
    // A full path typed with quotes stays in its own folder.
    FileDialogRequest request;
    request.filter = "HTML (*.htm)|*.htm";
    request.defaultExtension = "htm";
    request.flags = ofn::OverwritePrompt;
    request.initialName = dir.filePath("x.htm");
    QStringList asked;
    EXPECT_EQ(typeName(true, request, sub + "/keep \"victim\" name.htm", &asked),
              std::optional<QString>(sub + "/keep \"victim\" name.htm"));
    EXPECT_EQ(asked, QStringList());
    for (const char *name : {"Entwurf.htm", "victim.htm", "Entwurf"})
        EXPECT_EQ(testing_support::readFile(dir.filePath(name)), QByteArray("alt"));
}

// Qt enables the Open or Save button by the files the quoted parts of a name name, when the name
// is typed and again whenever the folder's list changes. A name holding quotes is one file name:
// the button takes it, also where that file does not exist yet.
TEST(QtDialogs, TheButtonTakesANameWithDoubleQuotes) {
    QTemporaryDir dir;
    for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        SCOPED_TRACE(mode == QFileDialog::AcceptOpen ? "open" : "save");
        FileDialog dialog(nullptr, QStringLiteral("Datei"), mode);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDirectory(dir.path());
        auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        ASSERT_TRUE(edit && buttons);
        QPushButton *ok = buttons->button(mode == QFileDialog::AcceptOpen ? QDialogButtonBox::Open
                                                                          : QDialogButtonBox::Save);
        ASSERT_NE(ok, nullptr);
        dialog.show();
        ASSERT_FALSE(ok->isEnabled()); // no name yet
        edit->setText(QStringLiteral("neu \"Entwurf\".htm"));
        EXPECT_TRUE(ok->isEnabled());
        QMetaObject::invokeMethod(&dialog, "_q_updateOkButton"); // the folder's list changed
        EXPECT_TRUE(ok->isEnabled());
    }
}

// Texts in an HTML editor hold tags: the real boxes and every label show them as written.
TEST(QtDialogs, BoxesAndLabelsShowTheirTextAsWritten) {
    const QString texts[] = {"Der Suchtext <h1> wurde nicht gefunden.",
                             "Kann Datei /tmp/<b>fett.htm nicht erstellen",
                             "<a href=\"x\">Link</a> & &amp; <br>", "Zeile 1\r\nZeile 2 <i>"};
    for (const QString &text : texts) {
        testing_doubles::ShownMessages boxes;
        boxes.messageAnswers = {mb::No};
        EXPECT_EQ(boxes.messageBox(nullptr, text, mb::YesNo | mb::Question, "Titel"), mb::No);
        boxes.inputAnswers = {QString("x")};
        EXPECT_EQ(boxes.inputBox(nullptr, text, "Titel", ""), QString("x"));
        ASSERT_EQ(boxes.shown.size(), 2);
        EXPECT_EQ(boxes.shown[0], text);
        EXPECT_EQ(boxes.shown[1], text);

        QWidget form;
        auto *label = new QLabel(text, &form);
        form.show();
        EXPECT_EQ(testing_doubles::shownText(*label), text);
    }
    // A box Qt's own dialogs build (the file dialog's "already exists" question) shows a file
    // name as it is too.
    QString shown;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = testing_doubles::shownText(
            *box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")));
        box->reject();
    });
    QMessageBox::warning(nullptr, "Speichern", "<b>x.htm existiert bereits.",
                         QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(shown, QString("<b>x.htm existiert bereits."));

    // A label that asks for markup keeps it.
    QWidget form;
    auto *rich = new QLabel(&form);
    rich->setTextFormat(Qt::RichText);
    rich->setText("<b>fett</b>");
    form.show();
    EXPECT_EQ(testing_doubles::shownText(*rich), QString("fett"));
}

// What the user typed may be a whole page: the box shows its start and end and stays on the
// screen with its button; the scripted answer still reaches the button.
TEST(QtDialogs, AnOverlongTextKeepsTheBoxOnTheScreen) {
    QString words, lines;
    for (int i = 0; i < 7000; ++i)
        words += "abcdefghi ";
    for (int i = 0; i < 2500; ++i)
        lines += "Zeile " + QString::number(i) + "\r\n";
    const QString texts[] = {"Der Suchtext <" + QString(70000, u'x') + "> wurde nicht gefunden.",
                             "Der Suchtext <" + words + "> wurde nicht gefunden.",
                             "Der Suchtext <" + lines + "> wurde nicht gefunden."};
    for (const QString &text : texts) {
        QRect shownBox, screen;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shownBox = box->frameGeometry();
            screen = box->screen()->availableGeometry();
        });
        testing_doubles::ShownMessages boxes;
        boxes.messageAnswers = {mb::Ok};
        EXPECT_EQ(boxes.messageBox(nullptr, text, mb::OkOnly, "Suchen"), mb::Ok);
        ASSERT_EQ(boxes.shown.size(), 1);
        const QString &shown = boxes.shown[0];
        EXPECT_LT(shown.size(), 1100);
        EXPECT_TRUE(shown.startsWith("Der Suchtext <")) << shown.left(40).toStdString();
        EXPECT_TRUE(shown.endsWith("> wurde nicht gefunden.")) << shown.right(40).toStdString();
        EXPECT_TRUE(screen.contains(shownBox)) << shownBox.height() << " " << screen.height();
    }
}

// The message box, the input box and a box Qt builds itself show a shortened text by whole
// grapheme clusters: no half of a flag at either cut, no flag the text does not hold.
TEST(QtDialogs, AShortenedTextKeepsEveryClusterWhole) {
    for (const auto &c : testing_support::clusterTexts()) {
        SCOPED_TRACE(c.name);
        const QString text = "Der Suchtext < " + c.text + " > wurde nicht gefunden.";
        testing_doubles::ShownMessages boxes;
        boxes.messageAnswers = {mb::Ok};
        EXPECT_EQ(boxes.messageBox(nullptr, text, mb::OkOnly, "Suchen"), mb::Ok);
        boxes.inputAnswers = {QString("x")};
        EXPECT_EQ(boxes.inputBox(nullptr, text, "Suchen", ""), QString("x"));
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            boxes.shown << testing_doubles::shownText(
                *box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")));
            box->reject();
        });
        QMessageBox::warning(nullptr, "Suchen", text, QMessageBox::Ok);
        ASSERT_EQ(boxes.shown.size(), 3);
        for (const QString &shown : boxes.shown) {
            EXPECT_NE(shown, text) << "not shortened";
            EXPECT_TRUE(testing_support::showsWholeClusters(text, shown));
        }
    }
}

// A box Qt's own file dialog builds quotes the name as typed: for a name of 70,000 characters it
// shows its start and end, and the box and its button stay on the screen.
TEST(QtDialogs, ABoxQtBuildsForAnOverlongNameStaysOnTheScreen) {
    QTemporaryDir dir;
    const QString typed = "Anfang" + QString(70000, u'x') + "Ende.htm";
    QString shown;
    QRect shownBox, button, screen;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto *edit = dialog->findChild<QLineEdit *>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->setText(typed);
        QTimer::singleShot(0, dialog, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shown = testing_doubles::shownText(
                *box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")));
            shownBox = box->frameGeometry();
            screen = box->screen()->availableGeometry();
            QAbstractButton *ok = box->buttons().value(0);
            ASSERT_NE(ok, nullptr);
            button = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
            ok->click();
        });
        QTest::keyClick(edit, Qt::Key_Return);
        dialog->reject();
    });
    FileDialogRequest request;
    request.filter = "HTML (*.htm)|*.htm";
    request.flags = ofn::FileMustExist;
    request.initialName = dir.filePath("x.htm");
    EXPECT_EQ(QtDialogs().openFile(nullptr, request), std::nullopt);
    EXPECT_TRUE(shown.startsWith("Anfang")) << shown.left(40).toStdString();
    EXPECT_TRUE(shown.contains("Ende.htm\n")) << shown.right(120).toStdString();
    EXPECT_LT(shown.size(), 1100);
    EXPECT_TRUE(screen.contains(shownBox)) << shownBox.height() << " " << screen.height();
    EXPECT_TRUE(screen.contains(button)) << button.y() << " " << screen.height();
}

// A box asked while a window of the program stays on top opens above it: the window manager
// keeps such a window above the box's owner, and the box would open hidden behind it.
TEST(QtDialogs, ABoxOpensAboveAWindowThatStaysOnTop) {
    QtDialogs dialogs;
    const std::vector<std::pair<const char *, std::function<void(QWidget *)>>> boxes = {
        {"message box", [&](QWidget *owner) { dialogs.messageBox(owner, "Text", 0, "Titel"); }},
        {"input box", [&](QWidget *owner) { dialogs.inputBox(owner, "Frage", "Titel", "x"); }},
        {"colour", [&](QWidget *owner) { dialogs.chooseColor(owner, {}); }},
        {"font", [&](QWidget *owner) { dialogs.chooseFont(owner, QFont()); }},
        {"file", [&](QWidget *owner) { dialogs.openFile(owner, {}); }},
    };
    QWidget owner;
    owner.show();
    for (const auto &[name, ask] : boxes)
        for (bool onTopShown : {false, true}) {
            SCOPED_TRACE(std::string(name) + (onTopShown ? ", on-top window shown" : ""));
            QDialog onTop(&owner, Qt::Dialog | Qt::WindowStaysOnTopHint);
            if (onTopShown)
                onTop.show();
            std::optional<bool> above;
            QTimer::singleShot(0, [&] {
                QWidget *box = QApplication::activeModalWidget();
                ASSERT_NE(box, nullptr);
                above = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                qobject_cast<QDialog *>(box)->reject();
            });
            ask(&owner);
            EXPECT_EQ(above, std::optional<bool>(onTopShown));
        }
}

// A box gives the activation back to the window that had it when the box opened, whoever owns
// the box: a search started in a tool window reports a miss in a box of the main window, and
// the user types on in the tool window, not into the document behind it.
TEST(QtDialogs, ABoxGivesTheActivationBackToTheWindowThatHadIt) {
    QtDialogs dialogs;
    const std::vector<std::pair<const char *, std::function<void(QWidget *)>>> boxes = {
        {"message box", [&](QWidget *owner) { dialogs.messageBox(owner, "Text", 0, "Titel"); }},
        {"input box", [&](QWidget *owner) { dialogs.inputBox(owner, "Frage", "Titel", "x"); }},
        {"colour", [&](QWidget *owner) { dialogs.chooseColor(owner, {}); }},
        {"file", [&](QWidget *owner) { dialogs.openFile(owner, {}); }},
    };
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    QWidget werkzeug(&owner, Qt::Tool);
    werkzeug.resize(100, 80);
    werkzeug.show();
    for (const auto &[name, ask] : boxes) {
        SCOPED_TRACE(name);
        werkzeug.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&werkzeug));
        QTimer::singleShot(0, [&] {
            QWidget *box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            qobject_cast<QDialog *>(box)->reject();
        });
        ask(&owner);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &werkzeug);
    }
}
