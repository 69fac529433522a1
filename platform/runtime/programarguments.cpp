/*
 * Hands Qt only the program's name and keeps every later argument, decoded with the local
 * file-name encoding, for the program.
 */
#include "platform/runtime/programarguments.h"

#include <QFile>

namespace platform {

ProgramArguments::ProgramArguments(int argc, char **argv) {
    static char unnamed[] = "program";
    qtArgv_[0] = argc > 0 && argv[0] ? argv[0] : unnamed;
    for (int i = 1; i < argc; ++i)
        arguments_ << QFile::decodeName(argv[i]);
}

} // namespace platform
