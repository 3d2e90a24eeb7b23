// The replay file: a short fixed head ("ZRREPLAY", the format version, the size and CRC-32 of
// the body) and the body compressed with zlib. The body writes the MatchReplay field by field;
// the frames are a stream of events, positions as steps from the pointer's last position, so
// a five-minute match takes a few tens of kilobytes. Reading checks everything: a file of
// another program, of another format version, cut short or damaged is refused with a message
// that says which, never half read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "apps/common/replay/MatchReplay.h"

namespace zr {

class ReplayFile {
public:
    static std::vector<unsigned char> Encode(const MatchReplay& replay);
    // Nothing, with the reason in `error`, unless the bytes are a whole replay of this format.
    static std::optional<MatchReplay> Decode(const std::vector<unsigned char>& bytes, std::string& error);

    // Written whole to a temporary file beside `file`, then moved over it.
    static bool Write(const std::filesystem::path& file, const MatchReplay& replay, std::string& error);
    // Errors name the file.
    static std::optional<MatchReplay> Read(const std::filesystem::path& file, std::string& error);

    // Why this build cannot play `replay` (another build, other data), or "" when it can.
    static std::string Mismatch(const MatchReplay& replay, const std::string& buildId,
                                const std::string& dataHash);

    // The file of the n-th match of a run (from 1): `file` itself for the first, then
    // "<stem>-<n><extension>" beside it.
    static std::filesystem::path Numbered(const std::filesystem::path& file, int n);
};

}  // namespace zr
