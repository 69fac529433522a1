#pragma once

#include "platform/forms/guarded.h"
#include "platform/runtime/runtimeerror.h"

#include <QString>

namespace tarsk {

// The common error box for a failing statement.
void fehlermeldung(const platform::RuntimeError &error);
QString fehlermeldungText(const platform::RuntimeError &error);

// Runs one statement; a failure shows the error box and the caller goes on with the next one.
template <class Statement> void guarded(Statement &&statement) {
    platform::guarded(statement, fehlermeldung);
}

} // namespace tarsk
