/*
 * Tests that Return and keypad Enter press only the focused push or tool button, and that
 * QtDialogs' message, input, file, colour and font dialogs answer Return on a focused button with
 * that button. The first test builds a fresh Window for each case, records every button's clicked
 * signal in a list, moves the focus there with a Tab reason and sends one key click. The second
 * test queues a zero-delay timer before each blocking dialog call. Once the modal dialog is
 * active, that timer focuses the named button and presses Return, and it rejects the dialog if it
 * stays open, so that the call returns.
 */
#include "platform/services/dialogs.h"

#include "support/qtgtest.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace platform;

namespace {

// A window as the programs build them: a one-line and a multi-line field, "OK" (the default in a
// dialog), "Abbrechen" and "Mehr" that are no default, and "Auto" that Qt makes the default
// while it has the focus.
struct Window {
    // Owns the window; every field and button is created as its child and goes with it when the
    // Window is destroyed.
    std::unique_ptr<QWidget> widget;
    QLineEdit *feld;
    QPlainTextEdit *mehrzeilig;

    // dialog picks a QDialog, which can have a default button, or a parentless Qt::Tool window,
    // which has none.
    explicit Window(bool dialog) {
        widget.reset(dialog ? new QDialog : new QWidget(nullptr, Qt::Tool));
        auto *layout = new QVBoxLayout(widget.get());
        feld = new QLineEdit(widget.get());
        feld->setObjectName("feld");
        mehrzeilig = new QPlainTextEdit(widget.get());
        mehrzeilig->setObjectName("mehrzeilig");
        layout->addWidget(feld);
        layout->addWidget(mehrzeilig);
        for (const char *name : {"OK", "Abbrechen", "Mehr", "Auto"}) {
            auto *b = new QPushButton(name, widget.get());
            b->setObjectName(name);
            // Set explicitly for every button, because a QPushButton with a QDialog parent is
            // auto-default unless told otherwise; only "Auto" keeps it.
            b->setAutoDefault(QByteArray(name) == "Auto");
            layout->addWidget(b);
        }
        // A "..." beside a field, which takes the focus by Tab, and a tick.
        auto *dots = new QToolButton(widget.get());
        // The object name, not the text, is what the cases' focus field finds through findChild.
        dots->setObjectName("...");
        dots->setText("...");
        layout->addWidget(dots);
        auto *tick = new QCheckBox("Haken", widget.get());
        tick->setObjectName("Haken");
        layout->addWidget(tick);
        // Only a dialog gets a default, so in the tool window Return in the field or on the tick
        // has nothing to press.
        if (dialog)
            button("OK")->setDefault(true);
        // Shown and activated so that setFocus takes effect; the test checks focusWidget before
        // every key.
        widget->show();
        widget->activateWindow();
    }

    // Looks up by object name and yields nullptr when no push button has it.
    QPushButton *button(const char *name) const { return widget->findChild<QPushButton *>(name); }
};

} // namespace

// Return and keypad Enter press the push or tool button that has the focus, once, in a dialog as
// in a tool window; with another modifier they press nothing. On a tick and in a one-line field
// Return stays with the dialog's default button, in a multi-line field it starts a new line.
TEST(FocusedButton, EnterPressesTheFocusedButtonOnly) {
    // One row per key press: the window kind, the object name to focus, the key with its modifiers
    // and the text of the one button expected to click.
    const struct {
        const char *name;
        bool dialog;
        const char *focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *pressed; // nullptr: none
    } cases[] = {
        {"Return on Abbrechen", true, "Abbrechen", Qt::Key_Return, Qt::NoModifier, "Abbrechen"},
        {"keypad Enter on Abbrechen", true, "Abbrechen", Qt::Key_Enter, Qt::KeypadModifier,
         "Abbrechen"},
        {"Return on Mehr", true, "Mehr", Qt::Key_Return, Qt::NoModifier, "Mehr"},
        {"Return on the default", true, "OK", Qt::Key_Return, Qt::NoModifier, "OK"},
        {"Return on a button Qt makes the default", true, "Auto", Qt::Key_Return, Qt::NoModifier,
         "Auto"},
        {"Space on Abbrechen", true, "Abbrechen", Qt::Key_Space, Qt::NoModifier, "Abbrechen"},
        {"Shift+Return on Abbrechen", true, "Abbrechen", Qt::Key_Return, Qt::ShiftModifier,
         nullptr},
        {"Ctrl+Return on Abbrechen", true, "Abbrechen", Qt::Key_Return, Qt::ControlModifier,
         nullptr},
        {"Return in the field", true, "feld", Qt::Key_Return, Qt::NoModifier, "OK"},
        {"Return in the multi-line field", true, "mehrzeilig", Qt::Key_Return, Qt::NoModifier,
         nullptr},
        {"tool window: Return on Abbrechen", false, "Abbrechen", Qt::Key_Return, Qt::NoModifier,
         "Abbrechen"},
        {"tool window: keypad Enter on Mehr", false, "Mehr", Qt::Key_Enter, Qt::KeypadModifier,
         "Mehr"},
        {"tool window: Return in the field", false, "feld", Qt::Key_Return, Qt::NoModifier,
         nullptr},
        {"Return on the tool button", true, "...", Qt::Key_Return, Qt::NoModifier, "..."},
        {"keypad Enter on the tool button", true, "...", Qt::Key_Enter, Qt::KeypadModifier, "..."},
        {"Ctrl+Return on the tool button", true, "...", Qt::Key_Return, Qt::ControlModifier,
         nullptr},
        {"tool window: Return on the tool button", false, "...", Qt::Key_Return, Qt::NoModifier,
         "..."},
        {"Return on the tick", true, "Haken", Qt::Key_Return, Qt::NoModifier, "OK"},
        {"tool window: Return on the tick", false, "Haken", Qt::Key_Return, Qt::NoModifier,
         nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Window w(c.dialog);
        QStringList clicked;
        // Covers push buttons, the tool button and the tick, so a Return that toggled the tick
        // would also be recorded.
        for (QAbstractButton *b : w.widget->findChildren<QAbstractButton *>())
            QObject::connect(b, &QAbstractButton::clicked, [&clicked, b] { clicked << b->text(); });
        auto *focus = w.widget->findChild<QWidget *>(c.focus);
        // The assert below stops the case if the focus did not land on the chosen widget.
        focus->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(w.widget->focusWidget(), focus);
        QTest::keyClick(focus, c.key, c.modifiers);
        // Exactly one entry is expected, so a double press, or the default pressed beside the
        // focused button, fails as two entries.
        EXPECT_EQ(clicked, c.pressed ? QStringList{c.pressed} : QStringList());
        // The multi-line field holds a newline only when it had the focus and no button was
        // pressed; otherwise it stays empty.
        EXPECT_EQ(w.mehrzeilig->toPlainText(),
                  QString(focus == w.mehrzeilig && !c.pressed ? "\n" : ""));
    }
}

namespace {

// Once the next modal dialog is shown: the focus to its button with that text, then Return.
void returnOnButtonLater(const QString &text, const std::function<void(QDialog &)> &prepare = {}) {
    // Zero delay runs the lambda from the event loop of the blocking dialog call, after the dialog
    // is shown; captures are by copy because this function returns first.
    QTimer::singleShot(0, [=] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // A failing ASSERT here leaves only the lambda, not the test.
        ASSERT_NE(dialog, nullptr);
        if (prepare)
            prepare(*dialog);
        for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
            // Ampersands are removed so a mnemonic label matches the plain text, and only a
            // visible button is pressed.
            if (b->text().remove('&') == text && b->isVisible()) {
                b->setFocus(Qt::TabFocusReason);
                QTest::keyClick(b, Qt::Key_Return);
                break;
            }
        }
        // Rejecting an unclosed dialog lets the blocked call return instead of hanging the test.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "Return on " << text.toStdString() << " left the dialog open";
            dialog->reject();
        }
    });
}

} // namespace

// Qt's own dialogs answer Return on a focused button with that button.
TEST(FocusedButton, QtsOwnDialogsPressTheFocusedButton) {
    // Every call below blocks until its dialog closes, so each is preceded by returnOnButtonLater.
    QtDialogs dialogs;
    const struct {
        const char *button;
        int answer;
    } boxes[] = {{"Ja", mb::Yes}, {"Nein", mb::No}, {"Abbrechen", mb::Cancel}};
    for (const auto &b : boxes) {
        returnOnButtonLater(b.button);
        EXPECT_EQ(dialogs.messageBox(nullptr, "Frage", mb::YesNoCancel, "Titel"), b.answer)
            << b.button;
    }

    // Replaces the initial "alt" with "neu": Abbrechen must still return "alt", and OK must return
    // "neu".
    auto typeName = [](QDialog &d) { static_cast<QInputDialog &>(d).setTextValue("neu"); };
    returnOnButtonLater("Abbrechen", typeName);
    EXPECT_EQ(dialogs.inputText(nullptr, "Name?", "Titel", "alt"), QString("alt"));
    returnOnButtonLater("OK", typeName);
    EXPECT_EQ(dialogs.inputText(nullptr, "Name?", "Titel", "alt"), QString("neu"));

    returnOnButtonLater("Abbrechen");
    // Abbrechen on the file dialog must give an empty optional.
    EXPECT_FALSE(dialogs.openFile(nullptr, FileDialogRequest{}).has_value());

    returnOnButtonLater("Abbrechen");
    EXPECT_FALSE(dialogs.chooseColor(nullptr, ColorDialogRequest{}).has_value());
    // A colour set before OK shows that the dialog's current colour is what the call returns.
    returnOnButtonLater(
        "OK", [](QDialog &d) { static_cast<QColorDialog &>(d).setCurrentColor(QColor(1, 2, 3)); });
    EXPECT_EQ(dialogs.chooseColor(nullptr, ColorDialogRequest{}), QColor(1, 2, 3));

    returnOnButtonLater("Abbrechen");
    EXPECT_FALSE(dialogs.chooseFont(nullptr, QFont("Liberation Sans", 10)).has_value());
    returnOnButtonLater("OK");
    // OK with the font left unchanged must return the starting size of 10 points.
    const auto font = dialogs.chooseFont(nullptr, QFont("Liberation Sans", 10));
    ASSERT_TRUE(font.has_value());
    EXPECT_EQ(font->pointSize(), 10);
}
