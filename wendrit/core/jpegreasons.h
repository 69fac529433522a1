#pragma once

#include <QString>

namespace wendrit {

// A short German reason for one of libjpeg's message codes (`msg_code`); a general one for
// codes without a reason of their own. libjpeg's own English text is never shown.
QString jpegReason(int messageCode);

} // namespace wendrit
