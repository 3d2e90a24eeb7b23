/*
 * Loads a marker's kind and properties from map data and serves the properties through a new
 * FieldReader on each call.
 */
#include "engine/world/MapMarker.h"

#include <nlohmann/json.hpp>

namespace zr {
namespace {
const nlohmann::json& EmptyObject() {
    // Static, so the returned reference stays valid after the call.
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}
}  // namespace

MapMarker::MapMarker() = default;
MapMarker::~MapMarker() = default;

FieldReader MapMarker::properties() const {
    return FieldReader(_properties ? *_properties : EmptyObject(), _file, _path);
}

void MapMarker::Deserialize(const FieldReader& in) {
    in.Read("kind", _kind);
    if (auto fields = in.Object("properties")) {
        // Keeps its own JSON value, apart from the reader's.
        _properties = std::make_shared<const nlohmann::json>(fields->node());
        _file = fields->file();
        _path = fields->path();
    }
}

}  // namespace zr
