#pragma once

#include <QElapsedTimer>
#include <QTest>

namespace testing_support {

// Runs the event loop until the condition holds; false when it still does not after a minute,
// which only a fault reaches, however busy the machine.
template <class Condition> bool warten(Condition bedingung) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > 60000)
            return false;
        QTest::qWait(5);
    }
    return true;
}

} // namespace testing_support
