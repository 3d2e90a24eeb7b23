// Reading and copying data assets made from a type name (see DataAsset). A file of one is
//   {"type": "Name", ...fields}
// and a field that holds a data asset holds an inline object of that form, the resource path of
// such a file ("AI/Conditions/HasTarget"), or null; a list field holds several. A file is read once
// and shared by everything that names it; Clone gives an owner its own copy of a whole graph.
// Errors (a missing file, an unknown type name, an asset of the wrong type, a field of the wrong
// kind, paths that lead back to themselves) are logged with the file and field, and the field
// keeps its default or the list leaves the entry out.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/TypeName.h"

namespace zr {

class DataAssets {
public:
    // The data asset in the file at `path`, as T; null (logged) when there is none to be had.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAs(path, TypeNameOf<T>(), &IsA<T>));
    }

    // Reads a field holding one data asset of type T. False, and `out` untouched, when the field
    // is absent or could not be used.
    template <class T>
    static bool Read(const FieldReader& in, std::string_view field, std::shared_ptr<T>& out) {
        std::shared_ptr<DataAsset> asset;
        if (!ReadOne(in, field, TypeNameOf<T>(), &IsA<T>, asset)) return false;
        out = std::static_pointer_cast<T>(asset);
        return true;
    }

    // Reads a field holding a list of data assets of type T; entries that cannot be used are
    // logged and left out.
    template <class T>
    static bool Read(const FieldReader& in, std::string_view field, std::vector<std::shared_ptr<T>>& out) {
        std::vector<std::shared_ptr<DataAsset>> assets;
        if (!ReadList(in, field, TypeNameOf<T>(), &IsA<T>, assets)) return false;
        out.clear();
        for (auto& asset : assets) out.push_back(std::static_pointer_cast<T>(asset));
        return true;
    }

    // A deep copy of the graph under `asset`: every data asset reachable through VisitAssets is
    // copied once, so two members that shared a sub-asset share its copy. Null for null.
    template <class T>
    static std::shared_ptr<T> Clone(const std::shared_ptr<T>& asset) {
        return std::static_pointer_cast<T>(CloneGraph(asset));
    }

    // Forgets every file read (Resources::ClearCache calls it).
    static void ClearCache();

private:
    using TypeCheck = bool (*)(const DataAsset&);
    template <class T>
    static bool IsA(const DataAsset& asset) {
        return dynamic_cast<const T*>(&asset) != nullptr;
    }

    static std::shared_ptr<DataAsset> LoadAs(std::string_view path, const std::string& expected, TypeCheck check);
    static bool ReadOne(const FieldReader& in, std::string_view field, const std::string& expected, TypeCheck check,
                        std::shared_ptr<DataAsset>& out);
    static bool ReadList(const FieldReader& in, std::string_view field, const std::string& expected,
                         TypeCheck check, std::vector<std::shared_ptr<DataAsset>>& out);
    static std::shared_ptr<DataAsset> CloneGraph(const std::shared_ptr<DataAsset>& asset);

    friend struct DataAssetReader;
};

}  // namespace zr
