#pragma once

#include "platform/text/cp1252.h"
#include "platform/text/lineends.h"
#include "platform/text/textfile.h"

#include <QString>
#include <QStringView>

namespace wendrit {

// Writes a document's text, given in pieces, into a save's sink as the file holds it: the table's
// characters as entities where asked, every line ended by CR LF, in the code page.
class DocumentWriter {
public:
    DocumentWriter(platform::textfile::Sink &sink, bool entities)
        : out_(sink), entities_(entities) {}
    // False once the sink failed: the rest need not come.
    bool add(QStringView piece);
    bool finish();

private:
    platform::cp1252::SinkWriter out_;
    platform::CrLfStream lineEnds_;
    bool entities_;
    QString converted_;
    QString ended_;
};

} // namespace wendrit
