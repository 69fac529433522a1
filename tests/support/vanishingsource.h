#pragma once

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>
#include <QTextEdit>
#include <QVariant>

#include <functional>
#include <vector>

namespace testing_doubles {

// The source of a paste or a drop as another program offers it under X11 (Qt's xcb clipboard):
// it lists that program's formats while the program is there, and each read of its data asks the
// program again. A program that answers only so often (a one-shot clipboard tool, one that
// quits after copying) has gone after that: the object stays, as Qt's does, but lists no formats
// and gives no data. A clipboard nobody owns is a source with no answers at all.
class VanishingSource : public QMimeData {
public:
    VanishingSource(const QString &text, int answers) : text_(text), answers_(answers) {}

    void setAnswers(int answers) { answers_ = answers; }
    int answersLeft() const { return answers_; }

    QStringList formats() const override {
        return answers_ > 0 ? QStringList{QStringLiteral("text/plain")} : QStringList();
    }
    bool hasFormat(const QString &type) const override { return formats().contains(type); }

protected:
    QVariant retrieveData(const QString &type, QMetaType) const override {
        if (answers_ <= 0 || type != QLatin1String("text/plain"))
            return {};
        --answers_;
        return text_;
    }

private:
    QString text_;
    mutable int answers_;
};

// Puts such a source on the clipboard, which owns it, with `answers` left once the program has
// seen the clipboard change (what it read then does not count).
inline VanishingSource *offerOnClipboard(const QString &text, int answers,
                                         QClipboard::Mode mode = QClipboard::Clipboard) {
    auto *source = new VanishingSource(text, answers);
    QGuiApplication::clipboard()->setMimeData(source, mode);
    source->setAnswers(answers);
    return source;
}

// Where the caret of a text box stands, in its viewport.
inline QPoint caretPoint(QAbstractScrollArea &box) {
    if (auto *plain = qobject_cast<QPlainTextEdit *>(&box))
        return plain->cursorRect().center();
    return qobject_cast<QTextEdit *>(&box)->cursorRect().center();
}

// A way a user brings a text from another program into a text box; the program answers
// `answers` more times once the user pastes or drops.
struct PasteWay {
    const char *name;
    std::function<void(QAbstractScrollArea &box, const QString &text, int answers)> bring;
};

// The keys, a drop at the caret and, where the platform has a selection, the middle button.
inline std::vector<PasteWay> pasteWays() {
    std::vector<PasteWay> ways = {
        {"Strg+V",
         [](QAbstractScrollArea &box, const QString &text, int answers) {
             offerOnClipboard(text, answers);
             QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
         }},
        {"Umschalt+Einfg",
         [](QAbstractScrollArea &box, const QString &text, int answers) {
             offerOnClipboard(text, answers);
             QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
         }},
        // The drag's program answers while the pointer moves; it may go before the drop.
        {"drop",
         [](QAbstractScrollArea &box, const QString &text, int answers) {
             VanishingSource source(text, 1);
             const QPoint at = caretPoint(box);
             QDragEnterEvent enter(at, Qt::CopyAction, &source, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(box.viewport(), &enter);
             source.setAnswers(answers);
             QDropEvent drop(at, Qt::CopyAction, &source, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(box.viewport(), &drop);
         }},
    };
    if (QGuiApplication::clipboard()->supportsSelection())
        ways.push_back(
            {"middle button", [](QAbstractScrollArea &box, const QString &text, int answers) {
                 offerOnClipboard(text, answers, QClipboard::Selection);
                 QTest::mouseClick(box.viewport(), Qt::MiddleButton, Qt::NoModifier,
                                   caretPoint(box));
             }});
    return ways;
}

} // namespace testing_doubles
