/*
 * Turns relative resource paths into files under one root and keeps what it reads in memory. Typed
 * assets, prefabs and scenes are all built from the parsed JSON that LoadJson caches, so one file
 * is parsed once however many kinds of object are made from it. The caches share one state and
 * hold until ClearCache, which a change of root also runs.
 */
#include "engine/assets/Resources.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/DataAssets.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/internal/PrefabBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"

namespace zr {
namespace {

struct ResourceState {
    std::filesystem::path root = "assets";
    std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> json;
    // Paths with no file or with text that did not parse. They stay here until ClearCache, so a
    // file added or mended later is not noticed before then.
    std::map<std::string, bool, std::less<>> missing;
    // The type is part of the key because the pointer is untyped: Load<T> casts back to T, which
    // is right only for an entry made as T.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> assets;
    std::map<std::string, std::shared_ptr<const Prefab>, std::less<>> prefabs;
};

// Made on first use and never deleted, so it stays usable while other statics are destroyed.
ResourceState& State() {
    static ResourceState* state = [] {
        auto* s = new ResourceState();
        StaticState::Register([] { Resources::ClearCache(); });
        return s;
    }();
    return *state;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool IsSafeResourcePath(std::string_view path) {
    // Resource paths are relative and stay inside the root.
    if (path.empty() || path.front() == '/') return false;
    // Normalising folds inner steps first: "a/../b" becomes "b" and passes, while "a/../../b"
    // becomes "../b" and is refused. A first name that merely starts with two dots is refused too.
    return std::filesystem::path(path).lexically_normal().string().rfind("..", 0) != 0;
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    State().root = std::move(root);
    ClearCache();
}

const std::filesystem::path& Resources::Root() { return State().root; }

std::optional<std::filesystem::path> Resources::Locate(std::string_view path, std::string_view extension) {
    if (!IsSafeResourcePath(path)) return std::nullopt;
    std::string file(path);
    if (!extension.empty() && !EndsWith(file, extension)) file += extension;
    std::filesystem::path full = State().root / file;
    // With an error code, a failing file query counts as not found instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(full, ec)) return full;
    return std::nullopt;
}

std::optional<std::string> Resources::LoadBytes(std::string_view path, std::string_view extension) {
    auto file = Locate(path, extension);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    // An empty file adds nothing here and still returns an empty string, not nullopt.
    content << in.rdbuf();
    return content.str();
}

std::optional<std::string> Resources::LoadText(std::string_view path, std::string_view extension) {
    return LoadBytes(path, extension);
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(std::string_view path) {
    auto& state = State();
    if (auto it = state.json.find(path); it != state.json.end()) return it->second;
    if (state.missing.count(std::string(path))) return nullptr;
    auto text = LoadText(path, ".json");
    if (!text) {
        state.missing[std::string(path)] = true;
        return nullptr;
    }
    nlohmann::json parsed;
    std::string message;
    if (!JsonText::Parse(*text, parsed, message)) {
        Log::Error("[Resources::Load] " + std::string(path) + ".json: " + message);
        // Remembering the failure also keeps the same parse error from being logged on each
        // request.
        state.missing[std::string(path)] = true;
        return nullptr;
    }
    auto shared = std::make_shared<const nlohmann::json>(std::move(parsed));
    state.json.emplace(std::string(path), shared);
    return shared;
}

// Every caller with the same path and type gets the same object, so a change made through one
// pointer shows through the others.
std::shared_ptr<void> Resources::LoadAsset(std::string_view path, std::type_index type, const AssetMaker& make) {
    auto& state = State();
    auto key = std::make_pair(std::string(path), type);
    if (auto it = state.assets.find(key); it != state.assets.end()) return it->second;
    auto json = LoadJson(path);
    if (!json) return nullptr;
    FieldReader reader(*json, std::string(path) + ".json");
    auto asset = make(reader);
    state.assets.emplace(std::move(key), asset);
    return asset;
}

std::shared_ptr<const Prefab> Resources::LoadPrefab(std::string_view path) {
    auto& state = State();
    if (auto it = state.prefabs.find(path); it != state.prefabs.end()) return it->second;
    auto json = LoadJson(path);
    if (!json) return nullptr;
    // The prefab shares ownership of the JSON, so one still held after ClearCache keeps its tree.
    auto prefab = std::make_shared<const Prefab>(std::string(path), json);
    state.prefabs.emplace(std::string(path), prefab);
    return prefab;
}

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) {
    auto prefab = LoadPrefab(path);
    if (!prefab) {
        Log::Error("[Resources::Instantiate] No prefab at '" + std::string(path) + "'");
        return nullptr;
    }
    return prefab->Instantiate(parent);
}

bool Resources::BuildScene(std::string_view name) {
    auto json = LoadJson("Scenes/" + std::string(name));
    if (!json) return false;
    std::string file = "Scenes/" + std::string(name) + ".json";
    FieldReader scene(*json, file);
    PrefabBuilder builder;
    PrefabContext context;
    std::vector<GameObject*> roots;
    for (const FieldReader& node : scene.Array("objects"))
        if (GameObject* object = builder.BuildNode(node.node(), nullptr, file, context)) roots.push_back(object);
    // References are bound only after the loop, since an object may refer to one that comes later
    // in the file.
    context.SetRoots(roots, true);
    context.Resolve();
    // The scene's own references are in `context`; those recorded in the builder's other contexts
    // are bound here.
    builder.ResolveAll();
    return true;
}

void Resources::InstallSceneSource(SceneManager& scenes) {
    scenes.SetSceneSource([](const std::string& name) { return BuildScene(name); });
}

// Drops only the cache's share: assets still held elsewhere live on, and the next load makes a
// new, separate object. The root is kept.
void Resources::ClearCache() {
    DataAssets::ClearCache();
    auto& state = State();
    state.json.clear();
    state.missing.clear();
    state.assets.clear();
    state.prefabs.clear();
}

}  // namespace zr
