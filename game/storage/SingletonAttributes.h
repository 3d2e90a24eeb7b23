// Where singletons come from. A data-asset singleton declares
//   static constexpr AssetAttribute Asset{"Assets/Settings", "GameSettings", ".asset"};
// (only Name is used at run time: the resource it is loaded from). A scene singleton may declare
//   static constexpr ResourceAttribute Resource{"RoutineHost"};
// to be instantiated from that template when no instance exists.
#pragma once

#include <string_view>

namespace zr {

struct AssetAttribute {
    std::string_view Root;
    std::string_view Name;
    std::string_view Extension = ".asset";
};

struct ResourceAttribute {
    std::string_view Name;
};

template <class T>
concept HasAssetAttribute = requires { T::Asset.Name; };

template <class T>
concept HasResourceAttribute = requires { T::Resource.Name; };

}  // namespace zr
