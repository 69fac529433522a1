#pragma once

#include "support/warten.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace wendrit_testing {

// Acts on the next modal window of type T once it is shown.
template <class T> void whenModal(std::function<void(T &)> act) {
    QTimer::singleShot(0, [act] {
        T *window = nullptr;
        ASSERT_TRUE(testing_support::warten([&window] {
            window = qobject_cast<T *>(QApplication::activeModalWidget());
            return window != nullptr;
        }));
        act(*window);
    });
}

} // namespace wendrit_testing
