#pragma once

#include <map>
#include <string>

namespace bench {

// Runs the registered benchmarks and returns their real times per iteration, by name.
std::map<std::string, double> runAll(int argc, char **argv);

} // namespace bench
