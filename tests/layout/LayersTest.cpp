// The layers of the code, read from the include lines of the project's own sources: engine below
// the kit below the game, and inside game/ each folder including only the folders below it. The
// map of game/ is the one docs/RUNTIME.md draws; a new folder takes its place here first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace zr {
namespace {

namespace fs = std::filesystem;

// game/'s folders from the bottom up; a folder may include the folders of the lines before its own.
const std::vector<std::vector<std::string>> kGameLayers{
    {"storage"},
    {"localization", "weapons"},
    {"match"},
    {"config"},
    {"backend"},
    {"ui"},
    {"services"},
    {"profile"},
    {"gunplay"},
    {"bots"},
    {"assists", "hud", "missions", "modes"},
    {"menus", "startup"},
};

// Which top-level parts a part may include, besides itself.
const std::map<std::string, std::set<std::string>> kPartsBelow{
    {"engine", {}},
    {"kit", {"engine"}},
    {"game", {"kit", "engine"}},
};

struct Arrow {
    std::string fromFile, from, to;  // from and to: folder names under the part
};

fs::path Root() { return fs::path(ZR_SOURCE_DIR); }

bool IsSource(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

// The project includes ("part/folder/...") of every source file under `part`.
std::vector<std::pair<fs::path, std::string>> Includes(const std::string& part) {
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<std::pair<fs::path, std::string>> found;
    for (const auto& entry : fs::recursive_directory_iterator(Root() / part)) {
        if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line))
            if (std::regex_search(line, match, include)) found.emplace_back(entry.path(), match[1].str());
    }
    return found;
}

std::string FolderOf(const fs::path& file, const std::string& part) {
    const fs::path relative = fs::relative(file, Root() / part);
    return relative.has_parent_path() ? relative.begin()->string() : std::string{};
}

// Arrows between folders of one part: "part/B/..." included from a file under part/A/, A != B.
std::vector<Arrow> FolderArrows(const std::string& part) {
    std::vector<Arrow> arrows;
    for (const auto& [file, included] : Includes(part)) {
        const std::string prefix = part + "/";
        if (included.rfind(prefix, 0) != 0) continue;
        const std::string rest = included.substr(prefix.size());
        const auto slash = rest.find('/');
        if (slash == std::string::npos) continue;
        const std::string from = FolderOf(file, part), to = rest.substr(0, slash);
        if (!from.empty() && from != to) arrows.push_back({fs::relative(file, Root()).string(), from, to});
    }
    return arrows;
}

TEST(Layers, EngineKitAndGameIncludeOnlyThePartsBelowThem) {
    for (const auto& [part, below] : kPartsBelow) {
        for (const auto& [file, included] : Includes(part)) {
            const auto slash = included.find('/');
            if (slash == std::string::npos) continue;
            const std::string target = included.substr(0, slash);
            const bool ours = target == "engine" || target == "kit" || target == "game" || target == "apps";
            if (!ours || target == part) continue;
            EXPECT_TRUE(below.contains(target))
                << fs::relative(file, Root()).string() << " includes " << included << ": " << part
                << " may not include " << target;
        }
    }
}

TEST(Layers, EveryGameFolderHasItsPlaceInTheMap) {
    std::set<std::string> mapped;
    for (const auto& layer : kGameLayers) mapped.insert(layer.begin(), layer.end());
    for (const auto& entry : fs::directory_iterator(Root() / "game")) {
        if (!entry.is_directory()) continue;
        EXPECT_TRUE(mapped.contains(entry.path().filename().string()))
            << "game/" << entry.path().filename().string() << " is in no layer of the map";
    }
}

TEST(Layers, AGameFolderIncludesOnlyTheFoldersBelowIt) {
    std::map<std::string, std::size_t> level;
    for (std::size_t i = 0; i < kGameLayers.size(); ++i)
        for (const std::string& folder : kGameLayers[i]) level[folder] = i;
    for (const Arrow& arrow : FolderArrows("game")) {
        if (!level.contains(arrow.from) || !level.contains(arrow.to)) continue;  // the map test says so
        EXPECT_LT(level[arrow.to], level[arrow.from])
            << arrow.fromFile << ": game/" << arrow.from << " may not include game/" << arrow.to;
    }
}

TEST(Layers, NoTwoFoldersOfTheEngineOrTheKitIncludeEachOther) {
    for (const std::string part : {"engine", "kit"}) {
        std::map<std::string, std::set<std::string>> arrows;
        std::map<std::pair<std::string, std::string>, std::string> example;
        for (const Arrow& arrow : FolderArrows(part)) {
            arrows[arrow.from].insert(arrow.to);
            example.emplace(std::pair{arrow.from, arrow.to}, arrow.fromFile);
        }
        for (const auto& [from, targets] : arrows)
            for (const std::string& to : targets)
                if (from < to && arrows[to].contains(from))
                    ADD_FAILURE() << part << "/" << from << " and " << part << "/" << to << " include each other ("
                                  << example[{from, to}] << ", " << example[{to, from}] << ")";
    }
}

}  // namespace
}  // namespace zr
