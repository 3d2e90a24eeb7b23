/*
 * Keeps two process-wide tables behind one mutex: factories by name, for making assets from data,
 * and copiers by C++ type, for cloning. Functions are copied out under the lock and called after
 * it is released, so they may use the registry.
 */
#include "engine/assets/DataAssetRegistry.h"

#include <map>
#include <mutex>

namespace zr {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, DataAssetRegistry::Factory, std::less<>> factories;
    std::map<std::type_index, DataAssetRegistry::Copier> copiers;
};

Registry& State() {
    static Registry registry;
    return registry;
}

}  // namespace

void DataAssetRegistry::Add(std::string name, std::type_index type, Factory factory, Copier copier) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.factories[std::move(name)] = std::move(factory);
    // Keyed by type, so a class registered under two names has two factories but one copier.
    state.copiers[type] = std::move(copier);
}

bool DataAssetRegistry::Has(std::string_view name) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.factories.find(name) != state.factories.end();
}

std::shared_ptr<DataAsset> DataAssetRegistry::Create(std::string_view name) {
    Factory factory;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        auto it = state.factories.find(name);
        if (it == state.factories.end()) return nullptr;
        factory = it->second;
    }
    return factory();
}

std::shared_ptr<DataAsset> DataAssetRegistry::Copy(const DataAsset& asset) {
    Copier copier;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // DataAsset is polymorphic, so typeid gives the object's actual class even through a base
        // reference.
        auto it = state.copiers.find(typeid(asset));
        if (it == state.copiers.end()) return nullptr;
        copier = it->second;
    }
    return copier(asset);
}

}  // namespace zr
