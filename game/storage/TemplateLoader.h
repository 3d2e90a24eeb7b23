// Loads the game's template objects and data assets by their resource paths.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Format.h"
#include "engine/core/TypeName.h"

namespace zr {

class TemplateLoader {
public:
    static std::shared_ptr<const Prefab> LoadWeapon(int id) { return LoadPrefab(Format("Weapons/Weapon_{0}", id)); }
    static std::shared_ptr<const Prefab> LoadBotWeapon(int id) {
        return LoadPrefab(Format("BotWeapon/P_BotWeapon_{0}", id));
    }
    // `behaviourType` is the behaviour type's name ("Assault" loads ".../AssaultSet").
    template <class T>
    static std::shared_ptr<T> LoadBotBehaviourSet(std::string_view behaviourType) {
        return Load<T>(Format("ScriptableObjects/AI/BehaviourSets/{0}Set", behaviourType));
    }
    static std::shared_ptr<const Prefab> LoadPrefab(std::string_view path) { return Resources::LoadPrefab(path); }
    // A data asset, or null.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return Resources::Load<T>(path);
    }
    template <class T>
    static bool TryLoad(std::string_view path, std::shared_ptr<T>& result) {
        result = Load<T>(path);
        return static_cast<bool>(result);
    }
    // "GUI/Indicators/" + the type's name without "Indicator" (HealthBarIndicator → "HealthBar").
    template <class T>
    static std::shared_ptr<const Prefab> LoadIndicator() {
        return LoadPrefab("GUI/Indicators/" + IndicatorName(TypeNameOf<T>()));
    }
    static std::string IndicatorName(std::string typeName);
};

}  // namespace zr
