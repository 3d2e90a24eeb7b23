// Reads the fields of one JSON object of a data asset or prefab into typed members. A field that
// is absent leaves the member at its default; a field of the wrong type is logged with the file
// and the field's path, and the member keeps its default.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace zr {

class PrefabContext;

enum class JsonKind { Absent, Null, Bool, Number, String, Array, Object };

class FieldReader {
public:
    FieldReader(const nlohmann::json& node, std::string file, std::string path = {},
                PrefabContext* context = nullptr);

    const std::string& file() const { return _file; }
    const std::string& path() const { return _path; }
    const nlohmann::json& node() const { return *_node; }
    PrefabContext* context() const { return _context; }

    bool Has(std::string_view field) const;
    JsonKind Kind(std::string_view field) const;
    std::vector<std::string> Keys() const;

    // Each returns true when the field was present and read.
    bool Read(std::string_view field, int& out) const;
    bool Read(std::string_view field, std::int64_t& out) const;
    bool Read(std::string_view field, float& out) const;
    bool Read(std::string_view field, double& out) const;
    bool Read(std::string_view field, bool& out) const;
    bool Read(std::string_view field, std::string& out) const;
    bool Read(std::string_view field, glm::vec2& out) const;
    bool Read(std::string_view field, glm::vec3& out) const;
    bool Read(std::string_view field, glm::vec4& out) const;  // colours: [r, g, b] or [r, g, b, a]
    bool Read(std::string_view field, glm::quat& out) const;  // Euler angles in degrees [x, y, z]
    bool Read(std::string_view field, std::vector<int>& out) const;
    bool Read(std::string_view field, std::vector<float>& out) const;
    bool Read(std::string_view field, std::vector<std::string>& out) const;

    // An enumeration given by member name or by number.
    template <class E>
    bool ReadEnum(std::string_view field, E& out, std::initializer_list<std::pair<std::string_view, E>> names) const {
        if (Kind(field) == JsonKind::String) {
            std::string text;
            Read(field, text);
            for (auto& [name, value] : names)
                if (name == text) {
                    out = value;
                    return true;
                }
            ReportWrongValue(field, text);
            return false;
        }
        int number = static_cast<int>(out);
        if (!Read(field, number)) return false;
        out = static_cast<E>(number);
        return true;
    }

    std::optional<FieldReader> Object(std::string_view field) const;
    // The elements of an array of objects (other elements are reported and skipped).
    std::vector<FieldReader> Array(std::string_view field) const;

    // A reference to a component (or game object) elsewhere in the same prefab or scene, written
    // as a path of object names from the prefab's root ("" is the root itself). Resolved once
    // every object of the prefab exists, before any Awake.
    template <class T>
    void Ref(std::string_view field, Handle<T>& out) const {
        std::string target;
        if (!Read(field, target)) return;
        DeferRef(field, target, Binder(&out));
    }
    // An array of such paths; the vector takes one slot per path (null where a path finds nothing).
    template <class T>
    void RefArray(std::string_view field, std::vector<Handle<T>>& out) const {
        std::vector<std::string> targets;
        if (!Read(field, targets)) return;
        out.assign(targets.size(), Handle<T>());
        for (std::size_t i = 0; i < targets.size(); ++i) DeferRef(field, targets[i], Binder(&out[i]));
    }

    // "file: field 'a.b'" for messages.
    std::string Describe(std::string_view field) const;
    void ReportWrongType(std::string_view field, std::string_view expected) const;
    void ReportWrongValue(std::string_view field, std::string_view value) const;

private:
    template <class T>
    static std::function<bool(GameObject*)> Binder(Handle<T>* slot) {
        return [slot](GameObject* object) {
            if constexpr (std::is_same_v<T, GameObject>) {
                *slot = object;
                return object != nullptr;
            } else {
                T* component = object ? object->GetComponent<T>() : nullptr;
                *slot = component;
                return component != nullptr;
            }
        };
    }

    const nlohmann::json* Field(std::string_view field) const;
    void DeferRef(std::string_view field, const std::string& target, std::function<bool(GameObject*)> bind) const;

    const nlohmann::json* _node;
    std::string _file;
    std::string _path;
    PrefabContext* _context;
};

}  // namespace zr
