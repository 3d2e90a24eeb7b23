/*
 * Looks up one key at a time in a borrowed JSON object and converts the value to the C++ type
 * asked for. Each Read ends up in Field, which gives null for an absent key, and the caller's
 * variable is written only after the whole value has passed its checks. Object and Array make
 * further readers for nested objects, handing on the file name, a longer path and the context.
 * References are not resolved here but passed to the PrefabContext as callbacks.
 */
#include "engine/assets/FieldReader.h"

#include <nlohmann/json.hpp>

#include "engine/assets/PrefabContext.h"
#include "engine/core/Log.h"

namespace zr {

using nlohmann::json;

// Keeps only the address of the node, so the JSON tree must outlive this reader and the readers
// made from it.
FieldReader::FieldReader(const json& node, std::string file, std::string path, PrefabContext* context)
    : _node(&node), _file(std::move(file)), _path(std::move(path)), _context(context) {}

const json* FieldReader::Field(std::string_view field) const {
    // A node that is not an object, such as an array at the top of a file, acts as one with no
    // fields, so reads return false without a message.
    if (!_node->is_object()) return nullptr;
    auto it = _node->find(field);
    return it == _node->end() ? nullptr : &*it;
}

bool FieldReader::Has(std::string_view field) const { return Field(field) != nullptr; }

// Tells an absent key from an explicit null: Has is true for a null value, and reading it into a
// number or string logs a wrong type.
JsonKind FieldReader::Kind(std::string_view field) const {
    const json* v = Field(field);
    if (!v) return JsonKind::Absent;
    switch (v->type()) {
        case json::value_t::null: return JsonKind::Null;
        case json::value_t::boolean: return JsonKind::Bool;
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float: return JsonKind::Number;
        case json::value_t::string: return JsonKind::String;
        case json::value_t::array: return JsonKind::Array;
        case json::value_t::object: return JsonKind::Object;
        default: return JsonKind::Null;
    }
}

// The default json type stores objects in a sorted map, so keys come in key order, not file order.
std::vector<std::string> FieldReader::Keys() const {
    std::vector<std::string> keys;
    if (_node->is_object())
        for (auto& [key, value] : _node->items()) keys.push_back(key);
    return keys;
}

std::string FieldReader::Describe(std::string_view field) const {
    std::string full = _path.empty() ? std::string(field) : _path + "." + std::string(field);
    return _file + ": field '" + full + "'";
}

void FieldReader::ReportWrongType(std::string_view field, std::string_view expected) const {
    Log::Error("[Resources] " + Describe(field) + " should be " + std::string(expected) + "; using the default");
}

void FieldReader::ReportWrongValue(std::string_view field, std::string_view value) const {
    Log::Error("[Resources] " + Describe(field) + " has the unknown value '" + std::string(value) +
               "'; using the default");
}

bool FieldReader::Read(std::string_view field, int& out) const {
    std::int64_t wide = out;
    if (!Read(field, wide)) return false;
    out = static_cast<int>(wide);
    return true;
}

bool FieldReader::Read(std::string_view field, std::int64_t& out) const {
    const json* v = Field(field);
    if (!v) return false;
    if (v->is_number_integer() || v->is_number_unsigned()) {
        out = v->get<std::int64_t>();
        return true;
    }
    // A float passes when it has no fractional part: 3.0 survives the trip through int64 and reads
    // as 3, while 3.5 comes back as 3, differs and is reported.
    if (v->is_number_float() && v->get<double>() == static_cast<double>(static_cast<std::int64_t>(v->get<double>()))) {
        out = static_cast<std::int64_t>(v->get<double>());
        return true;
    }
    ReportWrongType(field, "an integer");
    return false;
}

bool FieldReader::Read(std::string_view field, double& out) const {
    const json* v = Field(field);
    if (!v) return false;
    if (!v->is_number()) {
        ReportWrongType(field, "a number");
        return false;
    }
    out = v->get<double>();
    return true;
}

bool FieldReader::Read(std::string_view field, float& out) const {
    double wide = out;
    if (!Read(field, wide)) return false;
    out = static_cast<float>(wide);
    return true;
}

bool FieldReader::Read(std::string_view field, bool& out) const {
    const json* v = Field(field);
    if (!v) return false;
    if (v->is_boolean()) {
        out = v->get<bool>();
        return true;
    }
    // The integers 0 and 1 also count as booleans; 2 falls through to the error, as does 1.0,
    // which is stored as a float.
    if (v->is_number_integer() && (v->get<int>() == 0 || v->get<int>() == 1)) {
        out = v->get<int>() == 1;
        return true;
    }
    ReportWrongType(field, "true or false");
    return false;
}

bool FieldReader::Read(std::string_view field, std::string& out) const {
    const json* v = Field(field);
    if (!v) return false;
    if (!v->is_string()) {
        ReportWrongType(field, "a string");
        return false;
    }
    out = v->get<std::string>();
    return true;
}

namespace {
// Accepts minCount to N numbers and overwrites only the elements present, so the caller's initial
// values stand for the rest. It may fail after writing some, which is why callers pass a scratch
// array rather than their output.
template <std::size_t N>
bool ReadFloats(const json* v, float (&values)[N], std::size_t minCount) {
    if (!v->is_array() || v->size() < minCount || v->size() > N) return false;
    for (std::size_t i = 0; i < v->size(); ++i) {
        if (!(*v)[i].is_number()) return false;
        values[i] = (*v)[i].get<float>();
    }
    return true;
}
}  // namespace

bool FieldReader::Read(std::string_view field, glm::vec2& out) const {
    const json* v = Field(field);
    if (!v) return false;
    float f[2] = {out.x, out.y};
    if (!ReadFloats(v, f, 2)) {
        ReportWrongType(field, "an array of 2 numbers");
        return false;
    }
    out = {f[0], f[1]};
    return true;
}

bool FieldReader::Read(std::string_view field, glm::vec3& out) const {
    const json* v = Field(field);
    if (!v) return false;
    float f[3] = {out.x, out.y, out.z};
    if (!ReadFloats(v, f, 3)) {
        ReportWrongType(field, "an array of 3 numbers");
        return false;
    }
    out = {f[0], f[1], f[2]};
    return true;
}

bool FieldReader::Read(std::string_view field, glm::vec4& out) const {
    const json* v = Field(field);
    if (!v) return false;
    // The fourth component starts at 1 rather than out.w, so [0.2, 0.4, 0.6] yields 1 there
    // whatever out held before.
    float f[4] = {out.x, out.y, out.z, 1.0f};
    if (!ReadFloats(v, f, 3)) {
        ReportWrongType(field, "an array of 3 or 4 numbers");
        return false;
    }
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

bool FieldReader::Read(std::string_view field, glm::quat& out) const {
    glm::vec3 euler(0.0f);
    if (!Read(field, euler)) return false;
    glm::vec3 r = glm::radians(euler);
    // The product turns a vector about Z first, then X, then Y. The order matters as soon as two
    // angles are non-zero; [0, 90, 0] is simply a quarter turn about Y.
    out = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
          glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return true;
}

namespace {
// Fills a temporary list and moves it over only at the end, so one bad element rejects the whole
// array and leaves out as it was. An empty array succeeds and empties out.
template <class T, class Check>
bool ReadList(const FieldReader& reader, const json* v, std::string_view field, std::vector<T>& out, Check check,
              std::string_view expected) {
    if (!v) return false;
    if (!v->is_array()) {
        reader.ReportWrongType(field, expected);
        return false;
    }
    std::vector<T> values;
    for (auto& e : *v) {
        if (!check(e)) {
            reader.ReportWrongType(field, expected);
            return false;
        }
        values.push_back(e.template get<T>());
    }
    out = std::move(values);
    return true;
}
}  // namespace

bool FieldReader::Read(std::string_view field, std::vector<int>& out) const {
    return ReadList(*this, Field(field), field, out, [](const json& e) { return e.is_number_integer(); },
                    "an array of integers");
}

bool FieldReader::Read(std::string_view field, std::vector<float>& out) const {
    return ReadList(*this, Field(field), field, out, [](const json& e) { return e.is_number(); },
                    "an array of numbers");
}

bool FieldReader::Read(std::string_view field, std::vector<std::string>& out) const {
    return ReadList(*this, Field(field), field, out, [](const json& e) { return e.is_string(); },
                    "an array of strings");
}

std::optional<FieldReader> FieldReader::Object(std::string_view field) const {
    const json* v = Field(field);
    if (!v) return std::nullopt;
    if (!v->is_object()) {
        ReportWrongType(field, "an object");
        return std::nullopt;
    }
    std::string sub = _path.empty() ? std::string(field) : _path + "." + std::string(field);
    return FieldReader(*v, _file, sub, _context);
}

std::vector<FieldReader> FieldReader::Array(std::string_view field) const {
    std::vector<FieldReader> items;
    const json* v = Field(field);
    if (!v) return items;
    if (!v->is_array()) {
        ReportWrongType(field, "an array");
        return items;
    }
    std::string base = _path.empty() ? std::string(field) : _path + "." + std::string(field);
    for (std::size_t i = 0; i < v->size(); ++i) {
        // The index is the one in the file: [{}, 5, {}] under 'items' gives two readers,
        // 'items[0]' and 'items[2]', so positions in the returned vector can differ from it.
        std::string sub = base + "[" + std::to_string(i) + "]";
        if (!(*v)[i].is_object()) {
            Log::Error("[Resources] " + _file + ": field '" + sub + "' should be an object; skipped");
            continue;
        }
        items.emplace_back((*v)[i], _file, sub, _context);
    }
    return items;
}

void FieldReader::DeferRef(std::string_view field, const std::string& target,
                           std::function<bool(GameObject*)> bind) const {
    // Readers made without a context, as in Resources::LoadAsset, cannot bind references; the
    // field is reported and nothing is recorded.
    if (!_context) {
        ReportWrongType(field, "a reference inside a prefab");
        return;
    }
    // The callback from Binder holds a raw pointer to the handle, so the component or vector
    // containing it must not move or go away before PrefabContext::Resolve runs.
    _context->AddReference(Describe(field), target, std::move(bind));
}

}  // namespace zr
