#pragma once

#include "platform/runtime/runtimeerror.h"

namespace platform {

// Runs one statement; a failure goes to the program's error report and the caller goes on with
// the next statement.
template <class Statement, class Report> void guarded(Statement &&statement, Report &&report) {
    try {
        statement();
    } catch (const RuntimeError &error) {
        report(error);
    }
}

} // namespace platform
