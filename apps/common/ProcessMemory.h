// The memory this process holds, as the system counts it, for the apps' statistics and soak runs.
#pragma once

namespace zr {

class ProcessMemory {
public:
    // Resident memory now, in megabytes (0 where the system does not say).
    static double ResidentMegabytes();
    // The most resident memory so far, in megabytes.
    static double PeakResidentMegabytes();
};

}  // namespace zr
