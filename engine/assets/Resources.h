// The game's resources by path under one root folder: "Weapons/Weapon_3" is
// <root>/Weapons/Weapon_3.json. Data assets are read once into typed records (a type with
// `void Deserialize(const FieldReader&)`), shared and cached; prefabs likewise. Code never writes
// resources.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/FieldReader.h"

namespace zr {

class Prefab;
class GameObject;
class SceneManager;
class Transform;

class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The file behind a resource path, when it exists (`extension` is added unless present).
    static std::optional<std::filesystem::path> Locate(std::string_view path, std::string_view extension = ".json");
    static std::optional<std::string> LoadText(std::string_view path, std::string_view extension = ".json");
    static std::optional<std::string> LoadBytes(std::string_view path, std::string_view extension);
    // Parsed JSON, cached; a file that does not parse is logged with the parser's message.
    static std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path);

    // A data asset of type T, or null when there is no such resource.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        auto made = LoadAsset(path, typeid(T), [](const FieldReader& fields) -> std::shared_ptr<void> {
            auto asset = std::make_shared<T>();
            asset->Deserialize(fields);
            return asset;
        });
        return std::static_pointer_cast<T>(made);
    }

    static std::shared_ptr<const Prefab> LoadPrefab(std::string_view path);
    // Instantiates the prefab at `path`; null (logged) when there is none.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);

    // Makes `scenes` build scenes from "Scenes/<name>".
    static void InstallSceneSource(SceneManager& scenes);
    // Builds a scene file's objects into the active scene; false when it does not exist.
    static bool BuildScene(std::string_view name);

    static void ClearCache();

private:
    using AssetMaker = std::function<std::shared_ptr<void>(const FieldReader&)>;
    static std::shared_ptr<void> LoadAsset(std::string_view path, std::type_index type, const AssetMaker& make);
};

}  // namespace zr
