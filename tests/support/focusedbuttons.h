#pragma once

// Pressing a window's push and tool buttons as a keyboard user does: the focus on one button, then
// Return, keypad Enter or Space; or a click to compare with. Every program's dialogs are run
// through these by a table of their own.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace testing_support {

enum class Press { Click, Return, KeypadEnter, Space };

inline constexpr Press everyPress[] = {Press::Click, Press::Return, Press::KeypadEnter,
                                       Press::Space};

inline const char *pressName(Press how) {
    switch (how) {
    case Press::Click:
        return "click";
    case Press::Return:
        return "Return";
    case Press::KeypadEnter:
        return "keypad Enter";
    case Press::Space:
        return "Space";
    }
    return "?";
}

// A push button, or a tool button such as a "..." beside a field; no tick.
inline bool isPushOrToolButton(const QAbstractButton *b) {
    return qobject_cast<const QPushButton *>(b) || qobject_cast<const QToolButton *>(b);
}

// The push and tool buttons a user reaches with Tab, in the order they were built.
inline QList<QAbstractButton *> reachableButtons(const QWidget &window) {
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *b : window.findChildren<QAbstractButton *>())
        if (isPushOrToolButton(b) && b->isVisible() && b->isEnabled() &&
            (b->focusPolicy() & Qt::TabFocus))
            buttons << b;
    return buttons;
}

// Gives the button the focus and presses it; how often each of the window's push and tool
// buttons was clicked meanwhile, by caption, where any was.
inline QStringList press(QAbstractButton *button, Press how) {
    QWidget *window = button->window();
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (isPushOrToolButton(b))
            spies.emplace_back(b == button ? QStringLiteral("this button") : b->text(),
                               std::make_unique<QSignalSpy>(b, &QAbstractButton::clicked));
    if (how == Press::Click) {
        button->click();
    } else {
        window->activateWindow();
        button->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(window->focusWidget(), button);
        switch (how) {
        case Press::Return:
            QTest::keyClick(button, Qt::Key_Return);
            break;
        case Press::KeypadEnter:
            QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
            break;
        default:
            QTest::keyClick(button, Qt::Key_Space);
            break;
        }
    }
    QStringList clicked;
    for (const auto &[name, spy] : spies)
        if (spy->count() > 0)
            clicked << QStringLiteral("%1 x%2").arg(name).arg(spy->count());
    return clicked;
}

// What a window's fields, lists, tables and ticks hold and which of its buttons are hidden, one
// line each.
inline QString contents(const QWidget &window) {
    QStringList lines;
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        const QString name = w->objectName() + QLatin1Char('=');
        if (const auto *edit = qobject_cast<const QLineEdit *>(w)) {
            lines << name + edit->text();
        } else if (const auto *plain = qobject_cast<const QPlainTextEdit *>(w)) {
            lines << name + plain->toPlainText();
        } else if (const auto *rich = qobject_cast<const QTextEdit *>(w)) {
            lines << name + rich->toPlainText();
        } else if (const auto *combo = qobject_cast<const QComboBox *>(w)) {
            lines << name + combo->currentText();
        } else if (const auto *table = qobject_cast<const QTableWidget *>(w)) {
            QStringList cells;
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (const QTableWidgetItem *item = table->item(r, c))
                        cells << QStringLiteral("%1,%2:%3").arg(r).arg(c).arg(item->text());
            lines << name + cells.join(u'|');
        } else if (const auto *list = qobject_cast<const QListWidget *>(w)) {
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->item(i)->text();
            lines << name + items.join(u'|');
        } else if (const auto *tick = qobject_cast<const QAbstractButton *>(w)) {
            if (tick->isCheckable())
                lines << name + (tick->isChecked() ? u'1' : u'0');
            else if (qobject_cast<const QPushButton *>(w))
                lines << name + (tick->isHidden() ? QStringLiteral("hidden") : QString());
        }
    }
    return lines.join(u'\n');
}

// While it lives, a modal window other than `own` that comes up is noted by its title and
// rejected, as a user who cancels it.
class ModalCloser {
public:
    explicit ModalCloser(const QWidget *own) : own_(own) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == own_ || modal == rejected_ || !modal->isVisible())
                return;
            seen << modal->windowTitle();
            rejected_ = modal;
            QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
        });
        timer_.start(0);
    }

    QStringList seen;

private:
    QPointer<const QWidget> own_;
    QPointer<QWidget> rejected_;
    QTimer timer_;
};

// One opening of a dialog: shows it afresh, from the same start each time, hands it to `act`
// while it is shown, closes it as its close box does if it is still open, and gives back what
// the user can see of the program then.
using Opening = std::function<QString(const std::function<void(QWidget &)> &act)>;

struct ButtonOutcomes {
    QString closed;                // nothing pressed, the window closed
    std::vector<QString> byButton; // what each reachable button's click left, in their order
    QStringList captions;
    QStringList names; // object names
};

// Opens the window afresh for every press of every push or tool button a user reaches in it: a
// click, then Return, keypad Enter and Space with the focus on the button. Each press presses
// exactly that button once, and the keys leave what the click leaves.
inline ButtonOutcomes checkEveryButton(const Opening &opening) {
    ButtonOutcomes out;
    out.closed = opening([&](QWidget &window) {
        for (const QAbstractButton *b : reachableButtons(window)) {
            out.captions << b->text();
            out.names << b->objectName();
        }
    });
    EXPECT_FALSE(out.captions.isEmpty());
    for (qsizetype i = 0; i < out.captions.size(); ++i) {
        for (Press how : everyPress) {
            SCOPED_TRACE(out.captions[i].toStdString() + ", " + pressName(how));
            QStringList clicked;
            QStringList modals;
            QString outcome = opening([&](QWidget &window) {
                const QList<QAbstractButton *> buttons = reachableButtons(window);
                ASSERT_EQ(buttons.size(), out.captions.size());
                ModalCloser closer(&window);
                clicked = press(buttons[i], how);
                modals = closer.seen;
            });
            outcome += QStringLiteral("\nmodal windows: ") + modals.join(u',');
            EXPECT_EQ(clicked, QStringList{QStringLiteral("this button x1")});
            if (how == Press::Click)
                out.byButton.push_back(outcome);
            else
                EXPECT_EQ(outcome, out.byButton.back());
        }
    }
    return out;
}

} // namespace testing_support
