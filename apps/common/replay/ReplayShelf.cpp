/*
 * Keeps recent replays as numbered files in one folder. The names alone carry the order: a new
 * replay takes the number after the highest, and the lowest numbers go first.
 */
#include "apps/common/replay/ReplayShelf.h"

#include <algorithm>
#include <charconv>

#include "apps/common/replay/ReplayFile.h"

namespace zr {
namespace {

// N of "replay-N.zrr", or 0 for any other name.
long long NumberOf(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    if (!name.starts_with("replay-") || !name.ends_with(".zrr")) return 0;
    long long n = 0;
    const char* first = name.data() + 7;
    const char* last = name.data() + name.size() - 4;
    const auto r = std::from_chars(first, last, n);
    // "replay-12.zrr" gives 12; "replay-12a.zrr" stops before `last` and "replay-.zrr" has no
    // digits, so both give 0.
    return r.ec == std::errc() && r.ptr == last ? n : 0;
}

}  // namespace

std::vector<std::filesystem::path> ReplayShelf::Files() const {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(_folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (NumberOf(it->path()) > 0) files.push_back(it->path());
    // Sorted by number, because by name replay-10 would come before replay-9.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return NumberOf(a) < NumberOf(b); });
    return files;
}

std::filesystem::path ReplayShelf::Keep(const MatchReplay& replay, std::string& error) {
    std::vector<std::filesystem::path> files = Files();
    const long long next = files.empty() ? 1 : NumberOf(files.back()) + 1;
    const std::filesystem::path file = _folder / ("replay-" + std::to_string(next) + ".zrr");
    if (!ReplayFile::Write(file, replay, error)) return {};
    files.push_back(file);
    std::error_code ec;
    // The new file is already written, so a failed write costs no older replay. Adding kKept to
    // `i` avoids an unsigned wrap when there are few files.
    for (std::size_t i = 0; i + kKept < files.size(); ++i) std::filesystem::remove(files[i], ec);
    return file;
}

}  // namespace zr
