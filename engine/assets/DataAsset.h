// Base of the data assets whose kind the data chooses: a file or an inline object names its type
// ("type": "HasTarget") and DataAssetRegistry makes it. A graph of them (a behaviour set holding
// actions holding conditions) is read once and shared; each owner takes its own copy with
// DataAssets::Clone, so what one owner changes at run time never reaches another.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace zr {

class DataAssetVisitor;
class FieldReader;

class DataAsset {
public:
    virtual ~DataAsset() = default;

    // The registered name it was made as ("" when made in code), and the resource path of the
    // file it came from ("" when it was inline).
    const std::string& typeName() const { return _typeName; }
    const std::string& resourcePath() const { return _resourcePath; }

    virtual void Deserialize(const FieldReader& in) { (void)in; }
    // Hands every member that holds other data assets to `visit` (`visit(_conditions);`), so a
    // clone gets copies of them rather than the originals.
    virtual void VisitAssets(DataAssetVisitor& visit) { (void)visit; }

protected:
    DataAsset() = default;
    DataAsset(const DataAsset&) = default;
    DataAsset& operator=(const DataAsset&) = default;

private:
    friend struct DataAssetReader;  // DataAssets' reader sets both when it makes one
    std::string _typeName;
    std::string _resourcePath;
};

// Walks the members of one data asset that hold others; see DataAsset::VisitAssets.
class DataAssetVisitor {
public:
    template <class T>
    void operator()(std::shared_ptr<T>& field) {
        static_assert(std::is_base_of_v<DataAsset, T>, "only data assets are visited");
        std::shared_ptr<DataAsset> slot = field;
        Visit(slot);
        field = std::static_pointer_cast<T>(slot);  // a copy has the type of its original
    }
    template <class T>
    void operator()(std::vector<std::shared_ptr<T>>& list) {
        for (auto& item : list) (*this)(item);
    }

protected:
    ~DataAssetVisitor() = default;
    virtual void Visit(std::shared_ptr<DataAsset>& slot) = 0;
};

// A member a copy does not take: in a clone it starts from its default (a subscription, the state
// of a run), so data asset types stay copyable with members that are not.
template <class T>
class NotCopied {
public:
    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) {
        value = T();
        return *this;
    }
    NotCopied(NotCopied&&) = default;
    NotCopied& operator=(NotCopied&&) = default;

    T value{};
};

}  // namespace zr
