/*
 * Holds one process-wide table from type name to a factory and an optional field loader, guarded
 * by one mutex. Create and Load copy the function out under the lock and call it after release, so
 * a factory or loader may use the registry itself without deadlocking.
 */
#include "engine/assets/ComponentRegistry.h"

#include <map>
#include <mutex>

#include "engine/core/Log.h"

namespace zr {
namespace {
struct Entry {
    ComponentRegistry::Factory factory;
    ComponentRegistry::Loader loader;
};
// Built on first use, so registration can run during static initialisation. The transparent
// comparator allows lookup by string_view.
std::map<std::string, Entry, std::less<>>& Entries() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
}  // namespace

void ComponentRegistry::Add(std::string name, Factory factory, Loader loader) {
    std::lock_guard lock(Mutex());
    // Registering a name again replaces its earlier entry.
    Entries()[std::move(name)] = {std::move(factory), std::move(loader)};
}

bool ComponentRegistry::Has(std::string_view name) {
    std::lock_guard lock(Mutex());
    return Entries().find(name) != Entries().end();
}

std::shared_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    Factory factory;
    {
        std::lock_guard lock(Mutex());
        auto it = Entries().find(name);
        if (it != Entries().end()) factory = it->second.factory;
    }
    if (!factory) {
        Log::Error("[ComponentRegistry::Create] Unknown component type '" + std::string(name) + "'");
        return nullptr;
    }
    return factory();
}

void ComponentRegistry::Load(std::string_view name, Component& component, const FieldReader& fields) {
    Loader loader;
    {
        std::lock_guard lock(Mutex());
        auto it = Entries().find(name);
        if (it != Entries().end()) loader = it->second.loader;
    }
    // Unknown names and types without a loader both end here silently.
    if (loader) loader(component, fields);
}

std::vector<std::string> ComponentRegistry::Names() {
    std::lock_guard lock(Mutex());
    std::vector<std::string> names;
    for (auto& [name, entry] : Entries()) names.push_back(name);
    return names;
}

}  // namespace zr
