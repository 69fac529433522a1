// A child for the launcher's tests: writes its arguments, one a line, to the file named by
// QUORREL_KIND_PROTOKOLL, then sleeps QUORREL_KIND_MS milliseconds and ends.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

int main(int argc, char **argv) {
    if (const char *protokoll = std::getenv("QUORREL_KIND_PROTOKOLL")) {
        std::ofstream out(protokoll, std::ios::app);
        for (int i = 1; i < argc; ++i)
            out << argv[i] << '\n';
    }
    if (const char *ms = std::getenv("QUORREL_KIND_MS"))
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(ms)));
    return 0;
}
