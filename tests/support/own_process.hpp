// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What this process holds, read from /proc: for the tests and benchmarks that
// check which libraries are loaded and how much memory is resident.

#include <cstdlib>
#include <fstream>
#include <string>

namespace kite::test {

// Whether a library whose path contains `library` is mapped.
inline bool mapped(const std::string& library)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(library) != std::string::npos)
            return true;
    return false;
}

// VmRSS in kilobytes; -1 when it cannot be read.
inline long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

}  // namespace kite::test
