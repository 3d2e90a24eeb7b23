// What the dev build's leak checker says at exit should be about our code. The system's
// libraries keep a few allocations until the process ends (D-Bus, which SDL uses, and the GL
// driver): the checker's suppressions name those libraries, so a leak of ours, whose stack
// runs through our code alone, is still reported.
#pragma once

namespace zr {

// The suppressions, one "leak:<library>" a line (handed to the checker by main).
const char* LeakSuppressions();

// The GL driver is unloaded before the checker looks, and a stack through an unloaded library
// names no library at all; this keeps the loaded drivers in memory to the end. Call it once a
// GL context exists; it does nothing outside sanitised builds.
void KeepDriversForLeakReports();

}  // namespace zr
