/*
 * Checks that platform::shortcutFromText reads shortcut texts written with German modifier names
 * (STRG, UMSCH) in any letter case and any modifier order. Text it does not accept yields an empty
 * QKeySequence.
 */
#include "support/qtgtest.h"

#include "platform/text/shortcuttext.h"

using platform::shortcutFromText;

TEST(ShortcutText, GermanKeyNames) {
    struct Case {
        const char *text;
        QKeySequence expected;
    };
    const std::vector<Case> cases = {
        {"STRG+UMSCH+L", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)},
        {"STRG+UMSCH+ENTF", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete)},
        {"STRG++", QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {"STRG+TAB", QKeySequence(Qt::CTRL | Qt::Key_Tab)},
        {"Umsch+STRG+TAB", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)},
        {"Umsch+ENTER", QKeySequence(Qt::SHIFT | Qt::Key_Return)},
        {"strg+enter", QKeySequence(Qt::CTRL | Qt::Key_Return)},
        {"sTrG+uMsCh+c", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
        {"F7", QKeySequence(Qt::Key_F7)},
        {"STRG+F12", QKeySequence(Qt::CTRL | Qt::Key_F12)},
        {"+", QKeySequence(Qt::Key_Plus)},
        {"ALT+X", QKeySequence(Qt::ALT | Qt::Key_X)},
        {"", QKeySequence()},
        {"CTRL+X", QKeySequence()},
        {"STRG+", QKeySequence()},
        {"STRG+UNBEKANNT", QKeySequence()},
    };
    // Each failure prints the case's text, so the message names the input that broke. The table
    // sets "STRG++", where the last plus is the key, against "STRG+", where nothing follows the
    // separator and the result is empty.
    for (const Case &c : cases)
        EXPECT_EQ(shortcutFromText(QString::fromUtf8(c.text)), c.expected) << c.text;
}
