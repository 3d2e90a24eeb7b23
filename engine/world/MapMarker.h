// A marker on a map object that game code turns into its own pieces when the map is set up: a
// kind ("StartSpawnPoint", say) and free properties that the game reads with its own field
// names and types. The map stays plain data; the engine never interprets the properties.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"

namespace zr {

class MapMarker : public Component {
public:
    MapMarker();
    ~MapMarker() override;

    const std::string& kind() const { return _kind; }
    void SetKind(std::string kind) { _kind = std::move(kind); }

    // The properties as fields to read (an empty object when the map gave none). The reader
    // names the map file in its messages and is valid while the marker lives.
    FieldReader properties() const;

    // Fields: "kind", "properties" (an object).
    void Deserialize(const FieldReader& in);

private:
    std::string _kind;
    std::shared_ptr<const nlohmann::json> _properties;
    std::string _file;
    std::string _path;
};

}  // namespace zr
