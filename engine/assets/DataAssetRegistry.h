// Data asset types by name, as ComponentRegistry is for components: DataAssets makes the type a
// file names. A registered type is default-constructible and copyable (DataAssets::Clone copies
// it member by member, then replaces the data assets it holds with their copies).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/assets/DataAsset.h"

namespace zr {

class DataAssetRegistry {
public:
    using Factory = std::function<std::shared_ptr<DataAsset>()>;
    using Copier = std::function<std::shared_ptr<DataAsset>(const DataAsset&)>;

    template <class T>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<DataAsset, T>, "data asset types derive from DataAsset");
        Add(std::move(name), typeid(T), [] { return std::make_shared<T>(); },
            [](const DataAsset& asset) { return std::make_shared<T>(static_cast<const T&>(asset)); });
    }

    static void Add(std::string name, std::type_index type, Factory factory, Copier copier);
    static bool Has(std::string_view name);
    // A new asset of the named type, or null when no type has that name.
    static std::shared_ptr<DataAsset> Create(std::string_view name);
    // A member-by-member copy of `asset` as its own type, or null when that type is not registered.
    static std::shared_ptr<DataAsset> Copy(const DataAsset& asset);
};

}  // namespace zr
