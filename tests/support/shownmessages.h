#pragma once

#include "support/doubles.h"

#include <QStringList>

class QLabel;

namespace testing_doubles {

// What a label puts on the screen: its text as written, or what is left of it when Qt reads it as
// markup.
QString shownText(const QLabel &label);

// Shows the real message and input boxes, reads what their labels show and answers them from the
// script (a message box without a scripted answer gets its first button).
class ShownMessages : public ScriptedDialogs {
public:
    QStringList shown; // what each box showed, in order

    int messageBox(QWidget *parent, const QString &text, int style, const QString &title) override;
    std::optional<QString> inputBox(QWidget *parent, const QString &prompt, const QString &title,
                                    const QString &initial) override;

    // Installs a fresh one as the program's dialogs and keeps it for the test.
    static ShownMessages *install();

private:
    platform::QtDialogs real_;
};

} // namespace testing_doubles
