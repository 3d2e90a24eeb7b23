#include "engine/web/WebAddress.h"

namespace zr {

std::string WebAddress::Join(std::string_view base, std::string_view path) {
    if (base.empty()) return std::string(path);
    while (base.size() > 1 && base.back() == '/') base.remove_suffix(1);
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    std::string joined(base);
    joined += '/';
    joined += path;
    return joined;
}

}  // namespace zr
