// ResidentMemory.h - the process's resident memory now, for benchmarks that watch it over a
// run (Linux: /proc/self/status).
#pragma once

#include <fstream>
#include <string>

namespace orvanta::bench {

// Kilobytes, or -1 where the system does not say.
inline long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

} // namespace orvanta::bench
