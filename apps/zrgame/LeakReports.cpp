/*
 * Names two libraries whose leaks are to be ignored and, in builds with the address sanitizer,
 * pins the loaded driver modules so that those names can still be matched at exit.
 */
#include "apps/zrgame/LeakReports.h"

#include <dlfcn.h>
#include <link.h>

#include <string_view>

namespace zr {

const char* LeakSuppressions() {
    return "leak:libdbus-1.so\n"
           "leak:_dri.so\n";
}

void KeepDriversForLeakReports() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const std::string_view path = info->dlpi_name ? info->dlpi_name : "";
            // RTLD_NOLOAD only finds a module that is already loaded, and RTLD_NODELETE makes it
            // outlast its last dlclose.
            if (path.ends_with("_dri.so")) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

}  // namespace zr
