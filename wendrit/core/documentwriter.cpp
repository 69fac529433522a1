/*
 * Each piece is turned into entities if asked, then given CR LF line ends, then passed to the
 * code-page sink. finish flushes what the line-end stream still holds before finishing the sink.
 */
#include "documentwriter.h"

#include "textconversions.h"

namespace wendrit {

bool DocumentWriter::add(QStringView piece) {
    if (entities_) {
        converted_.resize(0);
        appendCharsToEntities(piece, converted_);
        piece = converted_;
    }
    ended_.resize(0);
    lineEnds_.add(piece, ended_);
    return out_.add(ended_);
}

bool DocumentWriter::finish() {
    ended_.resize(0);
    lineEnds_.finish(ended_, true);
    return out_.add(ended_) && out_.finish();
}

} // namespace wendrit
