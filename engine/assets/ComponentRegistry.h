// Component types by name, so prefabs and scenes can create them from data. A type may define
// `void Deserialize(const FieldReader&)` to read its fields.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"

namespace zr {

class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;
    using Loader = std::function<void(Component&, const FieldReader&)>;

    template <class T>
    static void Register(std::string name) {
        Loader loader;
        if constexpr (requires(T& t, const FieldReader& r) { t.Deserialize(r); })
            loader = [](Component& c, const FieldReader& r) { static_cast<T&>(c).Deserialize(r); };
        Add(std::move(name), [] { return std::make_shared<T>(); }, std::move(loader));
    }

    static void Add(std::string name, Factory factory, Loader loader);
    static bool Has(std::string_view name);
    // Makes a component of the named type, or null (logged) when no such type is registered.
    static std::shared_ptr<Component> Create(std::string_view name);
    // Reads the fields of `component` (a no-op for types without Deserialize).
    static void Load(std::string_view name, Component& component, const FieldReader& fields);
    static std::vector<std::string> Names();
};

}  // namespace zr
