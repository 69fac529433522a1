#pragma once

#include <QByteArray>

namespace bench {

// Short lines of markup cut to `size` bytes: a tag span about every eight bytes, attribute
// values and CR LF line breaks among them.
QByteArray markupPage(int size);

} // namespace bench
