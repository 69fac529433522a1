#pragma once

#include <QString>

#include <functional>

class QPlainTextEdit;

namespace bench {

// A program's whole-text paths, as its user reaches them.
struct PlainTextProgram {
    const char *name;
    // Opens the file and returns the editor showing it.
    std::function<QPlainTextEdit *(const QString &path)> open;
    // Saves the document shown under the path.
    std::function<void(const QString &path)> save;
    std::function<void()> close;
};

// Opening pages of 8 MB and 60 MB of short lines, a typed key in the middle and saving, in
// interleaved rounds; each figure against its floor from the same round: the same text put by
// setPlainText into a shown plain-text editor of the same size, and the encoded bytes written
// with QFile and synced to the disk. Prints medians and the machine's load; returns the process's
// exit code.
int plainTextRounds(const PlainTextProgram &program, int rounds);

} // namespace bench
