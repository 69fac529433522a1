/*
 * Checks that, once `keepAltLettersFromText` is applied to the application, Alt with a letter or
 * digit adds nothing to any of five kinds of text field, while a plain key is still typed and a
 * button's Alt mnemonic still clicks it. The table of fields pairs a factory with a reader of the
 * field's current text. Each pass builds a fresh window holding one field and one button, focuses
 * the field, and sends key clicks to the focused widget.
 */
#include "platform/internal/altletters.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include "support/qtgtest.h"

#include <functional>

namespace {

// One kind of text field: `make` builds it inside the given parent, and `text` reads back what it
// holds so typing can be detected by comparing strings.
struct Field {
    const char *name;
    std::function<QWidget *(QWidget *)> make;
    std::function<QString(QWidget *)> text;
};

} // namespace

// In every kind of text field, Alt with a letter types nothing, also with Shift, while the
// window's own mnemonic still answers it and plain letters are typed.
TEST(AltLetters, TypeNothingButMnemonicsStillAnswer) {
    // Applied once to the whole application before any window is built, so every field made in the
    // loop is subject to it.
    platform::keepAltLettersFromText(*qApp);
    const Field fields[] = {
        {"line edit", [](QWidget *p) { return new QLineEdit(p); },
         [](QWidget *w) { return static_cast<QLineEdit *>(w)->text(); }},
        {"plain text", [](QWidget *p) { return new QPlainTextEdit(p); },
         [](QWidget *w) { return static_cast<QPlainTextEdit *>(w)->toPlainText(); }},
        {"rich text", [](QWidget *p) { return new QTextEdit(p); },
         [](QWidget *w) { return static_cast<QTextEdit *>(w)->toPlainText(); }},
        {"editable combo box",
         [](QWidget *p) {
             auto *box = new QComboBox(p);
             box->setEditable(true);
             return box;
         },
         [](QWidget *w) { return static_cast<QComboBox *>(w)->currentText(); }},
        {"spin box",
         [](QWidget *p) {
             auto *box = new QSpinBox(p);
             box->setRange(0, 999);
             return box;
         },
         [](QWidget *w) { return static_cast<QSpinBox *>(w)->text(); }},
    };
    for (const Field &f : fields) {
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        QWidget *field = f.make(&window);
        // The ampersand makes Alt+Q this button's mnemonic, which is the key pressed last in each
        // pass.
        auto *button = new QPushButton(QStringLiteral("&Quelle"), &window);
        column->addWidget(field);
        column->addWidget(button);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QSignalSpy clicked(button, &QPushButton::clicked);
        // Keys go to whichever widget actually took the focus, which may not be the field object
        // itself.
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << f.name;

        const QString before = f.text(field);
        // A digit is used because the spin box accepts only digits. Seeing it typed proves the
        // field takes input, so an unchanged text afterwards means the Alt keys were kept out.
        QTest::keyClick(target, Qt::Key_7);
        const QString typed = f.text(field);
        EXPECT_NE(typed, before) << f.name << ": a plain key is typed";
        QTest::keyClick(target, Qt::Key_X, Qt::AltModifier);
        QTest::keyClick(target, Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier);
        // Alt with a digit is checked as well as Alt with letters.
        QTest::keyClick(target, Qt::Key_5, Qt::AltModifier);
        EXPECT_EQ(f.text(field), typed) << f.name;

        // A button pressed by its mnemonic reports the click a moment later.
        QTest::keyClick(target, Qt::Key_Q, Qt::AltModifier);
        // The count is checked first because a click already delivered would make `wait` time out
        // for want of a new signal.
        EXPECT_TRUE(clicked.count() == 1 || clicked.wait(1000)) << f.name << ": the mnemonic";
        EXPECT_EQ(f.text(field), typed) << f.name;
    }
}
