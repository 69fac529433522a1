#include "platform/controls/memo.h"
#include "platform/controls/plainedit.h"
#include "platform/controls/richedit.h"

#include "support/qtgtest.h"
#include "support/shownalone.h"
#include "support/vanishingsource.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>

using testing_doubles::caretPoint;
using testing_doubles::offerOnClipboard;
using testing_doubles::PasteWay;
using testing_doubles::VanishingSource;

namespace {

// The text boxes of the programs: the layer's editor controls and Qt's own in dialogs.
struct Box {
    const char *name;
    std::function<QAbstractScrollArea *(QWidget *)> make;
};

const Box boxes[] = {
    {"PlainEdit", [](QWidget *p) { return new platform::PlainEdit(p); }},
    {"RichEdit", [](QWidget *p) { return new platform::RichEdit(p); }},
    {"Memo", [](QWidget *p) { return new platform::Memo(p); }},
    {"QPlainTextEdit", [](QWidget *p) { return new QPlainTextEdit(p); }},
    {"QTextEdit", [](QWidget *p) { return new QTextEdit(p); }},
};

QString textOf(QAbstractScrollArea *box) {
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        return plain->toPlainText();
    return qobject_cast<QTextEdit *>(box)->toPlainText();
}

void setText(QAbstractScrollArea *box, const QString &text, int caret) {
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box)) {
        plain->setPlainText(text);
        QTextCursor c = plain->textCursor();
        c.setPosition(caret);
        plain->setTextCursor(c);
    } else {
        auto *rich = qobject_cast<QTextEdit *>(box);
        rich->setPlainText(text);
        QTextCursor c = rich->textCursor();
        c.setPosition(caret);
        rich->setTextCursor(c);
    }
}

// The paste command of the box's own context menu, asked for while the program that owns the
// clipboard still gives `answers` answers: opening the menu counts as much as the paste.
void pasteByMenu(QAbstractScrollArea &box, const QString &text, int answers) {
    offerOnClipboard(text, answers);
    bool chosen = false;
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        const QString paste = QCoreApplication::translate("QWidgetTextControl", "&Paste");
        for (QAction *action : menu->actions())
            if (action->text().section(u'\t', 0, 0) == paste) {
                // A program gone before its menu was asked for offers nothing to paste.
                ASSERT_EQ(action->isEnabled(), answers > 0);
                action->trigger();
                chosen = true;
            }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, caretPoint(box),
                            box.viewport()->mapToGlobal(caretPoint(box)));
    QApplication::sendEvent(box.viewport(), &event);
    for (int i = 0; i < 50 && !chosen; ++i)
        QTest::qWait(10);
    EXPECT_TRUE(chosen) << "no paste command in the menu";
}

} // namespace

// A paste or drop whose source's program answers once more brings its text to the caret; one
// whose program has gone (or a clipboard nobody owns) changes nothing. Either way the program
// lives on: Qt's own reading of a source that lists no formats crashes.
TEST(PasteSource, ATextBoxTakesWhatTheSourceStillGivesAndOutlivesIt) {
    const QString pasted = "<i>x</i>";
    std::vector<PasteWay> ways = testing_doubles::pasteWays();
    ways.push_back({"context menu", pasteByMenu});
    for (const Box &b : boxes)
        for (const PasteWay &w : ways)
            for (int answers : {1, 0}) {
                SCOPED_TRACE(std::string(b.name) + ", " + w.name + ", " + std::to_string(answers) +
                             " answer(s)");
                QWidget window;
                QAbstractScrollArea *box = b.make(&window);
                ASSERT_TRUE(testing_support::showAlone(window, *box));
                setText(box, "ab", 1);
                w.bring(*box, pasted, answers);
                EXPECT_EQ(textOf(box), answers > 0 ? "a" + pasted + "b" : QString("ab"));
                QGuiApplication::clipboard()->clear();
                if (QGuiApplication::clipboard()->supportsSelection())
                    QGuiApplication::clipboard()->clear(QClipboard::Selection);
            }
}

// A one-line field reads a dropped source once: its program may answer only that once.
TEST(PasteSource, AOneLineFieldReadsADroppedSourceOnce) {
    const struct {
        const char *text;
        int answers;
        const char *result;
    } cases[] = {
        {"X\nY", 1, "aXb"},
        {"X", 1, "aXb"},
        {"X\nY", 0, "ab"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.text) + ", " + std::to_string(c.answers) + " answer(s)");
        QLineEdit edit;
        edit.show();
        edit.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
        edit.setText("ab");
        edit.setCursorPosition(1);
        VanishingSource source(c.text, 1);
        const QPoint at = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &source, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&edit, &enter);
        source.setAnswers(c.answers);
        QDropEvent drop(at, Qt::CopyAction, &source, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&edit, &drop);
        EXPECT_EQ(edit.text(), QString(c.result));
        EXPECT_EQ(drop.isAccepted(), c.answers > 0);
    }
}

// A one-line field pastes by one read too: a program that answered once has nothing left for a
// second one, and a paste of nothing would take the field's selection away.
TEST(PasteSource, AOneLineFieldReadsAPastedSourceOnce) {
    // The paste command of the field's own context menu: asking for the menu counts as much as
    // the paste, the command pastes what was read then.
    auto byMenu = [](QLineEdit &edit, VanishingSource &source, int answers) {
        source.setAnswers(answers);
        const QPoint at = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, edit.mapToGlobal(at));
        QApplication::sendEvent(&edit, &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction *action : menu->actions())
            if (action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste"))
                action->trigger();
        menu->close();
    };
    const struct {
        const char *name;
        std::function<void(QLineEdit &, VanishingSource &, int answers)> paste;
        QClipboard::Mode mode;
    } ways[] = {
        {"Strg+V",
         [](QLineEdit &, VanishingSource &source, int answers) {
             source.setAnswers(answers);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
         },
         QClipboard::Clipboard},
        {"Umschalt+Einfg",
         [](QLineEdit &, VanishingSource &source, int answers) {
             source.setAnswers(answers);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ShiftModifier);
         },
         QClipboard::Clipboard},
        {"context menu", byMenu, QClipboard::Clipboard},
        {"middle button",
         [](QLineEdit &edit, VanishingSource &source, int answers) {
             source.setAnswers(answers);
             QTest::mouseClick(&edit, Qt::MiddleButton, Qt::NoModifier,
                               edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
         },
         QClipboard::Selection},
    };
    // "ab" with "b" selected before. The middle button pastes where it is pressed, at the end
    // here, and its press has taken the selection away, as everywhere under X11.
    const struct {
        const char *text;
        int answers;
        const char *result;
        const char *byMiddleButton;
    } cases[] = {
        {"X", 1, "aX", "abX"},
        {"X\nY", 1, "aX", "abX"},
        {"X", 0, "ab", "ab"},
    };
    for (bool combo : {false, true})
        for (const auto &w : ways)
            for (const auto &c : cases) {
                if (w.mode == QClipboard::Selection &&
                    !QGuiApplication::clipboard()->supportsSelection())
                    continue;
                SCOPED_TRACE(std::string(combo ? "combo box, " : "line edit, ") + w.name + ", " +
                             c.text + ", " + std::to_string(c.answers) + " answer(s)");
                QWidget window;
                QWidget *field = new QLineEdit(&window);
                if (combo) {
                    auto *box = new QComboBox(&window);
                    box->setEditable(true);
                    field = box;
                }
                ASSERT_TRUE(testing_support::showAlone(window, *field));
                auto *edit = combo ? static_cast<QComboBox *>(field)->lineEdit()
                                   : static_cast<QLineEdit *>(field);
                edit->setText("ab");
                edit->setSelection(1, 1);
                VanishingSource *source = offerOnClipboard(c.text, 1, w.mode);
                w.paste(*edit, *source, c.answers);
                EXPECT_EQ(edit->text(),
                          QString(w.mode == QClipboard::Selection ? c.byMiddleButton : c.result));
                QGuiApplication::clipboard()->clear(w.mode);
            }
}
