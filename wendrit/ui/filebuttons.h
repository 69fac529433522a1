#pragma once

#include "fileicons.h"

#include <QIcon>

namespace wendrit {

// The small pictures of the file lists, one per FileIcon.
QIcon fileButton(FileIcon icon);

} // namespace wendrit
