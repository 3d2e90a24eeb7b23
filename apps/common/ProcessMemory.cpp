/*
 * Reads the current size in pages from procfs and the peak from getrusage, and turns both into
 * megabytes of 1024 × 1024 bytes.
 */
#include "apps/common/ProcessMemory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

namespace zr {

double ProcessMemory::ResidentMegabytes() {
    // /proc/self/statm: total and resident size in pages.
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    unsigned long total = 0, resident = 0;
    const bool read = std::fscanf(statm, "%lu %lu", &total, &resident) == 2;
    std::fclose(statm);
    if (!read) return 0;
    // With pages of 4096 bytes, 25600 resident pages give 100.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double ProcessMemory::PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace zr
