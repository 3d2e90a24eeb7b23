// The client's last few matches, kept by itself in <data dir>/replays as replay-N.zrr (N
// counting up): each finished match is written as the newest and the oldest beyond kKept go.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "apps/common/replay/MatchReplay.h"

namespace zr {

class ReplayShelf {
public:
    static constexpr int kKept = 5;

    explicit ReplayShelf(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // The file it went to, or "" with the reason in `error`.
    std::filesystem::path Keep(const MatchReplay& replay, std::string& error);
    // The kept files, oldest first.
    std::vector<std::filesystem::path> Files() const;

private:
    std::filesystem::path _folder;
};

}  // namespace zr
