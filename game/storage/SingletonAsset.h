// A data asset with one process-wide instance, loaded on first use from the resource its
// AssetAttribute names; when the resource is missing, an in-memory asset with built-in defaults
// stands in, so the game runs on defaults.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/TypeName.h"
#include "game/storage/SingletonAttributes.h"

namespace zr {

template <class T>
class SingletonAsset {
public:
    static T* Instance() {
        auto& slot = Slot();
        if (slot) return slot.get();
        const std::string& type = TypeNameOf<T>();
        if constexpr (!HasAssetAttribute<T>) {
            Log::Error("[" + type + "::LoadAsset] AssetAttribute required");
            return nullptr;
        } else {
            std::string name(T::Asset.Name);
            slot = Resources::Load<T>(name);
            Log::Info("[" + type + "::LoadAsset] " + name + (slot ? " load success" : " load fail"));
            if (!slot) {
                slot = std::make_shared<T>();
                Log::Info("[" + type + "::CreateAsset] " + name + (slot ? " creation success" : " creation fail"));
            }
            return slot.get();
        }
    }
    // Replaces the process's instance (tests and tools).
    static void SetInstance(std::shared_ptr<T> asset) { Slot() = std::move(asset); }

private:
    static std::shared_ptr<T>& Slot() {
        static std::shared_ptr<T>* slot = [] {
            auto* s = new std::shared_ptr<T>();
            StaticState::Register([] { Slot().reset(); });
            return s;
        }();
        return *slot;
    }
};

}  // namespace zr
