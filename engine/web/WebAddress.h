// Joins a base address ("http://host:port", with or without a trailing slash) and a path
// ("api/News/Get/Alone", with or without a leading slash) with exactly one slash, as every
// configured address meets a route or a file name.
#pragma once

#include <string>
#include <string_view>

namespace zr {

class WebAddress {
public:
    // `base` + "/" + `path`; an empty `path` leaves `base` ending in one slash. An empty
    // `base` stays empty (no address configured).
    static std::string Join(std::string_view base, std::string_view path);
};

}  // namespace zr
