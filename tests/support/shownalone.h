#pragma once

#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace testing_support {

// Shows `widget` in `window` of its own, the window active and the widget holding the keyboard's
// focus. False when the window never became active.
inline bool showAlone(QWidget &window, QWidget &widget) {
    auto *column = new QVBoxLayout(&window);
    column->addWidget(&widget);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    widget.setFocus();
    return true;
}

} // namespace testing_support
