#pragma once

#include <QByteArray>

#include <map>
#include <string>

namespace bench {

// A page of exactly `size` bytes with a tag span about every eight bytes.
QByteArray taggedPage(int size);

// Runs the registered benchmarks and returns their real times per iteration, by name.
std::map<std::string, double> runAll(int argc, char **argv);

} // namespace bench
