// One news item of the makers' backend: a text, a button with its link and an optional picture.
// Read from the news list response; members are matched by name without regard to case.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "game/backend/BackendEnums.h"

namespace zr {

enum class NewsType : std::uint8_t { Announcement = 1, Inner = 2, All = 3, Prize = 4, Video = 5 };

class NewsInfo {
public:
    virtual ~NewsInfo() = default;

    std::int16_t Id = 0;
    bool ActiveButton = false;  // carried; the window always shows its button
    std::string ButtonName;
    std::string ButtonLink;
    bool Active = false;  // carried; not evaluated here
    bool ActivePicture = false;
    std::string PictureLink;
    std::string LocalPictureLink;  // carried; not used
    std::string Note;              // the text the window shows
    zr::Language Lang = zr::Language::English;
    NewsType Type = NewsType::Announcement;
    std::string Description;  // carried; not shown

    // Throws BackendJsonError naming the member of a wrong type or out of range.
    virtual void FromJson(const nlohmann::json& j);
    virtual nlohmann::json ToJson() const;
};

}  // namespace zr
