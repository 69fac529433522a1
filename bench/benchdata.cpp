/*
 * Repeats one fixed markup line until the page reaches the requested size, then cuts it to exactly
 * that many bytes.
 */
#include "benchdata.h"

namespace bench {

QByteArray markupPage(int size) {
    const QByteArray line =
        "<tr><td>Die erste Zelle</td><td><b>fett</b> und</td><td><a href=\"ziel.htm\">"
        "Ziel</a></td></tr>\r\n";
    QByteArray page;
    page.reserve(size + line.size());
    while (page.size() < size)
        page += line;
    page.truncate(size);
    return page;
}

} // namespace bench
