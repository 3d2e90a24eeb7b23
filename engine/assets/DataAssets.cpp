/*
 * Reads graphs of data assets from JSON and copies them. Load and the field readers meet in
 * DataAssetReader: File finds or reads a file, Make builds an object from its node, and Value
 * decides which of them a field needs. Make calls Deserialize, which may read further fields and
 * so re-enter the reader; the shared State tracks that recursion to stop cycles and excessive
 * depth. Cloning is separate: GraphCopier walks the members through VisitAssets and remembers each
 * copy.
 */
#include "engine/assets/DataAssets.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/assets/DataAssetRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace zr {
namespace {

// Deeper than this is a mistake in the data (or a file made to exhaust the stack).
constexpr int kMaxNesting = 32;

struct State {
    std::map<std::string, std::shared_ptr<DataAsset>, std::less<>> files;
    std::vector<std::string> loading;  // paths being read, outermost first
    int nesting = 0;
};

State& Current() {
    static State state;
    return state;
}

// Paths "A" and "B" being read, with "A" asked for again, give "A -> B -> A".
std::string Chain(const std::vector<std::string>& paths, std::string_view last) {
    std::string text;
    for (const std::string& path : paths) text += path + " -> ";
    return text + std::string(last);
}

}  // namespace

// Builds one asset from a JSON object, inline or at the top of a file. `where` names it in messages.
struct DataAssetReader {
    static std::shared_ptr<DataAsset> Make(const FieldReader& node, const std::string& where,
                                           const std::string& expected, DataAssets::TypeCheck check) {
        std::string type;
        if (!node.Read("type", type)) {
            Log::Error("[DataAssets] " + where + " has no \"type\"; left out");
            return nullptr;
        }
        auto asset = DataAssetRegistry::Create(type);
        if (!asset) {
            Log::Error("[DataAssets] " + where + " names the unknown data asset type '" + type + "'; left out");
            return nullptr;
        }
        // The type is checked before Deserialize, so an asset the field cannot hold never has its
        // fields or sub-assets read.
        if (!check(*asset)) {
            Log::Error("[DataAssets] " + where + " is of type '" + type + "', not a " + expected + "; left out");
            return nullptr;
        }
        State& state = Current();
        // The count covers every Deserialize in progress, inline or across files, so 32 may be
        // open at once and the next one is refused.
        if (state.nesting >= kMaxNesting) {
            Log::Error("[DataAssets] " + where + " is nested more than " + std::to_string(kMaxNesting) +
                       " deep; left out");
            return nullptr;
        }
        asset->_typeName = type;
        ++state.nesting;
        asset->Deserialize(node);
        --state.nesting;
        return asset;
    }

    // The file at `path` as any data asset, read once; `referrer` names the field that asked for
    // it in messages ("" when code did).
    static std::shared_ptr<DataAsset> File(std::string_view path, const std::string& referrer) {
        State& state = Current();
        // A finished file comes from the cache, so everyone who names it gets the same object. A
        // file still being read is not in there yet, which is why the cycle test below is needed.
        if (auto it = state.files.find(path); it != state.files.end()) return it->second;
        if (std::find(state.loading.begin(), state.loading.end(), path) != state.loading.end()) {
            Log::Error("[DataAssets] The data asset paths make a cycle: " + Chain(state.loading, path) +
                       "; the last reference is left out");
            return nullptr;
        }
        auto json = Resources::LoadJson(path);
        if (!json) {
            if (referrer.empty())
                Log::Error("[DataAssets::Load] No data asset file '" + std::string(path) + "'");
            else
                Log::Error("[DataAssets] " + referrer + " names '" + std::string(path) + "', which was not found");
            return nullptr;
        }
        // The path must be listed before Make runs, since references inside the file are resolved
        // during that call.
        state.loading.emplace_back(path);
        const std::string file = std::string(path) + ".json";
        // Any type is accepted here because the cached asset serves callers that expect different
        // types; each caller makes its own check.
        auto asset = Make(FieldReader(*json, file), file, "data asset", [](const DataAsset&) { return true; });
        state.loading.pop_back();
        if (!asset) return nullptr;
        asset->_resourcePath = std::string(path);
        // Only a file that produced an asset is remembered; a failed one is tried again at the
        // next request.
        state.files.emplace(std::string(path), asset);
        return asset;
    }

    // One value of a field: an inline object, a resource path, or null. False when it is unusable.
    static bool Value(const FieldReader& in, const nlohmann::json& value, const std::string& field,
                      const std::string& expected, DataAssets::TypeCheck check, std::shared_ptr<DataAsset>& out) {
        const std::string where = in.Describe(field);
        // An explicit null is a usable value: it returns true with an empty pointer, so the
        // caller's field is cleared rather than left at its default.
        if (value.is_null()) {
            out = nullptr;
            return true;
        }
        if (value.is_object()) {
            // Nested paths build up for messages: field "conditions[1]" inside "actions[0]"
            // becomes "actions[0].conditions[1]".
            const std::string sub = in.path().empty() ? field : in.path() + "." + field;
            out = Make(FieldReader(value, in.file(), sub, in.context()), where, expected, check);
            return out != nullptr;
        }
        if (!value.is_string()) {
            in.ReportWrongType(field, "a data asset (an object with a \"type\", or a resource path)");
            return false;
        }
        auto asset = File(value.get<std::string>(), where);
        // File has already logged the reason, with `where` as the referrer.
        if (!asset) return false;
        if (!check(*asset)) {
            Log::Error("[DataAssets] " + where + " names '" + value.get<std::string>() + "' of type '" +
                       asset->typeName() + "', not a " + expected + "; left out");
            return false;
        }
        out = asset;
        return true;
    }
};

std::shared_ptr<DataAsset> DataAssets::LoadAs(std::string_view path, const std::string& expected, TypeCheck check) {
    auto asset = DataAssetReader::File(path, "");
    if (!asset) return nullptr;
    if (!check(*asset)) {
        Log::Error("[DataAssets::Load] " + std::string(path) + ".json is of type '" + asset->typeName() + "', not a " +
                   expected);
        return nullptr;
    }
    return asset;
}

bool DataAssets::ReadOne(const FieldReader& in, std::string_view field, const std::string& expected, TypeCheck check,
                         std::shared_ptr<DataAsset>& out) {
    // An absent field is not an error, so nothing is logged and the caller keeps its default.
    if (!in.Has(field)) return false;
    return DataAssetReader::Value(in, in.node()[std::string(field)], std::string(field), expected, check, out);
}

bool DataAssets::ReadList(const FieldReader& in, std::string_view field, const std::string& expected, TypeCheck check,
                          std::vector<std::shared_ptr<DataAsset>>& out) {
    if (!in.Has(field)) return false;
    const nlohmann::json& list = in.node()[std::string(field)];
    if (!list.is_array()) {
        in.ReportWrongType(field, "a list of data assets");
        return false;
    }
    out.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::shared_ptr<DataAsset> asset;
        const std::string entry = std::string(field) + "[" + std::to_string(i) + "]";
        // Null entries count as usable but are dropped too, so the list holds no empty pointers. A
        // list of null, a good asset and an unknown type gives one element, and later entries move
        // down.
        if (DataAssetReader::Value(in, list[i], entry, expected, check, asset) && asset) out.push_back(asset);
    }
    // The result is true even if every entry was left out; the caller's list then becomes empty.
    return true;
}

namespace {

// Copies each asset of a graph once, then points the copies' members at the copies.
class GraphCopier : public DataAssetVisitor {
public:
    std::shared_ptr<DataAsset> CopyOf(const std::shared_ptr<DataAsset>& original) {
        if (!original) return nullptr;
        // An asset reached by a second route gets the copy already made, which preserves sharing
        // within the graph.
        if (auto it = _copies.find(original.get()); it != _copies.end()) return it->second;
        auto copy = DataAssetRegistry::Copy(*original);
        if (!copy) {
            Log::Error("[DataAssets::Clone] " + SimpleTypeName(typeid(*original)) +
                       " is not a registered data asset type; the copy shares it");
            // Recording the original as its own copy limits the message to one per clone. Its
            // members are not visited, because that would repoint the shared original at the
            // copies.
            _copies.emplace(original.get(), original);
            return original;
        }
        _copies.emplace(original.get(), copy);  // before its members, so a loop ends here
        // The fresh copy's members still point at the originals; this visit replaces each one
        // through Visit, recursing down the graph.
        copy->VisitAssets(*this);
        return copy;
    }

protected:
    void Visit(std::shared_ptr<DataAsset>& slot) override { slot = CopyOf(slot); }

private:
    // Keyed by the original's address.
    std::unordered_map<const DataAsset*, std::shared_ptr<DataAsset>> _copies;
};

}  // namespace

std::shared_ptr<DataAsset> DataAssets::CloneGraph(const std::shared_ptr<DataAsset>& asset) {
    // A new copier for each call, so separate clones of one asset share no copies.
    GraphCopier copier;
    return copier.CopyOf(asset);
}

void DataAssets::ClearCache() {
    // Drops only the cache's references: assets still held elsewhere live on, and loading their
    // path again makes a separate object.
    Current().files.clear();
}

}  // namespace zr
