/*
 * Message and input boxes go through the real Qt dialogs. Before each blocking call, a zero-delay
 * timer is queued that finds the box once its modal loop runs, records what its label shows and
 * answers it from the scripted queues. Each call's arguments are recorded before anything is
 * shown. install hands ownership to the platform and keeps a raw pointer for the test.
 */
#include "support/shownmessages.h"

#include "platform/services/services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

namespace testing_doubles {

QString shownText(const QLabel &label) {
    const Qt::TextFormat format = label.textFormat();
    // AutoText counts as markup only when Qt's own guess says so, which is how the label itself
    // decides what to render.
    const bool markup =
        format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (!markup)
        return label.text();
    QTextDocument document;
    // Going through a text document strips tags and entities, so "<b>a &amp; b</b>" reads back as
    // "a & b".
    document.setHtml(label.text());
    return document.toPlainText();
}

namespace {

// Any code not listed here falls back to Ok.
QMessageBox::StandardButton buttonFor(int answer) {
    switch (answer) {
    case platform::mb::Cancel:
        return QMessageBox::Cancel;
    case platform::mb::Abort:
        return QMessageBox::Abort;
    case platform::mb::Retry:
        return QMessageBox::Retry;
    case platform::mb::Ignore:
        return QMessageBox::Ignore;
    case platform::mb::Yes:
        return QMessageBox::Yes;
    case platform::mb::No:
        return QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

} // namespace

int ShownMessages::messageBox(QWidget *parent, const QString &text, int style,
                              const QString &title) {
    messages.push_back({text, style, title});
    std::optional<int> answer;
    // The answer is taken now, before the box blocks, so each call uses up one scripted answer in
    // call order.
    if (!messageAnswers.empty()) {
        answer = messageAnswers.front();
        messageAnswers.pop_front();
    }
    // The timer fires inside the modal loop that real_.messageBox starts below; queued after that
    // call, it would never run while the box is open.
    QTimer::singleShot(0, [this, answer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no message box shown";
            return;
        }
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        shown << (label ? shownText(*label) : QString());
        // With no scripted answer, the first listed button is clicked; value(0) gives null when
        // the box has none.
        QAbstractButton *button =
            answer ? box->button(buttonFor(*answer)) : box->buttons().value(0);
        if (!button) {
            ADD_FAILURE() << "the box has no button for the scripted answer";
            // Rejecting ends the modal loop, so a failed script cannot leave the test blocked.
            box->reject();
            return;
        }
        button->click();
    });
    return real_.messageBox(parent, text, style, title);
}

std::optional<QString> ShownMessages::inputBox(QWidget *parent, const QString &prompt,
                                               const QString &title, const QString &initial) {
    inputCalls.push_back({prompt, title, initial});
    std::optional<QString> answer;
    if (!inputAnswers.empty()) {
        answer = inputAnswers.front();
        inputAnswers.pop_front();
    }
    QTimer::singleShot(0, [this, answer] {
        auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no input box shown";
            return;
        }
        const auto *label = box->findChild<QLabel *>();
        shown << (label ? shownText(*label) : QString());
        // With no scripted answer the box is rejected instead of accepted.
        if (!answer) {
            box->reject();
            return;
        }
        box->setTextValue(*answer);
        box->accept();
    });
    return real_.inputBox(parent, prompt, title, initial);
}

ShownMessages *ShownMessages::install() {
    // The platform takes ownership; the test keeps only the raw pointer to read what was recorded.
    auto owned = std::make_unique<ShownMessages>();
    ShownMessages *kept = owned.get();
    platform::installDialogs(std::move(owned));
    return kept;
}

} // namespace testing_doubles
