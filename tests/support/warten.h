#pragma once

#include <QElapsedTimer>
#include <QTest>

namespace testing_support {

// Runs the event loop until the condition holds; false when it still does not after 5 s.
template <class Condition> bool warten(Condition bedingung) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > 5000)
            return false;
        QTest::qWait(5);
    }
    return true;
}

} // namespace testing_support
