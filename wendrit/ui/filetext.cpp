/*
 * Reads a code-page text file with CR LF line ends. A read failure is reported to the user and
 * turned into an empty result instead of an exception.
 */
#include "filetext.h"

#include "errorreport.h"

#include "platform/runtime/runtimeerror.h"
#include "platform/text/cp1252.h"
#include "platform/text/lineends.h"
#include "platform/text/textfile.h"

namespace wendrit {

std::optional<QString> readFileText(QWidget *parent, const QString &path) {
    try {
        return platform::crlfEverywhere(
            platform::cp1252::decode(platform::textfile::readAll(path)));
    } catch (const platform::RuntimeError &) {
        reportFileError(parent, FileFailure::Read, path);
        return std::nullopt;
    }
}

} // namespace wendrit
