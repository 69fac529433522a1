#include "filetext.h"

#include "errorreport.h"

#include "platform/cp1252.h"
#include "platform/lineends.h"
#include "platform/runtimeerror.h"
#include "platform/textfile.h"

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
