// Backend routes, relative to the base address (which ends with "/").
#pragma once

#include <string_view>

namespace zr {

// The routes have no leading slash because the base address already ends with one. They are views
// of literals, so they stay valid for the whole run.
struct RoutePath {
    // Already part of each route below; joining it to Time would give "api/api/Time".
    static constexpr std::string_view PREFIX = "api/";
    static constexpr std::string_view Time = "api/Time";
    static constexpr std::string_view TimeDB = "api/Time/DB";
    static constexpr std::string_view TimeAlt = "api/Time/Alt";
    static constexpr std::string_view CatalogsDictonary = "api/Catalogs/Dictonary";
    static constexpr std::string_view CatalogsDictonaryZip = "api/Catalogs/Dictonary/Zip";
    static constexpr std::string_view CatalogsDictonaryZipHash = "api/Catalogs/Dictonary/Zip/Hash";
    struct News {
        static constexpr std::string_view Info = "api/News/Get/Alone";
        static constexpr std::string_view InfoPersonal = "api/News/Get/Personal/Alone";
        static constexpr std::string_view InfoChannel = "api/News/Get/Channel";
    };
};

}  // namespace zr
