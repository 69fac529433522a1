/*
 * Wraps the editor's selection in a command body's start and end text, split at the first
 * separator.
 */
#include "applycommand.h"

#include "tmain.h"
#include "usercommands.h"

namespace wendrit {

void ApplyCommand(TMain &main, const QString &body) {
    const auto [start, end] = splitBody(body);
    main.WrapSelection(start, end);
}

} // namespace wendrit
