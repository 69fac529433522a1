#include "platform/controls/onelinefields.h"

#include "support/qtgtest.h"
#include "support/shownalone.h"
#include "support/vanishingsource.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

struct Field {
    const char *name;
    std::function<QWidget *(QWidget *)> make;
    QString start; // the text the field holds, the caret after its first character
    QString pasted;
    QString result;
};

QLineEdit *lineEditOf(QWidget *field) {
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        return edit;
    return field->findChild<QLineEdit *>();
}

const Field fields[] = {
    {"line edit", [](QWidget *p) { return new QLineEdit(p); }, "ab", "X\r\nHTMLVIEWER=/bin/evil",
     "aXb"},
    {"editable combo box",
     [](QWidget *p) {
         auto *box = new QComboBox(p);
         box->setEditable(true);
         return box;
     },
     "ab", "X\nY\nZ", "aXb"},
    {"spin box",
     [](QWidget *p) {
         auto *box = new QSpinBox(p);
         box->setRange(0, 99999);
         return box;
     },
     "19", "23\n45", "1239"},
};

// How a text reaches a field from outside.
struct Way {
    const char *name;
    std::function<void(QWidget *field, const QString &text)> bring;
};

// Opens the field's context menu and chooses its paste command, which the clipboard's text
// enables.
void choosePasteInMenu(QWidget *field) {
    bool chosen = false;
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        const QString paste = QLineEdit::tr("&Paste");
        for (QAction *action : menu->actions())
            if (action->text().section(u'\t', 0, 0) == paste) {
                EXPECT_TRUE(action->isEnabled());
                action->trigger();
                chosen = true;
            }
        menu->close();
    });
    // The spin box's menu runs modally, the line edit's pops up and returns.
    QWidget *target = qobject_cast<QSpinBox *>(field) ? field : lineEditOf(field);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2),
                            target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(target, &event);
    QTest::qWait(0);
    for (int i = 0; i < 50 && !chosen; ++i)
        QTest::qWait(10);
    EXPECT_TRUE(chosen) << "no paste command in the menu";
}

void pasteByMenu(QWidget *field, const QString &text) {
    QGuiApplication::clipboard()->setText(text);
    choosePasteInMenu(field);
}

const Way ways[] = {
    {"keyboard",
     [](QWidget *, const QString &text) {
         QGuiApplication::clipboard()->setText(text);
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
     }},
    {"context menu", pasteByMenu},
    {"drop",
     [](QWidget *field, const QString &text) {
         QLineEdit *edit = lineEditOf(field);
         QMimeData data;
         data.setText(text);
         // Dropped where the caret stands.
         const QPoint at = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
         QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(edit, &enter);
         QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(edit, &drop);
         EXPECT_TRUE(drop.isAccepted());
     }},
};

QString textOf(QWidget *field) {
    return lineEditOf(field)->text();
}

} // namespace

// A text of several lines pasted or dropped into any one-line field gives its first line, at the
// caret, the rest of the field kept, however it arrives.
TEST(OneLineFields, APastedOrDroppedTextGivesItsFirstLine) {
    for (const Field &f : fields)
        for (const Way &w : ways) {
            SCOPED_TRACE(std::string(f.name) + ", " + w.name);
            QWidget window;
            QWidget *field = f.make(&window);
            ASSERT_TRUE(testing_support::showAlone(window, *field));
            QLineEdit *edit = lineEditOf(field);
            // A spin box takes no drops at all.
            if (std::string(w.name) == "drop" && !edit->acceptDrops())
                continue;
            edit->setText(f.start);
            edit->setCursorPosition(1);
            w.bring(field, f.pasted);
            EXPECT_EQ(textOf(field), f.result);
            // A text of one line arrives whole, as Qt puts it in.
            edit->setText(f.start);
            edit->setCursorPosition(1);
            w.bring(field, "7");
            EXPECT_EQ(textOf(field), f.start.left(1) + "7" + f.start.mid(1));
        }
}

// A program that answers only once more (a one-shot clipboard tool) gives its text to a paste
// into any one-line field, by the keys or the context menu, whether the text has one line or
// several: the field reads it once. The paste is an undo step of its own, as Qt's own paste is.
TEST(OneLineFields, APasteTakesTheOneAnswerOfAProgramThatHasJustCopied) {
    const Way einmal[] = {
        {"Strg+V",
         [](QWidget *, const QString &text) {
             QGuiApplication::clipboard()->setMimeData(
                 new testing_doubles::VanishingSource(text, 1));
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
         }},
        {"Umschalt+Einfg",
         [](QWidget *, const QString &text) {
             QGuiApplication::clipboard()->setMimeData(
                 new testing_doubles::VanishingSource(text, 1));
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"context menu",
         [](QWidget *field, const QString &text) {
             QGuiApplication::clipboard()->setMimeData(
                 new testing_doubles::VanishingSource(text, 1));
             choosePasteInMenu(field);
         }},
    };
    for (const Field &f : fields)
        for (const Way &w : einmal)
            for (const QString &text : {f.pasted, platform::firstLine(f.pasted)}) {
                SCOPED_TRACE(std::string(f.name) + ", " + w.name + ", " + text.toStdString());
                QWidget window;
                QWidget *field = f.make(&window);
                ASSERT_TRUE(testing_support::showAlone(window, *field));
                QLineEdit *edit = lineEditOf(field);
                // Typed just before, the field's first character is an undo step of its own.
                edit->setText(f.start.mid(1));
                edit->setCursorPosition(0);
                QTest::keyClicks(QApplication::focusWidget(), f.start.left(1));
                w.bring(field, text);
                EXPECT_EQ(textOf(field), f.result);
                edit->undo();
                EXPECT_EQ(textOf(field), f.start);
                QGuiApplication::clipboard()->clear();
            }
}

// A field that may not be changed takes nothing, the first line neither.
TEST(OneLineFields, AReadOnlyFieldTakesNothing) {
    QLineEdit edit;
    edit.setText("fest");
    edit.setReadOnly(true);
    edit.show();
    edit.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    QGuiApplication::clipboard()->setText("a\nb");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QString("fest"));
}

// X11 pastes its selection with the middle button.
TEST(OneLineFields, TheMiddleButtonPastesTheFirstLineOfTheSelection) {
    if (!QGuiApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "this platform has no selection to paste";
    QLineEdit edit;
    edit.setText("ab");
    edit.show();
    edit.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    QGuiApplication::clipboard()->setText("X\nY", QClipboard::Selection);
    const QPoint end =
        edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().center() + QPoint(40, 0);
    QTest::mouseClick(&edit, Qt::MiddleButton, Qt::NoModifier, end);
    EXPECT_EQ(edit.text(), QString("abX"));
}

// Every one-line field takes a text of any length, also one a form puts in before it is shown;
// a limit of the program's own stays.
TEST(OneLineFields, AFieldTakesATextOfAnyLength) {
    const QString longText(40000, u'x');
    QWidget window;
    auto *edit = new QLineEdit(&window);
    edit->setText(longText);
    EXPECT_EQ(edit->text().size(), longText.size());
    auto *box = new QComboBox(&window);
    box->setEditable(true);
    box->setEditText(longText);
    EXPECT_EQ(box->currentText().size(), longText.size());
    auto *own = new QLineEdit(&window);
    own->setMaxLength(6);
    auto *spin = new QSpinBox(&window);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(own->maxLength(), 6);
    EXPECT_GT(lineEditOf(spin)->maxLength(), 32767);
    QGuiApplication::clipboard()->setText(longText + "y");
    edit->clear();
    edit->setFocus();
    edit->paste();
    EXPECT_EQ(edit->text().size(), longText.size() + 1);
}

TEST(OneLineFields, TextsForOneLine) {
    const struct {
        const char *text;
        const char *first;
        const char *joined;
    } cases[] = {{"", "", ""},
                 {"Hans", "Hans", "Hans"},
                 {"Hans\nHTMLVIEWER=/bin/evil\nZ", "Hans", "HansHTMLVIEWER=/bin/evilZ"},
                 {"a\r\nb", "a", "ab"},
                 {"a\rb", "a", "ab"},
                 {"\nb", "", "b"}};
    for (const auto &c : cases) {
        EXPECT_EQ(platform::firstLine(c.text), QString(c.first)) << c.text;
        EXPECT_EQ(platform::withoutLineBreaks(c.text), QString(c.joined)) << c.text;
        EXPECT_EQ(platform::holdsLineBreak(c.text), QString(c.text) != QString(c.joined));
    }
}
